/*
 * Wraps a toggle and keeps the handle's picture in step with it. A change made by the player goes
 * to onToggleValue and then to the picture, while setIsOn sets the toggle and the picture without
 * calling onToggleValue itself.
 */
#include "screens/settings/SettingPanelToggle.h"

#include "platform/content/Fields.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Toggle.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {

void SettingPanelToggle::Describe(Fields<SettingPanelToggle>& fields) {
    fields.Add("toggle", &SettingPanelToggle::toggle);
    fields.Add("handle", &SettingPanelToggle::handle);
    fields.Add("onSprite", &SettingPanelToggle::onSprite);
    fields.Add("offSprite", &SettingPanelToggle::offSprite);
    fields.Add("onPos", &SettingPanelToggle::onPos);
    fields.Add("offPos", &SettingPanelToggle::offPos);
    fields.Add("animTime", &SettingPanelToggle::animTime);
    fields.Handler("OnToggleValueChange", &SettingPanelToggle::OnToggleValueChange);
}
REGISTER_COMPONENT(SettingPanelToggle);

void SettingPanelToggle::OnCreate() {
    // Fills in the toggle if none was assigned; isOn and setIsOn use it unchecked.
    Cached(toggle);
}

bool SettingPanelToggle::isOn() const {
    return toggle->isOn();
}

void SettingPanelToggle::setIsOn(bool on) {
    toggle->setIsOn(on);
    ShowHandle(on);
}

// Creates the animation on first use, so a switch that never asks for it has none.
QTransformAnim& SettingPanelToggle::transformAnim() {
    return AddOnce(m_TransformAnim);
}

void SettingPanelToggle::OnToggleValueChange(bool isOn) {
    // The callback runs before the picture changes, and the picture follows the value passed in,
    // not the toggle's state.
    Call(onToggleValue, isOn);
    ShowHandle(isOn);
}

void SettingPanelToggle::ShowHandle(bool on) {
    // The handle is optional; without one the switch still works but shows no picture.
    if (handle)
        handle->setSprite(on ? onSprite : offSprite);
}

}  // namespace ember
