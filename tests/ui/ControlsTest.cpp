/*
 * Drives the on-screen controls with simulated fingers and checks what they report. SpawnInPanel
 * builds a control from a YAML snippet inside a panel and lets the panel settle, and Joystick adds
 * records fed by the pad's three callbacks. Fingers move in screen pixels while the pad measures
 * in reference pixels, two to each screen pixel here.
 */
#include "platform/render/Screen.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetProbe.h"
#include "support/Finger.h"
#include "support/WorldTest.h"
#include "ui/controls/JoyPad.h"
#include "ui/controls/ListTogglesGroup.h"
#include "ui/controls/UITouchObject.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using testing::ElementsAre;

/// On a screen of half the reference's size, where its pixels and the reference's differ.
class Controls : public WorldTest {
protected:
    Controls() { Screen::SetSize(540, 960); }

    template <class T>
    Ref<T> SpawnInPanel(const std::string& children) {
        const Ref<SceneObject> panel = Spawn("{PanelCommon: {}, children: [" + children + "]}");
        // Outlasts the panel's fade-in.
        RunSeconds(0.6f);
        return panel->GetInChildren<T>();
    }

    Finger finger;
};

class Joystick : public Controls {
protected:
    void Open(const std::string& modes) {
        pad = SpawnInPanel<JoyPad>("{use: Shared/UI/JoyPad, JoyPad: {" + modes + "}}, {use: Shared/UI/BackButton}");
        pad->onMove = [this](Vec2 move) { moves.emplace_back(move, 0); };
        pad->onStay = [this](Vec2) { ++stays; };
        pad->onStop = [this](Vec2) { ++stops; };
    }
    bool shown() const { return pad->joinPadView->object().activeSelf(); }

    Ref<JoyPad> pad;
    std::vector<Vec3> moves;
    int stays = 0;
    int stops = 0;
};

TEST_F(Joystick, ByEventsItReportsTheOffsetFromThePress) {
    Open("");
    pad->HideView();
    finger.Press({200, 300});
    EXPECT_TRUE(shown());
    EXPECT_TRUE(Near({WidgetProbe::ScreenCenter(pad->joinPadView->object()), 0}, {200, 300, 0}, 0.5f));
    // A full push is 100 reference pixels. The offset (8, 5) becomes (16, 10), too small to count;
    // 25 to the left becomes 50 and gives -0.5; 300 upwards becomes 600 and is held at 1.
    const std::pair<Vec2, Vec3> cases[] = {{{208, 305}, {0, 0, 0}}, {{175, 300}, {-0.5f, 0, 0}}, {{200, 600}, kUp}};
    for (const auto& [position, move] : cases) {
        finger.MoveTo(position);
        EXPECT_TRUE(Near(moves.back(), move));
    }
    finger.Release();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(pad->joinPadView->localPosition(), pad->initPos);
}

TEST_F(Joystick, PolledItShowsForAStillFingerAndMeasuresInReferencePixels) {
    Open("stayStopMode: true");
    pad->HideView();
    finger.Press({200, 300});
    // A still finger is not taken up at once: there is nothing after about 0.1 s, but a view and
    // stays after about 0.2 s.
    RunSeconds(0.1f);
    EXPECT_EQ(stays, 0);
    EXPECT_FALSE(shown());
    RunSeconds(0.1f);
    EXPECT_GT(stays, 0);
    EXPECT_TRUE(shown());
    finger.MoveTo({230, 300});
    ASSERT_FALSE(moves.empty());
    for (const Vec3& move : moves)
        EXPECT_TRUE(Near(move, {0.6f, 0, 0}));
    finger.Release();
    EXPECT_GT(stops, 0);
}

TEST_F(Joystick, RelativeModeReportsEachFramesMovement) {
    for (const char* polled : {"false", "true"}) {
        SCOPED_TRACE(polled);
        Open(std::string("relativeMode: true, stayStopMode: ") + polled);
        finger.Press({100, 300});
        RunFrames();
        EXPECT_EQ(moves.back(), Vec3(0));
        moves.clear();
        // 100 screen pixels over 5 frames are 20 a frame, or 40 reference pixels. This mode
        // reports them as they are, not as a share of a full push.
        finger.MoveTo({200, 300}, 5);
        ASSERT_EQ(moves.size(), 5u);
        for (const Vec3& move : moves)
            EXPECT_TRUE(Near(move, {40, 0, 0}));
        RunFrames();
        EXPECT_EQ(moves.back(), Vec3(0));
        finger.Release();
        // Removes the whole panel, so that the next round's press meets one pad.
        Destroy(pad->transform().parent()->object());
    }
}

