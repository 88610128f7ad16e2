/*
 * Connects buttons, toggles and a joystick to the widgets on show. OnStart swaps the notice and
 * cover templates for live copies and gives the counters their first values, so it has to run
 * before the handlers. ShowNotice and ToggleMessage share one panel, and longer sequences are
 * chained through callbacks. The flight type chosen by the toggles is shared state, which FlyCoins
 * reads when it launches a volley.
 */
#include "core/Localization.h"
#include "platform/content/Fields.h"
#include "platform/services/Format.h"
#include "platform/widgets/Text.h"
#include "ui/controls/JoyPad.h"
#include "ui/controls/ListTogglesGroup.h"
#include "ui/controls/SliderValueChange.h"
#include "ui/effects/RewardAnim.h"
#include "ui/labels/NumShow.h"
#include "ui/labels/SpriteNum.h"
#include "ui/navigation/NormalSceneLoadingAnim.h"
#include "ui/panel/NoticePanel.h"
#include "ui/panel/PanelLoading.h"
#include "ui/toast/BattleTipsCtrl.h"

namespace ember {

/// Works the widgets of the scene UiGallery, where they can be tried away from the game.
class UiGallery : public PanelCommon {
public:
    static void Describe(Fields<UiGallery>& fields) {
        fields.Inherit<PanelCommon>();
        fields.Require("notice", &UiGallery::m_Notice);
        fields.Require("cover", &UiGallery::m_Cover);
        fields.Require("coin", &UiGallery::m_Coin);
        fields.Require("coins", &UiGallery::m_Coins);
        fields.Require("tips", &UiGallery::m_Tips);
        fields.Require("levelBar", &UiGallery::m_LevelBar);
        fields.Require("digits", &UiGallery::m_Digits);
        fields.Require("choices", &UiGallery::m_Choices);
        fields.Require("joyPad", &UiGallery::m_JoyPad);
        fields.Require("readout", &UiGallery::m_Readout);
        fields.Handler("ShowNotice", &UiGallery::ShowNotice);
        fields.Handler("ToggleMessage", &UiGallery::ToggleMessage);
        fields.Handler("ShowOverlay", &UiGallery::ShowOverlay);
        fields.Handler("ShowToast", &UiGallery::ShowToast);
        fields.Handler("PlayCover", &UiGallery::PlayCover);
        fields.Handler("FlyCoins", &UiGallery::FlyCoins);
        fields.Handler("Gain", &UiGallery::Gain);
    }

private:
    static constexpr float kShowTime = 2;
    static constexpr int kCoinsInFlight = 10;
    static constexpr float kThrowRange = 260;
    static constexpr float kFlightTime = 1;
    static constexpr int kGain = 10;

    static std::string Localized(std::string_view key) { return Localization::instance().GetValue(key); }

    void OnStart() override {
        PanelCommon::OnStart();
        m_Notice = Instantiate(m_Notice);
        m_Cover = Instantiate(m_Cover);
        PanelLoading::SetRoot(SceneObject::Create("Overlays")->transform());
        m_Coins->Init(0);
        m_Digits->setNum(kGain);
        // The bar starts at the same value as the digits, because Gain computes from the digits
        // and hands the sum to both.
        m_LevelBar->Init(kGain, {25, 55, 99});
        // The number a toggle reports becomes the RewardAnim type unchanged, so the two must
        // agree.
        m_Choices->Init(Bind([this](int type) { m_FlightType = type; }), m_FlightType);
        m_JoyPad->onMove = Bind([this](Vec2 move) { m_Readout->setText(Format("{:.1f}, {:.1f}", move.x, move.y)); });
        m_JoyPad->onStop = Bind([this](Vec2) { m_Readout->setText(""); });
    }

    void ShowNotice() {
        // The first action refills this same panel with a second message; the other is empty.
        m_Notice->Init({Localized("prompt"), Localized("setting_panel_restart_content"), Localized("confirm"),
                        Localized("cancel"),
                        Bind([this] { m_Notice->Init(NoticePanelData(Localized("coin_not_enough"))); }), Action()});
    }

    void ToggleMessage() {
        // The panel itself is asked, so no flag here can fall out of step with it.
        if (m_Notice->isShowingMsg())
            m_Notice->HideMsg();
        else
            m_Notice->Init({Localized("ad_not_ready"), true});
    }

    void ShowOverlay() { PanelLoading::Show(kShowTime); }

    void ShowToast() {
        m_Tips->ShowTips("coins", 0, Localized("coin_not_enough"));
        // The timer and the callback belong to the tips widget, and the lambda holds its own
        // reference, so hiding needs nothing from this panel. The key must be the one given to
        // ShowTips.
        m_Tips->CallAfter(kShowTime, m_Tips->Bind([tips = m_Tips] { tips->HideTips("coins"); }));
    }

    void PlayCover() {
        // Built first because the next callback carries a copy of it: show, then loading, then
        // hide, each started by the callback of the one before.
        const Action hide = Bind([this] { m_Cover->PlayHideAnimation({}); });
        m_Cover->PlayShowAnimation({}, Bind([this, hide] { m_Cover->PlayInLoadingAnimation(hide); }));
    }

    void FlyCoins() {
        for (int i = 0; i < kCoinsInFlight; ++i) {
            const Ref<RewardAnim> coin = Instantiate(m_Coin, transform());
            // Set before the flight starts; a later change of toggle affects the next volley, not
            // this one.
            coin->type = m_FlightType;
            coin->PlayFlyToAnim(coin->transform(), m_Coins->transform().position(), Vec3(0), kThrowRange, kFlightTime,
                                Bind([this, coin] {
                                    Destroy(coin->object());
                                    // The sum is made on landing, not at launch, so coins in
                                    // flight together all count: ten of them add 100.
                                    m_Coins->setNum(m_Coins->num() + kGain);
                                }));
        }
    }

    void Gain() {
        // The cap holds digits and bar at the same top value: with a maximum of 99, 90 plus 10
        // would give 99.
        const int total = std::min(m_Digits->num() + kGain, int(m_LevelBar->GetTotalMaxValue()));
        m_Digits->setNum(total);
        m_LevelBar->OnUpdateValue(total);
    }

    // These two hold their templates until the start, and the copies from then on.
    Ref<NoticePanel> m_Notice;
    Ref<NormalSceneLoadingAnim> m_Cover;
    Ref<RewardAnim> m_Coin;
    Ref<NumShow> m_Coins;
    Ref<BattleTipsCtrl> m_Tips;
    Ref<SliderValueChange> m_LevelBar;
    Ref<SpriteNum> m_Digits;
    Ref<ListTogglesGroup> m_Choices;
    Ref<JoyPad> m_JoyPad;
    Ref<Text> m_Readout;
    int m_FlightType = RewardAnim::kThrownAndPulled;
};
REGISTER_COMPONENT(UiGallery);

}  // namespace ember
