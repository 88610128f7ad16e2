#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace ember {

class QTransformAnim;
class QUIAnimTools;
class Text;

/// A short text on the screen.
class TipsBase : public Component {
public:
    Ref<Text> contentText;  ///< By default the first text at or below this object.
    Curve animCurve = Curve::EaseInOut();

    static void Describe(Fields<TipsBase>& fields);

    virtual void SetContent(std::string content);

protected:
    void OnCreate() override;

    Ref<QUIAnimTools> m_UIAnimTools;
};

/// A toast that pops in, and swells as it fades away. Every graphic of it fades in to an alpha of 1.
class ToastTips : public TipsBase {
public:
    int Priority = 0;
    Curve alphaFadeInCurve = Curve::EaseInOut();
    Curve alphaFadeOutCurve = Curve::EaseInOut();
    Curve scaleFadeInCurve = Curve::EaseInOut();
    Curve scaleFadeOutCurve = Curve::EaseInOut();
    Ref<SceneObject> fxPref;  ///< An effect copied to the toast's place at every Show.

    static void Describe(Fields<ToastTips>& fields);

    bool isShowing() const { return m_IsShowing; }
    void Show();
    /// The toast destroys its object when it has faded.
    void Hide();

protected:
    void OnCreate() override;

private:
    void ScaleTo(float scale, float time, const Curve& curve);

    bool m_IsShowing = false;
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