TEST_F(Joystick, APressKeepsItsCentreWhenTheModesChange) {
    Open("relativeMode: true, stayStopMode: true");
    finger.Press({200, 300});
    // The modes change while the finger is down, yet the later move is measured from the press: 30
    // screen pixels give 0.6.
    pad->relativeMode = pad->stayStopMode = false;
    RunFrames();
    EXPECT_EQ(moves.back(), Vec3(0));
    finger.MoveTo({230, 300});
    EXPECT_TRUE(Near(moves.back(), {0.6f, 0, 0}));
}

TEST_F(Joystick, HidingItDuringAPressReleasesIt) {
    Open("");
    finger.Press({200, 300});
    finger.MoveTo({300, 300});
    // Hiding and the later release must give one stop between them, and the pad must not resume
    // when it is shown again.
    SetActive(pad, false);
    finger.Release();
    SetActive(pad, true);
    moves.clear();
    RunFrames(2);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(moves.empty());
}

TEST_F(Joystick, APressOnAButtonIsNotItsOwn) {
    Open("stayStopMode: true");
    finger.Press(Finger::CenterOf("BackButton"));
    // Long enough for a polled pad to answer a still finger, so a sum of zero means that the press
    // was not taken.
    RunSeconds(0.3f);
    finger.Release();
    EXPECT_EQ(int(moves.size()) + stays + stops, 0);
}

TEST_F(Controls, ATouchAreaFollowsItsFirstFingerOnly) {
    const auto area = SpawnInPanel<UITouchObject>("{name: Area, TouchArea: {}, UITouchObject: {}}");
    std::string heard;
    const auto note = [&](char what) { return [&heard, what](Vec2) { heard += what; }; };
    Vec2 held{0};
    area->AddListener(
        note('b'), [&](Vec2 position) { held = position; }, note('d'), note('u'));
    Finger first(1);
    Finger second(2);
    first.Press({100, 100});
    // This drag runs while the first finger stays down, and it must add no letter and no held
    // position.
    second.Drag({300, 300}, {400, 400});
    first.MoveTo({200, 100});
    first.Release();
    EXPECT_EQ(heard, "bdu");
    EXPECT_EQ(held, Vec2(100, 100));
}

TEST_F(Controls, AToggleListReportsItsDefaultAndThePlayersChoices) {
    const auto list = SpawnInPanel<ListTogglesGroup>(R"({name: List, ToggleGroup: {},
        ListTogglesGroup: {toggleItems: [C1, C2, C3]},
        children: [{use: Shared/UI/Choice, name: "C#", repeat: {count: 3, step: [0, 200, 0]}}]})");
    std::vector<int> chosen;
    const auto note = [&](int id) { chosen.push_back(id); };
    // Init reports the default, 7. C3 has no id in {5, 7} and reports 2, its index. Switching the
    // first item on from code reports nothing, and 99 matches no item, so the second Init is
    // silent and leaves them off.
    list->Init(note, {5, 7}, 7);
    finger.Tap("C3");
    EXPECT_FALSE(list->toggleItems[1]->isOn());
    list->toggleItems[0]->setIsOn(true);
    list->Init(note, 99);
    EXPECT_THAT(chosen, ElementsAre(7, 2));
    EXPECT_TRUE(std::ranges::none_of(list->toggleItems, &ListToggleItem::isOn));
}

TEST_F(Controls, AButtonRestsAfterAClickWithoutGreying) {
    const auto button = SpawnInPanel<Button>("{use: Shared/UI/Button}");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    const Vec2 middle = Finger::CenterOf("Button");
    // Tapped by position, because a tap by name also expects the widget to take it, and the second
    // tap falls in the rest.
    finger.Tap(middle);
    finger.Tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->greyed());
    RunSeconds(0.5f);
    finger.Tap(middle);
    EXPECT_EQ(clicks, 2);
    // The click just before has started a new rest, which hiding and showing the button must end.
    button->object().SetActive(false);
    button->object().SetActive(true);
    EXPECT_TRUE(button->interactable());
}

}  // namespace
}  // namespace ember
