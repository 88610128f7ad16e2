#pragma once

#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <array>
#include <span>

namespace ember {

class DoActionDelay;
class Graphic;
class Image;
class RectTransform;
class Text;

/// Fades, tints and moves UI. `imgTxt` is any member of the object whose graphics are meant; those on inactive
/// objects below it count too.
///
/// The callbacks of moves and fades are due in real time and survive StopAllAnim. They wait while this object is
/// inactive, and go with it.
class QUIAnimTools : public Component {
public:
    enum class EaseType { Curve, Line, OutSine };
    using Alphas = std::vector<float>;
    using Colors = std::vector<Color>;
    /// Hears every colour that a fade writes.
    using ColorAction = std::function<void(Color, RectTransform&)>;

    Curve curve = Curve::EaseInOut();

    static void Describe(Fields<QUIAnimTools>& fields);

    void InitCurve(Curve newCurve) { curve = std::move(newCurve); }
    static float OnLineEvaluate(float x) { return x; }
    static float OnSineEvaluate(float x) { return std::sin(Clamp01(x) * kPi / 2); }

    RoutineId RectMove(Ref<RectTransform> rect, Vec2 targetPos, float time, Action callback = {},
                       EaseType easeType = EaseType::Curve);
    Routine PlayRectMove(Ref<RectTransform> rect, Vec2 targetPos, float time, EaseType easeType);

    /// The first change comes in the next frame. A fade that cannot run calls back at once.
    RoutineId UIAlpha(Ref<SceneMember> imgTxt, float targetAlpha, float time, Action callback = {},
                      EaseType easeType = EaseType::Curve, ColorAction setColorAction = {});
    /// To the alphas that GetImgTxtAlpha gave. A graphic past the end of its list takes the first alpha of all.
    RoutineId UIAlpha(Ref<SceneMember> imgTxt, const Alphas& imgTargetAlpha, const Alphas& txtTargetAlpha,
                      const Alphas& rawImgtxtTargetAlpha, const Alphas& tmptxtTargetAlpha, float time,
                      Action callback = {}, EaseType easeType = EaseType::Curve, ColorAction setColorAction = {});

    /// Tints images and texts. Its callback is its last step, so it is lost when the tween is stopped.
    RoutineId UIColor(Ref<SceneMember> imgTxt, Color color, float time, Action callback = {},
                      EaseType easeType = EaseType::Line, bool includeChild = true);

    /// Mesh texts keep their alpha.
    static void SetImgTxtAlpha(Ref<SceneMember> imgTxt, float targetAlpha);
    static void SetImgTxtColor(Ref<SceneMember> imgTxt, Color targetColor, bool includeChild);
    static void SetImgTxtListColor(std::span<const Ref<Image>> imagesList, std::span<const Ref<Text>> textsList,
                                   Color targetColor);
    static void GetImgTxtAlpha(const SceneMember& imgTxt, Alphas& imgAlpha, Alphas& txtAlpha, Alphas& rawAlpha,
                               Alphas& tmptxtAlpha);
    static void GetImgTxtOringinalColor(const SceneMember& imgTxt, Colors& img, Colors& txt, Colors& raw,
                                        Colors& tmptxt);
    static void GetImgTxtOringinalColor(const SceneMember& imgTxt, Colors& img, Colors& txt);

    void StopAllAnim() { StopAllRoutines(); }

private:
    /// Of images, texts, raw images and mesh texts.
    using AlphasByKind = std::array<Alphas, 4>;

    struct Fade {
        Ref<Graphic> graphic;
        float from;
        float to;
    };

    static std::vector<Fade> PlanFades(const SceneMember& root, const AlphasByKind& targets);

    ember::DoActionDelay& DoActionDelay();
    float Ease(EaseType easeType, float fraction) const;
    Routine PlayUIAlpha(Ref<SceneMember> imgTxt, AlphasByKind targets, float time, EaseType easeType,
                        ColorAction setColorAction);
    Routine PlayUIColor(Ref<SceneMember> imgTxt, Color color, float time, Action callback, EaseType easeType,
                        bool includeChild);

    Ref<ember::DoActionDelay> _mDoActionDelay;
};

}  // namespace ember
