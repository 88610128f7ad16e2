#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Image;
class Text;

/// The full-screen card that stands in for an ad. It counts down in real time, and takes every touch.
class AdCard final : public Component {
public:
    Action onFinished;  ///< The countdown has run out.
    Action onClicked;
    Action onClosed;

    static void Describe(Fields<AdCard>& fields);

    /// A video can be closed at any time, and closes by itself once it has been watched.
    void PlayAsVideo();
    /// An interstitial can be closed after a second, and waits for that.
    void PlayAsInterstitial();

private:
    void OnFrame() override;

    Routine Play(float seconds, bool rewards);
    void Click() { Call(onClicked); }
    void Close();

    Ref<SceneObject> m_CloseButton;
    Ref<SceneObject> m_Countdown;
    Ref<Text> m_SecondsText;
    Ref<Image> m_Ring;
    Ref<SceneObject> m_RewardPending;
    Ref<SceneObject> m_RewardEarned;
    Ref<Transform> m_Rays;
    Ref<Transform> m_Hero;
};

}  // namespace ember
