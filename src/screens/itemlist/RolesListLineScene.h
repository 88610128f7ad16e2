#pragma once

#include "screens/itemlist/RolesListSceneBase.h"

#include <limits>

namespace ember {

/// The items in a straight line along x, with the current one at the list's origin.
class RolesListLineScene : public RolesListSceneBase {
public:
    static constexpr int LineSceneTypeID = 1;
    static constexpr float m_RoleInterval = 0.68f;
    static constexpr float leftPos = 0;  ///< Where the row lies while the first item is current.

    float moveSpeed = 0.002f;  ///< Local units for a pixel of drag.
    /// Hears how far a drag or ShowIndex's slide has moved the row.
    std::function<void(Vec3)> onMove;

    static void Describe(Fields<RolesListLineScene>& fields);

    int numInPage() const { return m_NumInPage; }
    Ref<ListObj> showingObj() const { return m_CurShowObj; }

    using RolesListSceneBase::Init;
    void Init(std::vector<ListObjData> rolesArr, int defaultIndex, IndexAction onUpdateIndex, Action onClick,
              Action onEnd, int numPerPage);

    void ShowItem(Ref<ListObj> listObj, bool anim);
    void MoveToIndex(int index);
    /// At an end of the row these two bounce.
    void MoveToNext() { MoveBy(1); }
    void MoveToPre() { MoveBy(-1); }
    void SlideEnd() { ClampPos(); }
    /// Slides back a row that has been pulled past an end.
    void ClampPos();

    /// The row's local x at which that item is current.
    float IndexToPosition(int index, int rolesCount = 0) const;
    /// Between two items, `left` takes the later one.
    int PositionToIndex(float posX, bool left) const;
    void PlaySound();

    void OnDragBegin(Vec2 mousePosition) override;
    void OnDragEnd() override { ShowIndex(m_CurIndex, count(), true); }

private:
    enum class Direction { None, LargerX, SmallerX };

    int GetTypeID() const override { return LineSceneTypeID; }
    void OnProcessOtherRole(int index, Ref<ListObj> rc, bool anim) override;
    void OnProcessCurRole(Ref<ListObj> rc, bool anim) override;
    void OnRoleScale(Transform& /*roleTrans*/) override {}
    void ShowIndex(int index, int rolesCount, bool anim) override;
    void InitParents(int curIndex, int rolesCount) override;
    void _OnDrag(float deltaX, bool left) override;
    void _OnMovePointerUp(float deltaX, bool left) override;

    Vec3 RowAt(float x) const;
    void MoveRow(const Vec3& position);
    Routine Slide(Vec3 target);
    void MoveBy(int step);
    void MakeCurrent(int index);

    int m_NumInPage = 5;
    Ref<ListObj> m_CurShowObj;
    Direction m_Dir = Direction::None;  ///< In which the present drag began.
    float m_LastPlaySoundTime = std::numeric_limits<float>::lowest();
};

}  // namespace ember
