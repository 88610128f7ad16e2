/*
 * Turns presses, moves and releases into events for one pointer and runs the world's frames so
 * that widgets see them. Taps and drags are built from these three. m_Position carries the
 * finger's place between calls, so a press comes before a move or a release.
 */
#include "support/Finger.h"

#include "platform/scene/World.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/WidgetProbe.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

const SceneObject& RequireVisible(std::string_view name) {
    const Ref<SceneObject> widget = WidgetProbe::FindVisible(name);
    if (!widget)
        throw std::runtime_error("no widget '" + std::string(name) + "' is visible");
    return *widget;
}

}  // namespace

void Finger::Press(Vec2 position) {
    if (!EventSystem::current())
        SceneObject::Create("EventSystem")->Add<EventSystem>();
    m_Position = position;
    InputFeed::PointerDown(position, m_Pointer);
    World::current().RunFrame();
}

void Finger::MoveTo(Vec2 position, int frames) {
    // Counts from 1 so that the last step lands on the target: from 0 to 100 in 4 frames gives 25,
    // 50, 75 and 100.
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::PointerMove(Lerp(m_Position, position, float(frame) / float(frames)), m_Pointer);
        World::current().RunFrame();
    }
    m_Position = position;
}

void Finger::Release() {
    InputFeed::PointerUp(m_Position, m_Pointer);
    World::current().RunFrame();
}

void Finger::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Finger::Tap(std::string_view name) {
    // A failed expectation does not stop the test, so the tap still follows.
    EXPECT_TRUE(WidgetProbe::TakesTap(RequireVisible(name))) << "a tap does not reach " << name;
    Tap(CenterOf(name));
}

void Finger::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

Vec2 Finger::CenterOf(std::string_view name) {
    return WidgetProbe::ScreenCenter(RequireVisible(name));
}

}  // namespace ember
