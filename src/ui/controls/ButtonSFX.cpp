/*
 * Plays a click when its button is pressed or its toggle switched on, and makes the widget
 * unresponsive for Interval seconds. OnStart hooks up whichever widget the object has, and OnUsed
 * does the blocking, the delayed unblocking and the sound.
 */
#include "ui/controls/ButtonSFX.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/ResourceManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"

namespace ember {

void ButtonSFX::Describe(Fields<ButtonSFX>& fields) {
    fields.Add("clip", &ButtonSFX::clip);
}
REGISTER_COMPONENT(ButtonSFX);

void ButtonSFX::OnCreate() {
    // Only fills a gap: a clip that was set beforehand is kept.
    if (!clip)
        clip = ResourceManager::LoadUIAudio(Audio::btn_common);
}

void ButtonSFX::OnActivate() {
    // A block still on from before the object was deactivated is lifted, so the widget doesn't
    // come back unresponsive.
    if (InBlock)
        SetBlocked(false);
}

void ButtonSFX::OnStart() {
    m_Button = Get<Button>();
    if (m_Button)
        m_Button->onClick.Add(Bind(&ButtonSFX::OnUsed));
    m_Toggle = Get<Toggle>();
    if (m_Toggle) {
        m_Toggle->onValueChanged.Add(Bind([this](bool on) {
            // Switching off is silent and doesn't block.
            if (on)
                OnUsed();
        }));
    }
}

void ButtonSFX::OnUsed() {
    SetBlocked(true);
    CallAfter(Interval, Bind([this] { SetBlocked(false); }));
    AudioController::instance().Play(clip);
}

void ButtonSFX::SetBlocked(bool blocked) {
    InBlock = blocked;
    if (m_Button)
        m_Button->setInteractable(!blocked, false);
    if (m_Toggle)
        m_Toggle->setInteractable(!blocked, false);
}

}  // namespace ember
