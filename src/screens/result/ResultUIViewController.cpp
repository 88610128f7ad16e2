/*
 * Runs the screen after a level: it builds the result panel, plays the jingle and turns the
 * panel's buttons into ways out of the level. An interstitial is requested as the view loads, so
 * that one may be ready when a button is tapped. Next and Again keep separate counts in
 * InterstitialSchedule to decide when an ad comes in between. A watched multiplier video sets
 * m_AdMultied, after which neither button counts or shows an ad.
 */
#include "screens/result/ResultUIViewController.h"

#include "core/AudioController.h"
#include "core/ResourceManager.h"
#include "platform/scene/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/Random.h"
#include "screens/LeaveLevel.h"
#include "screens/RewardedVideo.h"
#include "screens/result/ResultSceneUI.h"
#include "shell/MGame.h"
#include "shell/ads/AdManager.h"
#include "shell/scenes/LoadingSceneController.h"
#include "ui/panel/ViewPath.h"

namespace ember {
namespace {

/// Carried from level to level for as long as the app runs.
struct InterstitialSchedule {
    bool s_loadedInterstitial = false;
    int s_count = 0;       ///< Nexts since the last interstitial.
    int ShowAdCount = 2;   ///< The count at which one is due.
    int s_againcount = 0;  ///< Replays since the last one that had an interstitial.
};

/// However the ad ends, the game goes on.
void ShowInterstitial(const Action& onEnd) {
    Game::Instance()->adManager().ShowInterstitialAd(onEnd, onEnd, [onEnd](const std::string&) { onEnd(); });
}

// False without a Game, so OnClickAgain then replays at once.
bool InterstitialReady() {
    return Game::Instance() && Game::Instance()->adManager().isInterstitialReady();
}

}  // namespace

REGISTER_COMPONENT(ResultUIViewController);

void ResultUIViewController::WillLoadView() {
    // The exchange reads the old flag and sets it in one step. The first result asks for an ad
    // without looking; later ones ask only if none is ready.
    const bool askedBefore = std::exchange(World::Use<InterstitialSchedule>().s_loadedInterstitial, true);
    if (Game::Instance() && !(askedBefore && InterstitialReady()))
        Game::Instance()->adManager().LoadInterstitialAd();
}

void ResultUIViewController::OnLoadedViewEnd() {
    if (!m_PersonalResultPanel) {
        m_PersonalResultPanel = Instantiate(ResourceManager::Load<ResultSceneUI>(ViewPath::ResultPanel), transform());
        m_PersonalResultPanel->uiListener = this;
        m_PersonalResultPanel->SetViewController(this);
    }
    // Outside the if, so that a panel kept from an earlier load also gets the current result.
    m_PersonalResultPanel->Init(m_Data);

    // The jingle would clash with the music.
    if (Game::Instance() && !Game::Instance()->gameSetting().bgMusic())
        AudioController::instance().PlayBattleSound(m_Data.win ? Audio::sound_win : Audio::sound_lose, Vec3(0));
}

void ResultUIViewController::OnViewDelete() {
    DestroyObject(m_PersonalResultPanel);
}

void ResultUIViewController::OnClickNext() {
    if (LoadingSceneController::busy())
        return;
    if (!Game::Instance())
        LoadingSceneController::LoadScene("Game");
    else if (m_AdMultied)
        LeaveLevel::ToNext();
    else
        OnProcessAd(Bind(LeaveLevel::ToNext));
}

void ResultUIViewController::OnProcessAd(const Action& onEnd) {
    InterstitialSchedule& schedule = World::Use<InterstitialSchedule>();
    // With ShowAdCount at 2, the first Next makes the count 1 and goes straight on; the second
    // makes it 2, resets it and shows an ad. If the new draw is 1, the very next one shows an ad
    // too.
    if (++schedule.s_count < schedule.ShowAdCount) {
        onEnd();
        return;
    }
    schedule.s_count = 0;
    schedule.ShowAdCount = Random::Range(1, 3);
    ShowInterstitial(onEnd);
}

void ResultUIViewController::OnClickAgain() {
    if (LoadingSceneController::busy())
        return;
    const Action replay = Bind([this] { LeaveLevel::To(m_Data.level, m_Data.mapId); });
    if (!m_AdMultied) {
        int& replays = World::Use<InterstitialSchedule>().s_againcount;
        // The first replay finds 0 and only counts; the second shows an ad and resets the count.
        // If no ad is ready the count stays above 0, so the next replay tries again.
        if (replays > 0 && InterstitialReady()) {
            replays = 0;
            ShowInterstitial(replay);
            return;
        }
        ++replays;
    }
    replay();
}

void ResultUIViewController::OnClickSkip() {
    PlayRewardedVideo(Bind(LeaveLevel::ToNext));
}

void ResultUIViewController::OnClickAdMulti() {
    PlayRewardedVideo(Bind([this] {
        OnAdMulti();
        m_AdMultied = true;
    }));
}

void ResultUIViewController::OnAdMulti() {
    const GameUser* user = MGame::MUser();
    OnAdMulti(int(LocalUserData::GetMultiRewardWithLv(user ? user->multiRewardLv() : 0)));
}

void ResultUIViewController::OnAdMulti(int multi) {
    const int coin = m_Data.coin;
    // The level's own coins are already paid, so only the rest is added: 50 coins times 3 add 100,
    // and the panel then shows 150. Since m_Data.coin now holds the product, another call would
    // multiply that; hiding the button keeps the panel from asking twice.
    if (GameUser* user = MGame::MUser())
        user->UpdateCoin(user->coin() + float(coin) * float(multi - 1));
    m_Data.coin = coin * multi;
    if (m_PersonalResultPanel) {
        m_PersonalResultPanel->HideAdMultiBtn();
        m_PersonalResultPanel->SetAddScore(m_Data.coin);
        AudioController::instance().PlayUISound(Audio::get_reward);
        GameDebug::LogError("hide multibtn");
    }
    Log::Info(Format("ad multi:{0}  coin:{1}", multi, m_Data.coin));
    Analytics::DesignEvent("AdMulti");
}

void ResultUIViewController::OnProgressAnimEnd() {
    GameDebug::Log("OnProgressAnimEnd");
}

void ResultUIViewController::OnClickGoBack() {
    LeaveLevel::ToCurrent();
}

void ResultUIViewController::GotoHomeScene() {
    LoadingSceneController::LoadScene("HomeScene");
}

}  // namespace ember
