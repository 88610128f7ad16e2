#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

namespace ember {

struct AudioClip;
class Button;
class Toggle;

/// Makes the button or the toggle on its object click, and keeps it from being used again right away.
class ButtonSFX : public Component {
public:
    static constexpr float Interval = 0.5f;

    static void Describe(Fields<ButtonSFX>& fields);

    const Asset<AudioClip>& publicClip() const { return clip; }
    void setPublicClip(Asset<AudioClip> newClip) { clip = std::move(newClip); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;

    void OnUsed();
    void SetBlocked(bool blocked);

    Asset<AudioClip> clip;
    Ref<Button> m_Button;
    Ref<Toggle> m_Toggle;
    bool InBlock = false;
};

}  // namespace ember
