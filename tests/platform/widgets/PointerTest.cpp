/*
 * Drives the event system with a simulated finger and checks which widget hears what. Show builds
 * a canvas, m_Finger sends touches in screen pixels, and an event goes to the topmost target under
 * the point and rises from there to an object that handles it. Clicks of the buttons under test
 * are counted in m_Clicks, which is not reset within a test, so an expected count includes earlier
 * taps.
 */
#include "WidgetTest.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetProbe.h"

namespace ember {
namespace {

const Vec2 kMiddle{270, 480};

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IDragHandler {
public:
    std::string heard;

    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};

class PointerTest : public WidgetTest {
protected:
    void CountClicks(Button& button) {
        button.onClick.Add([this] { ++m_Clicks; });
    }
    // The widget in above is listed after the button, so it lies over it and meets touches first.
    void ShowButton(const std::string& above = "{name: Nothing}") {
        Show("[{name: Go, RectTransform: {size: 200}, Image: {}, Button: {}}, " + above + "]");
        CountClicks(At<Button>("Go"));
    }

    int m_Clicks = 0;
};

TEST_F(PointerTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    ShowButton();
    m_Finger.Drag(kMiddle, {10, 10});
    m_Finger.Drag({10, 10}, kMiddle);
    m_Finger.Press(kMiddle);
    EXPECT_EQ(At<Button>("Go").sink(), 1);
    // A cancelled touch must let the button rise again without counting as a click.
    InputFeed::CancelAll();
    RunSeconds(0.2f);
    EXPECT_EQ(At<Button>("Go").sink(), 0);
    At<Button>("Go").setInteractable(false);
    m_Finger.Tap(kMiddle);
    EXPECT_EQ(m_Clicks, 0);

    At<Button>("Go").setInteractable(true);
    // The button reaches 50 pixels from its middle, so a finger that slides 40 is still on it.
    m_Finger.Drag(kMiddle, kMiddle + Vec2(40, 0));
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(PointerTest, DecorationTakesNoTouchesAndAShadeTakesThemAll) {
    // The clear image, the slider and the text all lie over the button, yet none takes a touch
    // until its raycast target is switched on.
    ShowButton("{name: Shade, Image: {color: clear}, Slider: {}, children: [{Text: {text: Hello}}]}");
    m_Finger.Tap("Go");
    EXPECT_EQ(m_Clicks, 1);

    At<Image>("Shade").setRaycastTarget(true);
    m_Finger.Tap(kMiddle);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(EventSystem::RaycastAll(kMiddle).size(), 2u);
    EXPECT_FALSE(WidgetProbe::TakesTap(At<Button>("Go").object()));

    m_Canvas->Get<GraphicRaycaster>()->setEnabled(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

// The overlay wins despite its order of -5. The camera of depth 7 comes before that of depth 5,
// whatever the 99, and sorting order decides between the two canvases on one camera. They are
// listed as A, C, B, D, so ABCD cannot come from the order of creation.
TEST_F(PointerTest, OverlaysComeFirstThenCameraDepthThenSortingOrder) {
    Spawn(R"(
children:
  - {name: Low, Camera: {orthographic: true, depth: 5}}
  - {name: High, Camera: {orthographic: true, depth: 7}}
  - {name: A, Canvas: {sortingOrder: -5}, GraphicRaycaster: {}, TouchArea: {}}
  - {name: C, Canvas: {renderMode: Camera, worldCamera: Low, sortingOrder: 99}, GraphicRaycaster: {}, TouchArea: {}}
  - {name: B, Canvas: {renderMode: Camera, worldCamera: High}, GraphicRaycaster: {}, TouchArea: {}}
  - {name: D, Canvas: {renderMode: Camera, worldCamera: Low, sortingOrder: 1}, GraphicRaycaster: {}, TouchArea: {}})");
    std::string order;
    for (const Ref<SceneObject>& hit : EventSystem::RaycastAll(kMiddle))
        order += hit->name();
    EXPECT_EQ(order, "ABCD");
}

TEST_F(PointerTest, TouchesFollowTurnAndScale) {
    Show("[{name: Bar, turn: [0, 0, 90], RectTransform: {size: [400, 40]}, Button: {}}]");
    // Turned a quarter, the bar reaches 100 pixels up and down but only 10 to each side.
    EXPECT_TRUE(EventSystem::PressTarget(kMiddle + Vec2(0, 90)));
    EXPECT_FALSE(EventSystem::PressTarget(kMiddle + Vec2(90, 0)));
    // A zero scale cannot be inverted to map a touch back, so it has to count as a miss.
    At<Button>("Bar").transform().setLocalScale(Vec3(0));
    EXPECT_FALSE(EventSystem::PressTarget(kMiddle));
    EXPECT_FALSE(WidgetProbe::FindVisible("Bar"));
}

TEST_F(PointerTest, AButtonInTheWorldIsTouchedThroughTheCamera) {
    Spawn("{at: [0, 3, -6], turn: [20, 0, 0], Camera: {}}");
    // 100 units at a scale of 0.01 make the sign one world unit wide, and the second tap, 80
    // pixels from its centre, misses it.
    const auto sign = Spawn(R"({name: Sign, at: [1, 0, 2], turn: [0, 40, 0], scale: 0.01, RectTransform: {size: 100},
                                Canvas: {renderMode: World}, GraphicRaycaster: {}, Button: {}})");
    CountClicks(*sign->Get<Button>());
    m_Finger.Tap("Sign");
    m_Finger.Tap(Finger::CenterOf("Sign") + Vec2(80, 0));
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(PointerTest, EventsRiseToTheHandlerAndComeInOrder) {
    Show("[{name: Pad, children: [{name: Face, Image: {raycastTarget: true}}]}]");
    const auto recorder = m_Canvas->transform().Find("Pad")->Add<Recorder>();
    m_Finger.Press(kMiddle);
    // 3 pixels are too few for a drag, while 30 begin one. Face has no handler, so Pad hears
    // everything. The finger at rest sends no further drag, and the click still comes although a
    // drag took place.
    m_Finger.MoveTo(kMiddle + Vec2(3, 0));
    m_Finger.MoveTo(kMiddle + Vec2(30, 0));
    RunFrames(3);
    m_Finger.Release();
    EXPECT_EQ(recorder->heard, "down begin drag up click end ");
}

TEST_F(PointerTest, AButtonMayGoAwayUnderTheFingerOrByItsOwnClick) {
    ShowButton();
    const Ref<Button> button = At<Button>("Go");
    m_Finger.Press(kMiddle);
    // Hiding the button drops the press, so the release makes no click and the button does not
    // come back pressed.
    button->object().SetActive(false);
    m_Finger.Release();
    button->object().SetActive(true);
    EXPECT_FALSE(button->pressed());

    // The listener destroys the canvas while the button is still reporting its click; the second
    // tap then finds nothing to count.
    button->onClick.Add([canvas = m_Canvas] { Destroy(canvas->object()); });
    m_Finger.Tap(kMiddle);
    m_Finger.Tap(kMiddle);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(PointerTest, AGroupKeepsOneToggleOn) {
    Show(R"([{name: Group, ToggleGroup: {}, children: [
               {name: A, RectTransform: {pos: [-200, 0], size: 100}, Toggle: {group: .., isOn: true}},
               {name: B, RectTransform: {size: 100}, Toggle: {group: .., whenOn: Tick}, children: [{name: Tick, Image: {}}]}]},
             {name: Lone, RectTransform: {pos: [200, 0], size: 100}, Toggle: {isOn: true}}])");
    std::string heard;
    At<Toggle>("Group/A").onValueChanged.Add([&](bool on) { heard += on ? "A+" : "A-"; });
    At<Toggle>("Group/B").onValueChanged.Add([&](bool on) { heard += on ? "B+" : "B-"; });
    EXPECT_FALSE(WidgetProbe::FindVisible("Tick"));

    m_Finger.Tap("B");
    m_Finger.Tap("B");
    m_Finger.Tap("Lone");
    // The old toggle goes off before the new one goes on, and tapping B again does not turn it
    // off. Code can still leave the group with none on, as setIsOn does below.
    EXPECT_EQ(heard, "A-B+");
    EXPECT_TRUE(WidgetProbe::FindVisible("Tick"));
    EXPECT_FALSE(At<Toggle>("Lone").isOn());

    At<Toggle>("Group/B").setIsOn(false);
    EXPECT_EQ(heard, "A-B+B-");
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
    Show(
        R"([{name: Slider, RectTransform: {size: [400, 60]}, Slider: {minValue: 10, maxValue: 20, fill: Fill, handle: Knob},
              children: [{name: Fill, Image: {}}, {name: Knob, RectTransform: {size: 60}, Image: {}}]}])");
    auto& slider = At<Slider>("Slider");
    // The slider runs from 170 to 370, so 220 is a quarter of the way: 10 + 0.25 * 10 = 12.5. The
    // fill covers 170 to 220, with its middle at 195.
    m_Finger.Press({220, 480});
    EXPECT_NEAR(slider.value(), 12.5f, 0.01f);
    EXPECT_TRUE(IsAt("Knob", {220, 480}));
    EXPECT_TRUE(IsAt("Fill", {195, 480}));
    m_Finger.MoveTo({530, 100});
    EXPECT_EQ(slider.value(), 20);
    m_Finger.Release();

