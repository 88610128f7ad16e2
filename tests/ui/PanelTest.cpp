/*
 * Checks panels, notices, the loading overlay, labels and toasts by what a player would see and
 * touch. Widgets are built from YAML or shipped templates, time is run into or past their fades,
 * and then alphas, texts and orders are read. Note gives a callback that appends one letter to
 * answers, so a single string shows which callbacks ran and in what order.
 */
#include "core/Localization.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetProbe.h"
#include "support/Finger.h"
#include "support/WorldTest.h"
#include "ui/navigation/ViewControllerNav.h"
#include "ui/panel/NoticePanel.h"
#include "ui/panel/PanelLoading.h"
#include "ui/panel/ShowHideObject.h"
#include "ui/panel/ViewPath.h"
#include "ui/toast/BattleTipsCtrl.h"
#include "ui/toast/BattleWidgetInfoController.h"
#include "ui/toast/ToastTips.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using WidgetProbe::FindVisible;

class Panel : public WorldTest {
protected:
    Ref<NoticePanel> MakeNotice() { return Instantiate(Resources::Require<NoticePanel>(ViewPath::NoticePanel)); }
    Action Note(char answer) {
        return [this, answer] { answers += answer; };
    }

    Finger finger;
    std::string answers;
};

TEST_F(Panel, FadesInToItsOwnAlphasAndOutAgain) {
    const auto panel = Spawn(R"(
        PanelCommon: {showBackground: true}
        children: [{name: Half, Image: {color: white/0.5}}])")
                           ->Get<PanelCommon>();
    const auto images = panel->GetAllInChildren<Image>();
    // The background made by showBackground comes first, so back() below is Half.
    ASSERT_EQ(images.front()->object().name(), "black");
    RunFrames(2);
    EXPECT_LT(images.back()->alpha(), 0.1f);
    // Each image ends at its own alpha, not at 1. The size checked below is in reference units,
    // twice the 540 by 960 screen.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(images.front()->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(images.back()->alpha(), 0.5f);
    EXPECT_EQ(images.front()->rectTransform().size(), Vec2(1080, 1920));
    panel->PlayHideAnim();
    RunSeconds(0.5f);
    EXPECT_EQ(images.back()->alpha(), 0);
}

TEST_F(Panel, TakesItsOrderFromTheStackAndItsSecondLayerGoesWithIt) {
    const auto nav = Make<ViewControllerNav>();
    nav->CreateDisplay<ViewController>("Below");
    const auto display = nav->CreateDisplay<ViewController>("Above");
    const auto panel = Spawn("{PanelCommon: {uiSecondLayer: Top}, children: [{name: Top}]}")->Get<PanelCommon>();
    panel->SetViewController(display);
    RunFrames();
    // The order is the display's place in the stack: Below is at 0 and Above at 1.
    EXPECT_EQ(panel->Get<Canvas>()->sortingOrder, 1);
    const auto second = panel->uiSecondLayer->GetInParents<Canvas>();
    EXPECT_EQ(second->sortingOrder, 99);
    EXPECT_GT(second->worldCamera()->depth, PanelCommon::uiFXCamera()->depth);
    // The second layer hangs beside the panel, not inside it, so destroying the panel must remove
    // it too.
    EXPECT_EQ(display->transform().children().size(), 2u);
    Destroy(panel->object());
    RunFrames(2);
    EXPECT_TRUE(display->transform().children().empty());
}

TEST_F(Panel, TheBlockTakesTapsUntilItIsReleased) {
    const auto panel =
        Spawn("{PanelCommon: {}, children: [{use: Shared/UI/ButtonBase, name: Go}]}")->Get<PanelCommon>();
    panel->GetInChildren<Button>()->onClick.Add(Note('g'));
    RunSeconds(0.3f);
    panel->BlockInteract();
    // Tapped by position, because the tap by name would fail the test while the block is up.
    finger.Tap(Finger::CenterOf("Go"));
    EXPECT_EQ(answers, "");
    panel->ReleaseBlock();
    finger.Tap("Go");
    EXPECT_EQ(answers, "g");
}

