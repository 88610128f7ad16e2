/*
 * Moves, fades and tints UI graphics with routines that advance once a frame. The calls that
 * animate start a routine and give back its id; a fade or tint gathers its graphics once, then
 * writes to them until the elapsed time has passed the duration. Moves and fades leave their
 * callback to a separate timer component, while a tint carries it inside the routine. The getters
 * and the fades gather through the same helper, which is what lets alphas read earlier be matched
 * to graphics by index.
 */
#include "ui/tween/QUIAnimTools.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace ember {
namespace {

using Graphics = std::vector<Ref<Graphic>>;

// The fold runs left to right, so Collect<Image, Text> gives the images first, then the texts. A
// Ref in the result may go empty while a tween holds it.
template <class... Kinds>
Graphics Collect(const SceneMember& root, bool includeChild = true) {
    Graphics graphics;
    const auto append = [&](const auto& found) { graphics.insert(graphics.end(), found.begin(), found.end()); };
    (append(includeChild ? root.GetAllInChildren<Kinds>(Inactive::Include) : root.GetAll<Kinds>()), ...);
    return graphics;
}

// The order of kinds has to match the AlphasByKind that UIAlpha fills, since PlanFades pairs the
// two arrays by index.
std::array<Graphics, 4> CollectByKind(const SceneMember& root) {
    return {Collect<Image>(root), Collect<Text>(root), Collect<RawImage>(root), Collect<MeshText>(root)};
}

template <class Kind>
QUIAnimTools::Colors ColorsOf(const SceneMember& root) {
    QUIAnimTools::Colors colors;
    for (const Ref<Graphic>& graphic : Collect<Kind>(root))
        colors.push_back(graphic->color());
    return colors;
}

template <class Kind>
QUIAnimTools::Alphas AlphasOf(const SceneMember& root) {
    QUIAnimTools::Alphas alphas;
    for (const Color& color : ColorsOf<Kind>(root))
        alphas.push_back(color.a);
    return alphas;
}

template <class List>
void Paint(const List& graphics, Color color) {
    for (const auto& graphic : graphics) {
        if (graphic)
            graphic->setColor(color);
    }
}

}  // namespace

void QUIAnimTools::Describe(Fields<QUIAnimTools>& fields) {
    fields.Add("curve", &QUIAnimTools::curve);
}
REGISTER_COMPONENT(QUIAnimTools);

ember::DoActionDelay& QUIAnimTools::DoActionDelay() {
    return AddOnce(_mDoActionDelay);
}

// The fraction can exceed 1 on a tween's last step. Line passes it on, OutSine holds it at 1, and
// Curve leaves it to the curve.
float QUIAnimTools::Ease(EaseType easeType, float fraction) const {
    switch (easeType) {
    case EaseType::Curve: return curve.Evaluate(fraction);
    case EaseType::Line: return OnLineEvaluate(fraction);
    default: return OnSineEvaluate(fraction);
    }
}

RoutineId QUIAnimTools::RectMove(Ref<RectTransform> rect, Vec2 targetPos, float time, Action callback,
                                 EaseType easeType) {
    if (destroyed())
        return RoutineId::None;
    // The callback does not depend on the routine: with an empty rect the routine ends without
    // moving anything, and the callback still comes.
    DoActionDelay().DelayDoAction(time, std::move(callback));
    return StartRoutine(PlayRectMove(rect, targetPos, time, easeType));
}

Routine QUIAnimTools::PlayRectMove(Ref<RectTransform> rect, Vec2 targetPos, float time, EaseType easeType) {
    if (!rect)
        co_return;
    const Vec2 start = rect->anchoredPosition();
    // A time of zero or less skips the loop and its division, and the rect jumps to the target.
    // Otherwise the last pass may overshoot: time 0.1 with frames of 0.04 gives fractions 0.4, 0.8
    // and 1.2, so the exact position is written after the loop.
    for (float elapsed = 0; rect && time > 0 && elapsed <= time;) {
        elapsed += Time::deltaTime();
        rect->setAnchoredPosition(LerpUnclamped(start, targetPos, Ease(easeType, elapsed / time)));
        co_await NextFrame{};
    }
    if (rect)
        rect->setAnchoredPosition(targetPos);
}

RoutineId QUIAnimTools::UIAlpha(Ref<SceneMember> imgTxt, float targetAlpha, float time, Action callback,
                                EaseType easeType, ColorAction setColorAction) {
    // An empty imgTxt is logged, then falls through to the other overload, which calls back and
    // returns None. An inactive object has to be turned away here, because that overload does not
    // test for it.
    if (!destroyed() && !imgTxt) {
        GameDebug::LogError("imgTxt == null!");
    } else if (!destroyed() && !object().activeInHierarchy()) {
        Call(callback);
        GameDebug::LogError("!gameObject.activeInHierarchy");
        return RoutineId::None;
    }
    // The one entry is the default for every graphic.
    return UIAlpha(imgTxt, {targetAlpha}, {}, {}, {}, time, std::move(callback), easeType, std::move(setColorAction));
}

RoutineId QUIAnimTools::UIAlpha(Ref<SceneMember> imgTxt, const Alphas& imgTargetAlpha, const Alphas& txtTargetAlpha,
                                const Alphas& rawImgtxtTargetAlpha, const Alphas& tmptxtTargetAlpha, float time,
                                Action callback, EaseType easeType, ColorAction setColorAction) {
    if (destroyed() || !imgTxt) {
        Call(callback);
        return RoutineId::None;
    }
    DoActionDelay().DelayDoAction(time, std::move(callback));
    // Copied, because the routine may go on after the caller's lists have gone.
    AlphasByKind targets{imgTargetAlpha, txtTargetAlpha, rawImgtxtTargetAlpha, tmptxtTargetAlpha};
    return StartRoutine(PlayUIAlpha(imgTxt, std::move(targets), time, easeType, std::move(setColorAction)));
}

