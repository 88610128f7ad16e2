#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

namespace ember {

class Image;
class QTransformAnim;
class Texture;
class Toggle;

/// One switch of the settings, with a picture for each of its states.
class SettingPanelToggle : public Component {
public:
    Ref<Toggle> toggle;  ///< By default the one on this object.
    Ref<Image> handle;
    Asset<Texture> onSprite;
    Asset<Texture> offSprite;
    Vec3 onPos;
    Vec3 offPos;
    float animTime = 0.2f;
    std::function<void(bool isOn)> onToggleValue;

    static void Describe(Fields<SettingPanelToggle>& fields);

    bool isOn() const;
    void setIsOn(bool on);
    QTransformAnim& transformAnim();

    /// The handler of the toggle's change.
    void OnToggleValueChange(bool isOn);

private:
    void OnCreate() override;
    void ShowHandle(bool on);

    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
