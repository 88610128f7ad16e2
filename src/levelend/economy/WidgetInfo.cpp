/*
 * Keeps the amount paid into a pad under a preference key and shows it on a label. Init supplies
 * the key, the maximum and the touch handler, and has to come before touches or payments. Add
 * stores a payment at once, while a routine counts the label up to it.
 */
#include "levelend/economy/WidgetInfo.h"

#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "platform/content/Fields.h"
#include "platform/services/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Text.h"

namespace ember {

void WidgetInfo::Describe(Fields<WidgetInfo>& fields) {
    fields.Require("numText", &WidgetInfo::numText);
    fields.Add("titleText", &WidgetInfo::titleText);
    fields.Add("title", &WidgetInfo::title);
    fields.Add("valueKey", &WidgetInfo::valueKey);
}
REGISTER_COMPONENT(WidgetInfo);

void WidgetInfo::Init(std::string key, int max, TouchHandler onEnter) {
    valueKey = std::move(key);
    m_MaxValue = max;
    onTriggerEnter = std::move(onEnter);
    Show(curValue());
}

int WidgetInfo::curValue() const {
    return Prefs::GetCount(valueKey);
}

void WidgetInfo::setCurValue(int value) {
    Prefs::SetInt(valueKey, value);
}

void WidgetInfo::Add(int addValue) {
    if (full())
        return;
    const int from = curValue();
    // With 18 stored and a maximum of 20, adding 5 stores 20.
    setCurValue(std::min(from + addValue, m_MaxValue));
    // The amount is read back, so the label stops at the clamped value.
    StartRoutine(IEUpdateValue(from, curValue()));
}

void WidgetInfo::Show(int cur, int max) {
    numText->setText(FillText(cur, max));
}

Routine WidgetInfo::IEUpdateValue(int from, int to) {
    // From 6 to 9 the label shows 7, 8 and 9 on successive frames.
    for (int cur = from; cur < to;) {
        co_await NextFrame{};
        Show(++cur);
    }
}

void WidgetInfo::OnFrame() {
    if (titleText)
        titleText->setText(title);
}

void WidgetInfo::OnTouchBegin(Collider& other) {
    Call(onTriggerEnter, other);
}

std::string FillText(int cur, int max) {
    return cur < max ? Format("{0}/{1}", cur, max) : Format("{0}/{1}\nMAX", cur, max);
}

Ref<Player> AcceptPour(const Collider& collider, float& lastPourTime) {
    constexpr float kPourInterval = 2;
    const Ref<Player> player = CartOwner(collider);
    // A refused touch leaves lastPourTime alone, so it does not restart the wait. A pad whose time
    // starts at 0 also refuses until the clock reaches 2 s.
    if (Time::time() - lastPourTime < kPourInterval || !player || player->curMeltValue() <= 0)
        return {};
    lastPourTime = Time::time();
    return player;
}

}  // namespace ember
