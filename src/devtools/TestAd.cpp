/*
 * Connects test buttons to ad calls at two levels: TestAd goes through an AdManager of its own,
 * AdControllerButtons straight to one wrapper. Both offer the same handler names, so one template
 * registers the common ones.
 */
#include "devtools/TestAd.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"

namespace ember {
namespace {

// T must have a method for each of these names, even an empty one, or the template does not
// compile.
template <class T>
void DescribeAdButtons(Fields<T>& fields) {
    fields.Handler("LoadVideoAd", &T::LoadVideoAd);
    fields.Handler("PlayVideoAd", &T::PlayVideoAd);
    fields.Handler("LoadInterstitialAd", &T::LoadInterstitialAd);
    fields.Handler("ShowInterstitialAd", &T::ShowInterstitialAd);
    fields.Handler("HideInterstitialAd", &T::HideInterstitialAd);
    fields.Handler("ShowBanner", &T::ShowBanner);
    fields.Handler("HideBanner", &T::HideBanner);
}

}  // namespace

void TestAd::Describe(Fields<TestAd>& fields) {
    DescribeAdButtons(fields);
}
REGISTER_COMPONENT(TestAd);

// Calls the given show method on the manager made in OnStart, with callbacks that only log. Videos
// and interstitials share these messages, and the reason for a failure is not logged.
void TestAd::Request(void (AdManager::*show)(Action, Action, AdManager::OnFail)) {
    std::invoke(
        show, *m_AdManager, [] { GameDebug::Log("Play video suc"); }, [] { GameDebug::Log("Play video closed"); },
        [](const std::string&) { GameDebug::Log("Play video failed"); });
}

void AdControllerButtons::Describe(Fields<AdControllerButtons>& fields) {
    DescribeAdButtons(fields);
    fields.Handler("Init", &AdControllerButtons::Init);
    fields.Handler("LoadBanner", &AdControllerButtons::LoadBanner);
    fields.Add("adController", &AdControllerButtons::adController);
    // controller() dereferences this same cast without a test, so the buttons rely on this check.
    fields.Check([](const AdControllerButtons& self) -> std::string {
        return self.adController.As<AdController>() ? "" : "'adController' must name an ad controller";
    });
}
REGISTER_COMPONENT(TestAdColonyAd);
REGISTER_COMPONENT(TestMopubAd);

}  // namespace ember
