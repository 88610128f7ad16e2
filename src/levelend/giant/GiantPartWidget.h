#pragma once

#include "level/ViewEntity.h"
#include "shell/ConstantData.h"

namespace ember {

class GiantBase;
class WidgetInfo;

/// A pad that sells one item for one body part of the giant, then makes way for the next pad of its chain.
/// What was paid is stored by giant and item, so no two pads may sell the same item.
class GiantPartWidget : public ViewEntity {
public:
    PartObjItem partType = PartObjItem::None;
    BodyPart bodyPart = BodyPart::Head;
    Ref<WidgetInfo> widgetInfo;  ///< The one among the children when unset.
    int maxValue = 100;          ///< The price in melt.
    Ref<GiantPartWidget> nextWidgetPref;

    static void Describe(Fields<GiantPartWidget>& fields);
    static std::string PartKey(int giantId, int partId);

    int partID() const;
    void OnInfoTrigger(Collider& obj);
    void OnDie(bool anim);

private:
    void OnStart() override;
    void OnRemove() override;
    /// Hides this pad, and gives the one that stands in its place, if any.
    Ref<GiantPartWidget> MakeWay();

    Ref<GiantBase> m_GiantBase;
    float m_LastTriggerPlayerTime = 0;
    int m_GiantId = 0;
    bool m_ItemDue = false;  ///< Paid for, and not yet on the giant.
};

}  // namespace ember