TEST_F(Panel, AGroupFadesOnlyWhileActive) {
    const auto group = Spawn("{Image: {color: white/0.5}, AlphaShowHideUI: {}}")->Get<AlphaShowHideUI>();
    group->Hide(Note('h'));
    RunSeconds(0.3f);
    group->Show(Note('s'));
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->Get<Image>()->alpha(), 0.5f);
    // Show does nothing on an inactive group: x is not heard, and the group comes back at alpha 0
    // although it was at 0.5.
    group->object().SetActive(false);
    group->Show(Note('x'));
    group->object().SetActive(true);
    RunSeconds(0.3f);
    EXPECT_EQ(group->Get<Image>()->alpha(), 0);
    EXPECT_EQ(answers, "hs");
}

TEST_F(Panel, NoticeAnswersAndClosesUnlessToldToStay) {
    const auto notice = MakeNotice();
    // The final false keeps the notice open after an answer, so both buttons can be tapped. Y
    // follows y on Confirm, and the empty action adds nothing to Cancel. HideMsg does not close
    // this notice either.
    notice->Init({"Title", "Text", "Yes", "No", Note('y'), Note('n'), false});
    notice->AddOnClickCallBack(Note('Y'), {});
    RunSeconds(0.3f);
    finger.Tap("Confirm");
    finger.Tap("Cancel");
    notice->HideMsg();
    RunSeconds(0.6f);
    EXPECT_EQ(answers, "yYn");
    EXPECT_TRUE(notice->isShowingNotice());

    // A new Init drops the callback added before, so Confirm gives o without Y. This notice closes
    // on its answer, and then nothing takes a touch.
    notice->Init(NoticePanelData("Text", Note('o')));
    RunSeconds(0.3f);
    EXPECT_FALSE(FindVisible("Cancel"));
    finger.Tap("Confirm");
    RunSeconds(0.5f);
    EXPECT_EQ(answers, "yYno");
    EXPECT_FALSE(FindVisible("Notice"));
    EXPECT_TRUE(EventSystem::RaycastAll({100, 100}).empty());

    notice->Init({"Title", "Text", "Yes", "No", Note('y'), Note('n')});
    RunSeconds(0.6f);
    finger.Tap("Cancel");
    // The closing notice still takes this tap, as the tap by name checks, but it no longer
    // answers.
    finger.Tap("Confirm");
    EXPECT_EQ(answers, "yYnon") << "the first answer stands";
}

TEST_F(Panel, AMessageShowsAfterANoticeHasFadedAndLetsTouchesPass) {
    Make<EventSystem>();
    const auto notice = MakeNotice();
    notice->Init(NoticePanelData("Notice"));
    RunSeconds(0.3f);
    notice->Close();
    RunSeconds(0.5f);
    // A message must bring the text back to alpha 1 after the notice has faded out. Of two in a
    // row, the later text stands.
    notice->Init({"First", true});
    notice->Init({"Second", true});
    RunSeconds(0.1f);
    EXPECT_EQ(notice->contentText->text(), "Second");
    EXPECT_EQ(notice->contentText->alpha(), 1);
    EXPECT_FALSE(FindVisible("NoticeTitle"));
    EXPECT_TRUE(EventSystem::RaycastAll({100, 100}).empty());
}

