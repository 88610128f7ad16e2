/*
 * Shows a level's result: the winning or losing half, the level, the coins, and for a win the
 * stars one after another. Init copies the data and sets the texts at once, while the stars run on
 * in the ShowStars routine. That makes them all dark through MakeStar and then lights them through
 * Star::Init. Button presses go the other way, as Tell calls the chosen method of the listener.
 */
#include "screens/result/ResultSceneUI.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Format.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

constexpr std::size_t kStars = 3;
constexpr float kStarInterval = 0.3f;
constexpr float kSparkDelay = 0.2f;

}  // namespace

void Star::Describe(Fields<Star>& fields) {
    fields.Require("starIcon", &Star::starIcon);
}
REGISTER_COMPONENT(Star);

void Star::Init(bool showStar) {
    starIcon->SetActive(showStar);
    // A dark star ends here, so it can be set up without sound or sparks.
    if (!showStar)
        return;
    AudioController::instance().PlayUISound(Audio::sound_star_ui);
    if (const Ref<ParticleSystem> sparks = GetInChildren<ParticleSystem>())
        DoActionDelay::DelayAction(kSparkDelay, sparks->Bind(&ParticleSystem::Play));
}

void ResultSceneUI::Describe(Fields<ResultSceneUI>& fields) {
    fields.Inherit<PanelCommon>();
    fields.Add("addScoreText", &ResultSceneUI::addScoreText);
    fields.Require("levelText", &ResultSceneUI::levelText);
    fields.Add("winGo", &ResultSceneUI::winGo);
    fields.Add("loseGo", &ResultSceneUI::loseGo);
    fields.Add("againBtn", &ResultSceneUI::againBtn);
    fields.Add("adMultiBtn", &ResultSceneUI::adMultiBtn);
    fields.Add("nextBtn", &ResultSceneUI::nextBtn);
    fields.Add("starParent", &ResultSceneUI::starParent);
    fields.Add("starPref", &ResultSceneUI::starPref);
    fields.Add("starPoses", &ResultSceneUI::starPoses);
    fields.Add("loseAnimCtrl", &ResultSceneUI::loseAnimCtrl);
    fields.Handler("OnClickAnotherGame", &ResultSceneUI::OnClickAnotherGame);
    fields.Handler("OnClickSkip", &ResultSceneUI::OnClickSkip);
    fields.Handler("OnClickAdMulti", &ResultSceneUI::OnClickAdMulti);
    fields.Handler("OnClicNext", &ResultSceneUI::OnClicNext);
    fields.Handler("OnClickGoBack", &ResultSceneUI::OnClickGoBack);
}
REGISTER_COMPONENT(ResultSceneUI);

void ResultSceneUI::OnCreate() {
    PanelCommon::OnCreate();
    // Both halves are on until Init leaves just one of them visible.
    SetActive(winGo, true);
    SetActive(loseGo, true);
    SetActive(starPref, false);
}

void ResultSceneUI::Init(const PersonalResultPanelData& data) {
    m_Data = data;
    SetActive(winGo, m_Data.win);
    SetActive(loseGo, !m_Data.win);
    // The template and its parent are optional fields, and without either a win is shown with no
    // stars.
    if (m_Data.win && starPref && starParent)
        StartRoutine(ShowStars(m_Data.star));
    levelText->setText(Format("level{0}", m_Data.level));
    SetAddScore(m_Data.coin);
}

void ResultSceneUI::SetAddScore(int coin) {
    if (addScoreText)
        addScoreText->setText(std::to_string(coin));
}

Ref<Star> ResultSceneUI::MakeStar(std::size_t index) const {
    const Ref<Star> star = Instantiate(starPref, *starParent);
    // The copy comes from a template that was switched off in OnCreate.
    SetActive(star, true);
    star->Init(false);
    // With fewer poses than stars, the remaining ones keep the template's own pose.
    if (index < starPoses.size()) {
        const Transform& pose = *starPoses[index];
        star->transform().SetLocalPose(pose.localPosition(), pose.localRotation(), pose.localScale());
    }
    return star;
}

Routine ResultSceneUI::ShowStars(int lit) {
    std::vector<Ref<Star>> stars;
    // The vector's size serves as the next index, so MakeStar gets 0, 1 and 2. All three stars
    // stand there dark before the first wait.
    while (stars.size() < kStars)
        stars.push_back(MakeStar(stars.size()));
    for (const Ref<Star>& star : stars) {
        // The count drops with each star, lit or not. With lit = 2 the tests are 2 > 0, 1 > 0 and
        // 0 > 0, so two stars light up kStarInterval apart and the third stays dark.
        star->Init(lit-- > 0);
        co_await WaitSeconds{kStarInterval};
    }
}

// The request is a pointer to a member function, so one check for a listener serves whichever
// request is passed, and without one the press is ignored.
void ResultSceneUI::Tell(void (IResultSceneUI::*request)()) const {
    if (uiListener)
        ((*uiListener).*request)();
}

}  // namespace ember
