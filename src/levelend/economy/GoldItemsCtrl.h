#pragma once

#include "platform/scene/Component.h"

namespace ember {

class ColliderTrigger;
class NumShowMeshText;
class QTransformAnim;
class Smelter;

/// A gold bar: one unit of melt.
class GoldItem : public Component {
public:
    /// A new bar at its parent's origin.
    static Ref<GoldItem> Make(Transform& parent);
};

/// A smelter's output. It makes the ordered bars one by one into its slots, and hands them to a player who comes by.
class GoldItemsCtrl : public Component {
public:
    Ref<Transform> genGoldPos;   ///< Where a new bar appears.
    Ref<Transform> posesParent;  ///< Its children mark the slots.
    Ref<SceneObject> fullGoldSign;
    Ref<NumShowMeshText> toGenNumText;
    Ref<SceneObject> smokeFX;

    static void Describe(Fields<GoldItemsCtrl>& fields);

    /// The bars that lie in the slots.
    const std::vector<Ref<GoldItem>>& items() const { return m_Items; }
    int maxCount() const { return int(m_Pos.size()); }
    bool full() const { return m_Items.size() >= m_Pos.size(); }
    /// A slot's local position. The slots repeat past the last.
    Vec3 GetItemPos(int index) const { return m_Pos[std::size_t(index) % m_Pos.size()]; }
    QTransformAnim& transformAnim();

    /// Bars still to make.
    int toGenCount() const { return m_ToGenCount; }
    void setToGenCount(int count);
    void MeltVolume(int addMelt) { setToGenCount(m_ToGenCount + addMelt); }
    /// The uncollected bars, as stored between levels. They can outnumber the slots.
    int GenedItems() const;
    void setGenedItems(int count);
    float genInterval() const;

    /// Counts a new bar and lays it in the next slot. With none free, the bar is destroyed.
    void Add(GoldItem& bar);
    void DoOnTriggerStay(ColliderTrigger& trigger, Collider& other);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnRemove() override;
    void Lay(GoldItem& bar);
    void LayStoredBars();
    void SetWorking(bool working);

    std::vector<Ref<GoldItem>> m_Items;
    std::vector<Vec3> m_Pos;
    Ref<ColliderTrigger> m_PlayerTrigger;
    Ref<Smelter> m_Smelter;
    Ref<QTransformAnim> m_TransformAnim;
    float m_LastTriggerPlayerTime = 0;
    int m_ToGenCount = 0;
    float m_LastGenTime = 0;
    bool m_Working = false;
};

}  // namespace ember