TEST_F(Panel, TheOverlayNeedsARootSpinsAndGoesByItself) {
    PanelLoading::Show(2);
    EXPECT_TRUE(PanelLoading::InstanceIsNull());

    PanelLoading::SetRoot(SceneObject::Create("Root")->transform());
    // The waits of 0.3, 0.5 and 1.3 s add up to 2.1, so an overlay shown for 2 s is there for the
    // node checks at 0.8 s and gone at the end.
    PanelLoading::Show(2);
    RunSeconds(0.3f);
    const auto overlay = PanelLoading::Instance();
    overlay->setNodesCount(3);
    RunSeconds(0.5f);
    const auto nodes = overlay->transform().Find("NodesParent")->children();
    ASSERT_EQ(nodes.size(), 3u);
    for (const Ref<Transform>& node : nodes) {
        EXPECT_TRUE(node->object().activeSelf());
        EXPECT_NEAR(Length(node->localPosition()), overlay->radius(), 0.1f);
        EXPECT_GT(node->localPosition().x, 0) << "clockwise from the top";
    }
    RunSeconds(1.3f);
    EXPECT_TRUE(PanelLoading::InstanceIsNull());
}

TEST_F(Panel, LabelsFollowTheLanguageAndKeepTheirTextForAnUnknownKey) {
    Localization::setLanguage(LanguageType::TC);
    const auto known = Spawn("{use: Shared/UI/Label, LocalizationText: {key: cancel}}")->Get<Text>();
    // An unknown key must not log a fault either, since that would fail the test.
    const auto unknown = Spawn("{MeshText: {text: Kept}, LocalizationText: {key: nothing}}")->Get<MeshText>();
    RunFrames();
    EXPECT_EQ(known->text(), "取消");
    EXPECT_EQ(known->font(), Resources::Require<Font>("Font/TC"));
    EXPECT_EQ(unknown->text(), "Kept");
}

class Toast : public WorldTest {
protected:
    Ref<BattleTipsCtrl> tips = Spawn("{PanelCommon: {}, children: [{use: Scene/Battle/UI/BattleTips/BattleTips}]}")
                                   ->GetInChildren<BattleTipsCtrl>();
};

TEST_F(Toast, AHigherPriorityHoldsTheScreen) {
    const auto held = tips->ShowTips("b", 2, "Held");
    // A lower priority gets null. The same id gets the toast already there, its text unchanged
    // even at 9. An equal priority, 2 against 2, takes over and removes the old toast.
    EXPECT_FALSE(tips->ShowTips("a", 1, "Refused"));
    EXPECT_EQ(tips->ShowTips("b", 9, "Ignored").get(), held.get());
    EXPECT_EQ(held->contentText->text(), "Held");
    const auto next = tips->ShowTips("a", 2, "Next");
    RunSeconds(0.5f);
    EXPECT_FALSE(held);
    EXPECT_TRUE(Near(next->transform().localScale(), Vec3(1)));
}

TEST_F(Toast, OneShownAgainWhileItFadesStays) {
    tips->ShowTips("a", 0, "Old");
    RunSeconds(0.3f);
    tips->HideTips("a");
    RunSeconds(0.2f);
    // Shown 0.2 s after the hide, which must neither take this toast away in the second that
    // follows nor leave two of them.
    const auto again = tips->ShowTips("a", 0, "New");
    RunSeconds(1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->contentText->alpha(), 1);
    EXPECT_EQ(tips->GetAllInChildren<ToastTips>().size(), 1u);
}

TEST_F(Toast, KeyedWidgetsAreMadeOnceAndAgainWhenGone) {
    const auto controller = Make<BattleWidgetInfoController>();
    int made = 0;
    const auto show = [&](const char* id) {
        return controller->ShowObject<ToastTips>(
            id, [&](bool isNew, ToastTips&) { made += isNew; }, tips->battleTipsPref, tips->transform());
    };
    const auto first = show("a");
    EXPECT_EQ(show("a").get(), first.get());
    // No frame runs in between, so a destroyed widget must count as gone at once. The count is 1
    // after both calls for a, 2 after the first b and 3 after the second.
    Destroy(show("b")->object());
    show("b");
    EXPECT_EQ(made, 3);
    // An unknown id is accepted, and a known one is destroyed without waiting for a frame.
    controller->HideObject<ToastTips>("unknown");
    controller->HideObject<ToastTips>("a");
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace ember
