#pragma once

#include "platform/content/ContentEnum.h"
#include "platform/scene/Component.h"

namespace ember {

/// Scales its object, once, for how the screen's shape differs from the reference.
class SpriteFitScreen : public Component {
public:
    enum class FitType { EqualProportion, NorEqualProportion };

    static inline const Vec2 StandardScreenSolution{1080, 1920};

    FitType m_FitType = FitType::EqualProportion;
    Vec2 originalScale{1};  ///< On a screen of the reference's shape.
    float baseOnWidth = 0;  ///< From fitting the height, at 0, to fitting the width, at 1.
    bool ClipOne = true;    ///< An equal-proportion fit never shrinks the object.

    static void Describe(Fields<SpriteFitScreen>& fields);

    void CalculateScale();
    void OnScaleEqualProportion() { OnScaleTransform(transform(), Vec2(GetEqualProportionScale())); }
    void OnSacleWidthAndHeightSeparate() { OnScaleTransform(transform(), GetWidthAndHeightSeparateScale(baseOnWidth)); }
    void OnScaleTransform(Transform& trans, Vec2 scale) const { trans.setLocalScale({originalScale * scale, 1}); }

    float GetEqualProportionScale() const;
    static Vec2 GetWidthAndHeightSeparateScale(float onWidth);
    /// The screen's width over height, as a share of the reference's.
    static float GetRatioScale();

private:
    void OnCreate() override { CalculateScale(); }
};
CONTENT_ENUM(SpriteFitScreen::FitType, EqualProportion, NorEqualProportion);

}  // namespace ember
