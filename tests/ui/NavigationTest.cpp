/*
 * Checks the order in which a navigation stack calls its views' hooks. Home and Shop write each
 * hook into a Journal kept by the world. StepsIn runs the world for a time and then takes the
 * entries, so an expectation covers just the steps since the last call. With 0 seconds it runs no
 * frame and shows what happened at once.
 */
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "support/WorldTest.h"
#include "ui/navigation/MainSceneUIChangeAnim.h"
#include "ui/navigation/NormalSceneLoadingAnim.h"
#include "ui/navigation/SliderAnim.h"
#include "ui/navigation/ViewControllerNav.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using Steps = std::vector<std::string>;

struct Journal {
    Steps steps;
};

/// Notes its hooks down, and throws from the one named.
class Home : public ViewController {
public:
    std::string faultyHook;

    void WillLoadView() override { Note("will load"); }
    void DidLoadView() override { Note("did load"); }
    void OnLoadedViewEnd() override { Note("end"); }
    void WillHideView() override { Note("will hide"); }
    void DidHideView() override { Note("did hide"); }
    void OnViewDelete() override { Note("delete"); }

private:
    // The step is noted before the throw, so a faulty hook still shows in the journal.
    void Note(const std::string& hook) {
        World::Use<Journal>().steps.push_back(viewId() + " " + hook);
        if (hook == faultyHook)
            throw std::runtime_error(hook);
    }
};

// Derives from Home, so a lookup that accepted derived types would take it for one.
class Shop : public Home {};

class Navigation : public WorldTest {
protected:
    Steps StepsIn(float seconds) {
        RunSeconds(seconds);
        return std::exchange(World::Use<Journal>().steps, {});
    }
    void OpenHome() {
        nav->LoadDisplay<Home>();
        StepsIn(1);
    }
    template <class T>
    Ref<T> UseTransition(std::string_view path) {
        const Ref<T> transition = Instantiate(Resources::Require<T>(path));
        nav->UIChangeAnimation = transition;
        return transition;
    }

    Ref<ViewControllerNav> nav = Make<ViewControllerNav>();
};

TEST_F(Navigation, ALoadCoversTheTopAndDeletesItLater) {
    OpenHome();
    const auto shop = nav->LoadDisplay<Shop>();
    EXPECT_EQ(StepsIn(0), Steps());
    // The stack counts the new display at once, although its hooks wait for frames.
    EXPECT_EQ(nav->GetIndex(shop), 1);
    EXPECT_EQ(StepsIn(0.75f),
              (Steps{"Home will hide", "Shop will load", "Home did hide", "Shop did load", "Shop end"}));
    EXPECT_EQ(StepsIn(2), Steps{"Home delete"});
}

TEST_F(Navigation, OverlaysAndReloadsLeaveWhatIsShown) {
    OpenHome();
    nav->LoadDisplay<Home>();
    EXPECT_EQ(StepsIn(2), (Steps{"Home will load", "Home did load", "Home end"}));
    // With false here, Home is hidden without a "will hide" and is not deleted in the 2 s that
    // follow.
    nav->LoadDisplay<Shop>({}, false);
    EXPECT_EQ(StepsIn(2), (Steps{"Shop will load", "Home did hide", "Shop did load", "Shop end"}));
}

TEST_F(Navigation, ComingBackEarlyDeletesTheOldContentFirstAndOnlyThen) {
    const std::function<void()> waysBack[] = {[&] { nav->LoadDisplay<Home>(); }, [&] { nav->GoBackToPreDC(); }};
    OpenHome();
    for (const auto& goBack : waysBack) {
        nav->LoadDisplay<Shop>();
        // Stops short of Home's deletion, so the way back finds the old content still there. That
        // must be deleted before the new content loads.
        StepsIn(0.3f);
        goBack();
        Steps steps = StepsIn(2);
        // Counted before Shop's steps are dropped to leave Home's order alone.
        EXPECT_EQ(std::ranges::count(steps, "Shop delete"), 1);
        std::erase_if(steps, [](const std::string& step) { return step.starts_with("Shop"); });
        EXPECT_EQ(steps, (Steps{"Home delete", "Home will load", "Home did load", "Home end"}));
        EXPECT_EQ(nav->GetPeek()->viewId(), "Home");
    }
}

