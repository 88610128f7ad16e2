#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace ember {

class Outline;
class QTransformAnim;
class QUIAnimTools;
class Text;

/// Shows a gain for a moment. Gains that follow each other quickly add up, and leave together.
class NumShowToast : public Component {
public:
    Ref<Text> numText;
    float showTime = 1;  ///< It stands for the first half, and drifts away in the second.
    Curve scaleCurve = Curve::EaseInOut();
    Vec3 moveVec{0, 20, 0};
    std::string prex = "+ ";

    static void Describe(Fields<NumShowToast>& fields);

    void Show(int value);
    /// Lets the toast leave, unless another Show has come since the one with this number.
    void CheckEnd(int seq);

private:
    void OnStart() override;

    void FadeOut(int seq);
    void ShowOutline(bool show) const;

    Ref<Outline> m_TextOutline;
    Ref<QTransformAnim> m_TransformAnim;
    Ref<QUIAnimTools> m_UIAnimTools;
    Vec3 m_TextStartPos{0};
    bool m_InShowing = false;
    int m_CurValue = 0;
    int m_Seq = 0;
};

}  // namespace ember