    slider.setMaxValue(15);
    EXPECT_EQ(slider.value(), 15);
    // NaN fails every comparison, so a plain clamp would let it through; it has to become the
    // minimum.
    slider.setValue(std::nanf(""));
    EXPECT_EQ(slider.value(), 10);
    EXPECT_TRUE(IsAt("Knob", {170, 480}));
}

TEST_F(PointerTest, AListScrollsFromAButtonWithoutClickingGlidesAndSpringsBack) {
    Show(R"([{name: List, RectTransform: {size: 600}, ScrollView: {content: Rows}, children: [
               {name: Rows, RectTransform: {}, VerticalLayoutGroup: {fitHeight: true},
                children: [{name: "Row#", repeat: {count: 10}, RectTransform: {size: [600, 200]}, Button: {}}]}]}])");
    for (const Ref<Button>& row : m_Canvas->GetAllInChildren<Button>())
        CountClicks(*row);
    const auto& list = At<ScrollView>("List");
    EXPECT_FALSE(WidgetProbe::FindVisible("Row4"));
    // Row4 lies here, below the list's lower edge at 330, and is cut off, so the tap must not
    // reach it.
    m_Finger.Tap({270, 280});

    // 100 pixels are 200 units; the speed at release then carries the list further.
    m_Finger.Drag(kMiddle, kMiddle + Vec2(0, 100), 5);
    const float released = list.offset();
    EXPECT_GE(released, 200);
    RunFrames(5);
    EXPECT_GT(list.offset(), released + 50);

    m_Finger.Drag(kMiddle, kMiddle + Vec2(0, 470), 5);
    RunSeconds(2);
    // Ten rows of 200 less the 600 in view leave 1400 as the end, where the list must come to
    // rest.
    EXPECT_EQ(list.offset(), 1400);
    EXPECT_EQ(m_Clicks, 0);
    m_Finger.Tap("Row10");
    EXPECT_EQ(m_Clicks, 1);
}

// Both buttons are called Ok and share a place. The TouchArea of New covers the old one, so the
// bare name finds the new one. A path has to match whole names, so ld/Ok finds nothing.
TEST_F(PointerTest, TheProbePrefersWhatATapWouldReach) {
    Show(
        R"([{name: Old, children: [{name: Ok, RectTransform: {size: 100}, Button: {}, children: [{Text: {text: old}}]}]},
             {name: Faded, Image: {color: clear}},
             {name: New, TouchArea: {}, children: [{name: Ok, RectTransform: {size: 100}, Button: {}, children: [{Text: {text: new}}]}]}])");
    EXPECT_EQ(WidgetProbe::TextOf(*WidgetProbe::FindVisible("Ok")), "new");
    EXPECT_EQ(WidgetProbe::TextOf(*WidgetProbe::FindVisible("Old/Ok")), "old");
    EXPECT_FALSE(WidgetProbe::FindVisible("ld/Ok"));
    EXPECT_FALSE(WidgetProbe::FindVisible("Faded"));
}

}  // namespace
}  // namespace ember
