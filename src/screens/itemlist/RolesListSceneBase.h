#pragma once

#include "screens/itemlist/ListObj.h"

namespace ember {

/// A row of 3D models to choose from, one of which is current. It keeps the data and reads the pointer; a subclass
/// lays the row out and moves it.
class RolesListSceneBase : public Component {
public:
    using IndexAction = std::function<void(int index)>;

    static constexpr int NoPointerId = -100;

    std::vector<ListObjData> dataArr;

    static void Describe(Fields<RolesListSceneBase>& fields);

    const std::vector<Ref<ListObj>>& items() const { return m_Parents; }
    /// Empty when the current index has no item.
    Ref<ListObj> curRole() const;
    int typeID() const { return GetTypeID(); }
    QTransformAnim& transformAnim() { return AddOnce(m_TransformAnim); }

    /// Builds the row anew, and calls onEnd, all inside the call.
    void Init(std::vector<ListObjData> rolesArr, int defaultIndex, IndexAction onUpdateIndex, Action onClick,
              Action onEnd);
    void InitShowIndex(int index);
    /// Lets the item at the index grow and the others shrink.
    void OnUpdateRoles(int index) { ProcessRoles(index, true); }

    // Whoever owns a touch area passes its screen positions on to these.
    void OnPointerDownBegin(Vec2 pos);
    /// Every frame while the finger is down.
    void OnPointerDown(Vec2 /*pos*/) { touchTimer += Time::deltaTime(); }
    virtual void OnDragBegin(Vec2 mousePosition) { lastMousePos = Vec3(mousePosition, 0); }
    void OnDrag(Vec2 pos);
    virtual void OnDragEnd() = 0;
    void OnPointerUp(Vec2 pos);

protected:
    void OnRemove() override;

    virtual int GetTypeID() const = 0;
    virtual void PrePlayInit() {}
    virtual void OnProcessOtherRole(int index, Ref<ListObj> role, bool anim) = 0;
    virtual void OnProcessCurRole(Ref<ListObj> role, bool anim) = 0;
    virtual void OnRoleScale(Transform& roleTrans) = 0;
    virtual void ShowIndex(int index, int rolesCount, bool anim) = 0;
    /// Replaces m_Parents with blank items.
    virtual void InitParents(int curIndex, int rolesCount) = 0;
    virtual void _OnPointerDownBegin(Vec2 /*mousePosition*/) {}
    virtual void _OnDrag(float deltaX, bool left) = 0;
    virtual void _OnMovePointerUp(float deltaX, bool left) = 0;
    virtual void _OnClick(Vec2 /*mousePosition*/) {}

    int count() const { return int(m_Parents.size()); }

    IndexAction m_OnUpdateIndex;
    Ref<Transform> m_Models;  ///< Holds the items, and slides.
    std::vector<Ref<ListObj>> m_Parents;
    int m_CurIndex = 0;

private:
    Routine PlayInit(std::vector<ListObjData> rolesArr, int curIndex, Action onEnd);
    void ProcessRoles(int index, bool anim);

    Action m_OnClick;
    RoutineId InitCoroutine = RoutineId::None;
    float touchTimer = 0;
    float touchMoveAmount = 0;
    Vec3 lastMousePos;
    bool movingLeft = false;  ///< The finger last went toward larger x, which brings the items on the left in.
    int m_PointerId = NoPointerId;
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
