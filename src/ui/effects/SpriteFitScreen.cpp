/*
 * Compares the screen's shape with the 1080 by 1920 reference and sets the object's scale from the
 * ratio when it is created. Both kinds of fit start from GetRatioScale and use baseOnWidth to
 * blend between height and width.
 */
#include "ui/effects/SpriteFitScreen.h"

#include "platform/content/Fields.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/services/Device.h"

namespace ember {

namespace {

/// The screen as it was when first asked for.
struct FirstScreen {
    int _screenWidth = Screen::width();
    int _screenHeight = Screen::height();
};

}  // namespace

void SpriteFitScreen::Describe(Fields<SpriteFitScreen>& fields) {
    fields.Add("fitType", &SpriteFitScreen::m_FitType);
    fields.Add("originalScale", &SpriteFitScreen::originalScale);
    fields.Add("baseOnWidth", &SpriteFitScreen::baseOnWidth);
    fields.Add("ClipOne", &SpriteFitScreen::ClipOne);
}
REGISTER_COMPONENT(SpriteFitScreen);

void SpriteFitScreen::CalculateScale() {
    if (m_FitType == FitType::EqualProportion)
        OnScaleEqualProportion();
    else
        OnSacleWidthAndHeightSeparate();
}

float SpriteFitScreen::GetRatioScale() {
    // The editor measures the screen anew each time, while elsewhere the first measurement is
    // kept.
    const FirstScreen screen =
        Device::platform() == Device::Platform::Editor ? FirstScreen() : World::Use<FirstScreen>();
    return float(screen._screenWidth) / float(screen._screenHeight) /
           (StandardScreenSolution.x / StandardScreenSolution.y);
}

float SpriteFitScreen::GetEqualProportionScale() const {
    const float ratio = GetRatioScale();
    const float least = ClipOne ? 1 : 0;
    // A 1080 by 2400 screen has a ratio of 0.8. With ClipOne the scale runs from 1 to 1.25, and
    // without it from 0.8.
    return LerpUnclamped(std::max(ratio, least), std::max(1 / ratio, least), baseOnWidth);
}

Vec2 SpriteFitScreen::GetWidthAndHeightSeparateScale(float onWidth) {
    const float ratio = GetRatioScale();
    const Vec2 scale{std::max(ratio, 1.0f), std::max(1 / ratio, 1.0f)};
    // The same screen gives (1, 1.25) at 0 and (0.8, 1) at 1.
    return scale / LerpUnclamped(scale.x, scale.y, onWidth);
}

}  // namespace ember