// Pairs each graphic with its present alpha and its target. The fallback is the first entry of the
// first list that is not empty: with image alphas {0.5, 1} and the rest empty, a third image and
// every text go to 0.5. Four empty lists fade nothing.
std::vector<QUIAnimTools::Fade> QUIAnimTools::PlanFades(const SceneMember& root, const AlphasByKind& targets) {
    const auto firstFilled = std::ranges::find_if_not(targets, &Alphas::empty);
    if (firstFilled == targets.end())
        return {};
    std::vector<Fade> fades;
    const auto graphics = CollectByKind(root);
    for (std::size_t kind = 0; kind < graphics.size(); ++kind) {
        for (std::size_t i = 0; i < graphics[kind].size(); ++i) {
            const float target = i < targets[kind].size() ? targets[kind][i] : firstFilled->front();
            fades.push_back({graphics[kind][i], graphics[kind][i]->color().a, target});
        }
    }
    return fades;
}

Routine QUIAnimTools::PlayUIAlpha(Ref<SceneMember> imgTxt, AlphasByKind targets, float time, EaseType easeType,
                                  ColorAction setColorAction) {
    const std::vector<Fade> fades = PlanFades(*imgTxt, targets);
    for (float elapsed = 0; !fades.empty() && elapsed <= time;) {
        co_await NextFrame{};
        elapsed += Time::deltaTime();
        const float factor = Ease(easeType, elapsed / time);
        for (const Fade& fade : fades) {
            if (!fade.graphic)
                continue;
            // Blends from the alpha noted at the start, so the steps do not build on each other.
            // The other channels are read afresh, so a tint made during the fade is kept.
            const Color color = fade.graphic->color().WithAlpha(Lerp(fade.from, fade.to, factor));
            fade.graphic->setColor(color);
            if (setColorAction)
                setColorAction(color, fade.graphic->rectTransform());
        }
    }
}

RoutineId QUIAnimTools::UIColor(Ref<SceneMember> imgTxt, Color color, float time, Action callback, EaseType easeType,
                                bool includeChild) {
    return StartRoutine(PlayUIColor(imgTxt, color, time, std::move(callback), easeType, includeChild));
}

// With no image or text to tint, the loop is skipped and the callback comes without waiting a
// frame.
Routine QUIAnimTools::PlayUIColor(Ref<SceneMember> imgTxt, Color color, float time, Action callback, EaseType easeType,
                                  bool includeChild) {
    const Graphics graphics = imgTxt ? Collect<Image, Text>(*imgTxt, includeChild) : Graphics();
    for (float elapsed = 0; !graphics.empty() && elapsed <= time;) {
        co_await NextFrame{};
        elapsed += Time::deltaTime();
        const float factor = Ease(easeType, elapsed / time);
        // Blends from the colour of the moment, so the steps build on each other: Line at
        // fractions 0.25 and 0.5 covers a quarter of the way, then half of the rest, 0.625 in all.
        for (const Ref<Graphic>& graphic : graphics) {
            if (graphic)
                graphic->setColor(Lerp(graphic->color(), color, factor));
        }
    }
    Paint(graphics, color);
    Call(callback);
}

void QUIAnimTools::SetImgTxtAlpha(Ref<SceneMember> imgTxt, float targetAlpha) {
    if (!imgTxt)
        return;
    for (const Ref<Graphic>& graphic : Collect<Image, RawImage, Text>(*imgTxt))
        graphic->setAlpha(targetAlpha);
}

void QUIAnimTools::SetImgTxtColor(Ref<SceneMember> imgTxt, Color targetColor, bool includeChild) {
    if (imgTxt)
        Paint(Collect<Image, Text>(*imgTxt, includeChild), targetColor);
}

void QUIAnimTools::SetImgTxtListColor(std::span<const Ref<Image>> imagesList, std::span<const Ref<Text>> textsList,
                                      Color targetColor) {
    Paint(imagesList, targetColor);
    Paint(textsList, targetColor);
}

// Passing the four lists to UIAlpha in this order brings the alphas back, as long as no graphic
// was added, removed or reordered in between.
void QUIAnimTools::GetImgTxtAlpha(const SceneMember& imgTxt, Alphas& imgAlpha, Alphas& txtAlpha, Alphas& rawAlpha,
                                  Alphas& tmptxtAlpha) {
    imgAlpha = AlphasOf<Image>(imgTxt);
    txtAlpha = AlphasOf<Text>(imgTxt);
    rawAlpha = AlphasOf<RawImage>(imgTxt);
    tmptxtAlpha = AlphasOf<MeshText>(imgTxt);
}

void QUIAnimTools::GetImgTxtOringinalColor(const SceneMember& imgTxt, Colors& img, Colors& txt, Colors& raw,
                                           Colors& tmptxt) {
    GetImgTxtOringinalColor(imgTxt, img, txt);
    raw = ColorsOf<RawImage>(imgTxt);
    tmptxt = ColorsOf<MeshText>(imgTxt);
}

void QUIAnimTools::GetImgTxtOringinalColor(const SceneMember& imgTxt, Colors& img, Colors& txt) {
    img = ColorsOf<Image>(imgTxt);
    txt = ColorsOf<Text>(imgTxt);
}

}  // namespace ember
