#pragma once

#include "platform/scene/Component.h"

namespace ember {

class MeshText;
class Player;

/// The label and the trigger of a pad that takes melt. The amount paid lives in a preference.
class WidgetInfo : public Component {
public:
    using TouchHandler = std::function<void(Collider& other)>;

    Ref<MeshText> numText;
    Ref<MeshText> titleText;
    std::string title;
    TouchHandler onTriggerEnter;
    std::string valueKey = "GiantBaseValue";

    static void Describe(Fields<WidgetInfo>& fields);

    void Init(std::string key, int max, TouchHandler onEnter);
    int maxValue() const { return m_MaxValue; }
    int curValue() const;
    /// Neither clamped nor shown.
    void setCurValue(int value);
    bool full() const { return curValue() >= m_MaxValue; }

    /// Stores at once, up to the maximum; the label follows by one a frame.
    void Add(int addValue);
    void Show(int cur) { Show(cur, m_MaxValue); }
    void Show(int cur, int max);
    Routine IEUpdateValue(int from, int to);

private:
    void OnFrame() override;
    void OnTouchBegin(Collider& other) override;

    int m_MaxValue = 0;
};

/// "6/20", and a second line from the maximum on.
std::string FillText(int cur, int max);

/// The player who may pour into a pad now: one with melt, whose cart this is, 2 s or more after the pad's last pour.
/// When there is one, `lastPourTime` becomes the present.
Ref<Player> AcceptPour(const Collider& collider, float& lastPourTime);

}  // namespace ember
