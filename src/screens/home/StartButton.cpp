#include "screens/home/StartButton.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/widgets/EventSystem.h"
#include "screens/hud/MBattleMainUI.h"

namespace ember {
namespace {

constexpr float kSwipeLength = 10;  ///< Screen pixels.

}  // namespace

REGISTER_COMPONENT(StartButton);

void StartButton::OnStart() {
    m_OnTouch = GetInParents<MBattleMainUI>()->Bind(&MBattleMainUI::OnClickStart);
}

void StartButton::OnPointerDown(const PointerEvent& eventData) {
    m_PointerDownFinger = eventData.pointerId;
    m_PointerDownPos = {eventData.position, 0};
}

void StartButton::OnPointerUp(const PointerEvent& eventData) {
    if (eventData.pointerId != m_PointerDownFinger)
        return;
    // A flick can move and lift within one frame.
    StartIfSwipedTo(eventData.position);
    m_PointerDownFinger = NotPointerDownFingerId;
}

void StartButton::OnFrame() {
    StartIfSwipedTo(Input::mousePosition());
}

void StartButton::StartIfSwipedTo(Vec2 position) {
    if (m_PointerDownFinger == NotPointerDownFingerId || Distance(m_PointerDownPos, Vec3(position, 0)) <= kSwipeLength)
        return;
    m_PointerDownFinger = NotPointerDownFingerId;
    // A dialog or a video may have opened since the finger went down.
    const auto targets = EventSystem::RaycastAll(Vec2(m_PointerDownPos));
    if (targets.empty() || targets.front().get() != &object())
        return;
    Call(m_OnTouch);
    GameDebug::LogShowy("TouchStart");
}

}  // namespace ember