TEST_F(Navigation, DisplaysAreKnownByExactTypeAndId) {
    const auto shop = nav->LoadDisplay<Shop>("Same", true, {}, true);
    RunFrames(2);
    EXPECT_FALSE(nav->FindDisplay<Home>());
    const auto other = nav->LoadDisplay<Shop>();
    RunFrames(2);
    EXPECT_NE(other.get(), shop.get());
    EXPECT_EQ(nav->LoadDisplay<Shop>("Same", true, {}, true).get(), shop.get());
    // The first Shop was at 0 with the other above it at 1. Loading it again by its id moves it to
    // the top.
    EXPECT_EQ(nav->GetIndex(shop), 1);
}

TEST_F(Navigation, AFaultyHookDoesNotStopTheLoad) {
    for (const char* hook : {"will load", "did load", "end"}) {
        nav->LoadDisplay<Home>([=](Home& home) { home.faultyHook = hook; }, true);
        EXPECT_EQ(StepsIn(0.1f), (Steps{"Home will load", "Home did load", "Home end"}));
        // Taking the fault also keeps it from failing the test at the end.
        EXPECT_EQ(TakeFaults().size(), 1u);
    }
}

TEST_F(Navigation, TheLevelsVeilTakesTouchesOnlyUntilItHasFirstFaded) {
    // RaycastAll is used without a Finger, whose press would have added the event system.
    Make<EventSystem>();
    const auto veil = UseTransition<MainSceneUIChangeAnim>("Scene/Common/UI/MainSceneUIChangeAnim");
    nav->LoadDisplay<Home>();
    EXPECT_EQ(StepsIn(0.3f), (Steps{"Home will load", "Home did load"}));
    EXPECT_FALSE(EventSystem::RaycastAll({100, 100}).empty());
    EXPECT_EQ(StepsIn(0.2f), Steps{"Home end"});
    nav->LoadDisplay<Shop>();
    EXPECT_TRUE(EventSystem::RaycastAll({100, 100}).empty());

    StepsIn(2);
    // Works without a frame, from the bottom of the stack up, and takes the transition with it.
    nav->ReleaseAll();
    EXPECT_EQ(StepsIn(0), (Steps{"Home will hide", "Home did hide", "Home delete", "Shop will hide", "Shop did hide",
                                 "Shop delete"}));
    EXPECT_FALSE(veil);
    EXPECT_FALSE(nav->GetPeek());
}

TEST_F(Navigation, ALoadWaitsForTheCoversProgress) {
    const auto cover =
        UseTransition<NormalSceneLoadingAnim>("Scene/Common/UI/NormalSceneLoadingAnim/NormalSceneLoadingAnim");
    // Progress then comes from OnDataProgress, so the load stands still after "will load" even
    // when 5 s pass.
    cover->SelfPlaySliderAnim = false;
    nav->LoadDisplay<Home>();
    EXPECT_EQ(StepsIn(0.15f), Steps());
    EXPECT_EQ(StepsIn(5), Steps{"Home will load"});
    // The bar does not copy the progress it is given: 0 reads 7.0% and 0.5 stands at 0.2.
    cover->OnDataProgress(0);
    EXPECT_EQ(cover->sliderAnim->loadingProgressText->text(), "7.0%");
    cover->OnDataProgress(0.5f);
    EXPECT_FLOAT_EQ(cover->sliderAnim->loadingSlider->value(), 0.2f);
    cover->OnDataProgress(1);
    EXPECT_EQ(StepsIn(2), (Steps{"Home did load", "Home end"}));
    EXPECT_FALSE(cover->trans->activeSelf());
    EXPECT_FALSE(cover->inShowAnim || cover->inLoadingAnim || cover->inHideAnim);
}

}  // namespace
}  // namespace ember
