#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Animator;
class Button;
class QTransformAnim;
class Text;

/// Gives coins for a video, then sleeps for some hours of the wall clock. Its own object flies the coins, so only
/// what is below it should be hidden with the home screen.
class HomeAdButton : public Component {
public:
    static constexpr char AdTimeKey[] = "LastAdTime";

    Ref<Text> timesRemainText;
    Ref<SceneObject> fx;
    Ref<SceneObject> grayMask;
    Ref<SceneObject> coinGo;  ///< The ready look, with the amount's text below it.
    Ref<SceneObject> timeGo;  ///< The sleeping look.
    Ref<Button> button;
    Ref<SceneObject> iconPref;
    int addCoin = 1000;
    int AdInterval = 21600;  ///< Seconds.

    static void Describe(Fields<HomeAdButton>& fields);

    /// The time stamp of the last reward; 0 for never.
    static double lastAdTime();
    static void setLastAdTime(double timeStamp);
    /// Seconds until it is ready.
    double timeLeft() const;
    QTransformAnim& TransformAnim();

    void OnClickAd();
    void UpdateStatus();

private:
    void OnStart() override;
    void OnFrame() override;

    void Active();
    void DiscActive();
    void ShowLook(bool ready);
    void ShowTimeLeft() const;
    void GiveReward();

    bool m_Active = false;
    Ref<Animator> m_Anim;
    float m_LastPlayAnimTime = 0;
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
