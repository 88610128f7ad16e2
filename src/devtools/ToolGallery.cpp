/*
 * Lets level props and UI tools be tried by hand. Pinwheel is a target for wind: pushes add to one
 * speed, and the frame step turns that speed into rotation and wears it down. ToolGallery takes
 * its targets from scene fields and offers its actions as named handlers, which set an animation,
 * a timer or an object going. The turntable works differently: it follows touch events subscribed
 * in OnStart, with the finger's last position carried from one event to the next.
 */
#include "level/ViewEntity.h"
#include "levelend/economy/PipeAnim.h"
#include "levelend/giant/BlowerEntity.h"
#include "platform/content/Fields.h"
#include "platform/render/Renderer.h"
#include "platform/services/Format.h"
#include "platform/widgets/Text.h"
#include "shell/scenes/SplashPanel.h"
#include "ui/controls/UITouchObject.h"
#include "ui/navigation/ViewControllerNav.h"
#include "ui/panel/ShowHideObject.h"
#include "ui/tween/QRendererAnim.h"
#include "ui/tween/QTranslateAnim.h"

namespace ember {

/// Shows a blower's wind by spinning in it.
class Pinwheel : public ViewEntity, public IBlowWidget {
public:
    static void Describe(Fields<Pinwheel>& fields) { fields.Add("moveFriction", &Pinwheel::m_Friction); }

    float moveFriction() const override { return m_Friction; }
    void setMoveFriction(float friction) override { m_Friction = friction; }
    bool isBlowable() const override { return true; }
    // The direction is ignored: pushes simply add up, and a negative power slows the wheel or
    // turns it the other way.
    void AddForce(const Vec3& /*dir*/, float power) override { m_Speed += power; }

private:
    void OnFrame() override {
        transform().Rotate(kForward, m_Speed * Time::deltaTime());
        // The loss is proportional to the speed, so the wheel slows ever more gently: at friction
        // 1 and a frame of 0.02 s, 100 degrees a second become 98.
        m_Speed -= m_Speed * m_Friction * Time::deltaTime();
    }

    float m_Friction = 1;  ///< The share of its speed that it loses in a second.
    float m_Speed = 0;     ///< Degrees a second.
};
REGISTER_COMPONENT(Pinwheel);

/// Works the tools of the scene ToolGallery that a button cannot call by itself.
class ToolGallery : public Component {
public:
    // The methods below use the references without a check, so each of them is required.
    static void Describe(Fields<ToolGallery>& fields) {
        fields.Require("statue", &ToolGallery::m_Statue);
        fields.Require("ball", &ToolGallery::m_Ball);
        fields.Require("pipe", &ToolGallery::m_Pipe);
        fields.Require("blower", &ToolGallery::m_Blower);
        fields.Require("turntable", &ToolGallery::m_Turntable);
        fields.Require("touchArea", &ToolGallery::m_TouchArea);
        fields.Require("readout", &ToolGallery::m_Readout);
        fields.Require("screens", &ToolGallery::m_Screens);
        fields.Require("launcher", &ToolGallery::m_Launcher);
        fields.Add("glow", &ToolGallery::m_Glow);
        fields.Handler("ToggleGlow", &ToolGallery::ToggleGlow);
        fields.Handler("RollBall", &ToolGallery::RollBall);
        fields.Handler("SwingPipe", &ToolGallery::SwingPipe);
        fields.Handler("Gust", &ToolGallery::Gust);
        fields.Handler("ShowSplash", &ToolGallery::ShowSplash);
        fields.Handler("Launch", &ToolGallery::Launch);
    }

private:
    static constexpr float kTweenTime = 0.6f;
    static constexpr float kGustTime = 0.5f;
    static constexpr float kSplashTime = 2;
    static constexpr float kDegreesPerPixel = 0.5f;

    void OnStart() override {
        m_Readout->SetAlpha(0);
        m_TouchArea->AddListener(Bind(&ToolGallery::OnPress), {}, Bind(&ToolGallery::OnDrag),
                                 Bind([this](Vec2) { m_Readout->Hide(); }));
    }

    void OnPress(Vec2 position) {
        // Without this the first drag would measure from where the previous gesture ended, and the
        // turntable would jump.
        m_FingerX = position.x;
        m_Readout->Show();
    }

    void OnDrag(Vec2 position) {
        // std::exchange returns the old x while storing the new one, so each event turns by the
        // latest movement alone: from 100 to 120 is -20 pixels, or -10 degrees.
        m_Turntable->Rotate(kUp, (std::exchange(m_FingerX, position.x) - position.x) * kDegreesPerPixel);
        m_Readout->GetInChildren<Text>()->setText(Format("{:.0f}°", m_Turntable->eulerAngles().y));
    }

    void ToggleGlow() {
        m_Glowing = !m_Glowing;
        m_Statue->Get<QRendererAnim>()->ColorAnim(m_Statue, Material::PropertyId("_EmissionColor"),
                                                  m_Glowing ? m_Glow : kBlack, kTweenTime);
    }

    void RollBall() {
        // The mirror is taken from the last target, not from where the ball is now, so a press
        // during the roll still sends it to a full end: x goes 3, -3, 3.
        m_BallTarget = m_BallTarget.value_or(m_Ball->transform().position()) * Vec3(-1, 1, 1);
        m_Ball->MoveTo(*m_BallTarget, kTweenTime);
    }

    void SwingPipe() { m_Pipe->isOn() ? m_Pipe->CloseConnectAnim({}) : m_Pipe->ConnectToSmelterAnim({}); }

    void Gust() {
        m_Blower->Blow();
        CallAfter(kGustTime, m_Blower->Bind(&BlowerEntity::Stop));
    }

    /// The splash stays until another screen covers it, so an empty one follows.
    void ShowSplash() {
        m_Screens->LoadDisplay<SplashSceneDisplayController>();
        CallAfter(kSplashTime, Bind([this] { m_Screens->LoadDisplay<ViewController>(); }));
    }

    void Launch() { m_Launcher->SetActive(true); }

    Ref<Renderer> m_Statue;
    Ref<QTranslateAnim> m_Ball;
    Ref<PipeAnim> m_Pipe;
    Ref<BlowerEntity> m_Blower;
    Ref<Transform> m_Turntable;
    Ref<UITouchObject> m_TouchArea;
    Ref<AlphaShowHideUI> m_Readout;
    Ref<ViewControllerNav> m_Screens;
    Ref<SceneObject> m_Launcher;
    Color m_Glow;
    bool m_Glowing = false;
    std::optional<Vec3> m_BallTarget;
    float m_FingerX = 0;
};
REGISTER_COMPONENT(ToolGallery);

}  // namespace ember
