/*
 * Sells one item for melt. Each accepted touch pours melt from the player into the pad's counter,
 * which is kept under a key made of giant and item. When the price is reached, the item goes on
 * the giant after a short delay, while the pad pops out and the next pad of the chain takes its
 * place. A pad that is already full when it starts gives way at once, without animation.
 */
#include "levelend/giant/GiantPartWidget.h"

#include "core/DoActionDelay.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "levelend/YardMotion.h"
#include "levelend/economy/WidgetInfo.h"
#include "levelend/giant/Giant.h"
#include "levelend/giant/GiantBase.h"
#include "platform/content/Fields.h"
#include "platform/services/Format.h"
#include "platform/storage/Prefs.h"

namespace ember {
namespace {

constexpr float kPaidToWornTime = 0.5f;

}  // namespace

void GiantPartWidget::Describe(Fields<GiantPartWidget>& fields) {
    fields.Add("partType", &GiantPartWidget::partType);
    fields.Add("bodyPart", &GiantPartWidget::bodyPart);
    fields.Add("widgetInfo", &GiantPartWidget::widgetInfo);
    fields.Add("maxValue", &GiantPartWidget::maxValue);
    fields.Add("nextWidgetPref", &GiantPartWidget::nextWidgetPref);
    fields.Check([](const GiantPartWidget& pad) -> std::string {
        return ConstantData::instance().GetPartData(pad.partType) ? "" : "partType is not in the table of parts";
    });
}
REGISTER_COMPONENT(GiantPartWidget);

std::string GiantPartWidget::PartKey(int giantId, int partId) {
    return Format("GiantPart_{0}_{1}", giantId, partId);
}

// Relies on partType being in the table of parts, which Describe checks.
int GiantPartWidget::partID() const {
    return ConstantData::instance().GetPartData(partType)->itemId;
}

// The base must have its giant by now, since the key is built from that giant's id. The successor
// made by OnDie runs this too, so a chain paid for earlier advances by itself to its first unpaid
// pad.
void GiantPartWidget::OnStart() {
    CachedInChildren(widgetInfo);
    m_GiantBase = GetInParents<GiantBase>();
    m_GiantId = m_GiantBase->giant()->giantId;
    widgetInfo->Init(PartKey(m_GiantId, partID()), maxValue, Bind(&GiantPartWidget::OnInfoTrigger));
    if (widgetInfo->full())
        OnDie(false);
}

// Covers removal between payment and fitting: the item is written to the giant's preferences
// directly, or it would be paid for and never worn. The id saved at the start spares a call to the
// base here.
void GiantPartWidget::OnRemove() {
    if (m_ItemDue)
        Prefs::SetInt(Giant::GiantPartKey(m_GiantId, bodyPart), partID());
}

void GiantPartWidget::OnInfoTrigger(Collider& obj) {
    const Ref<Player> player = AcceptPour(obj, m_LastTriggerPlayerTime);
    if (!player)
        return;
    // Takes no more than is still owed. With a price of 100, 70 already paid and 50 melt in hand,
    // it takes 30 and leaves the player 20.
    const int amount = std::min(player->curMeltValue(), maxValue - widgetInfo->curValue());
    player->UseMelt(amount, m_GiantBase->giant()->transform().position());
    widgetInfo->Add(amount);
    if (!widgetInfo->full())
        return;
    m_ItemDue = true;
    DoActionDelay::DelayAction(kPaidToWornTime, Bind([this] {
                                   m_ItemDue = false;
                                   m_GiantBase->giant()->SetModel(bodyPart, partID());
                               }));
    OnDie(true);
}

void GiantPartWidget::OnDie(bool anim) {
    if (!anim) {
        MakeWay();
        return;
    }
    // The successor is made only in PopOut's callback, so the two pads do not stand on the same
    // spot together.
    PopOut(mBattleController()->transformAnim(), transform(), Bind([this] {
               if (const Ref<GiantPartWidget> next = MakeWay())
                   PopIn(mBattleController()->transformAnim(), next->transform());
           }));
}

Ref<GiantPartWidget> GiantPartWidget::MakeWay() {
    object().SetActive(false);
    return nextWidgetPref ? Instantiate(nextWidgetPref, {transform().parent(), transform().position()}) : nullptr;
}

}  // namespace ember
