#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Button;
class MeshText;

/// An arrow that swings over a bar of multipliers until it is stopped: 2 at the ends, one more in each zone inward.
class TapTimingView : public Component {
public:
    Ref<SceneObject> DefaultButtonDock;
    Ref<SceneObject> TapTimingButtonDock;
    Ref<SceneObject> nextBtn;
    Ref<SceneObject> loseItBtn;
    Ref<Button> ClaimButton;
    Ref<Transform> Arrow;
    float MinPos = 0;  ///< The arrow's local x at the bar's left end.
    float MaxPos = 0;
    int Steps = 0;  ///< Zones in each half of the bar.
    Ref<MeshText> Text;
    Ref<MeshText> defaultMultiText;

    static void Describe(Fields<TapTimingView>& fields);

    bool IsRewardedVideoAvailable() const { return true; }

    void Show(int defauleMulti, std::function<void(int multi)> onClick);
    /// The claim: stops the arrow for good, and reports what it points at.
    void Stop();
    int GetMultiply();

private:
    void OnFrame() override;

    void Swing();

    float _pos = 0.5f;  ///< 0 to 1 along the bar.
    bool _reverse = false;
    bool _stop = false;
    std::function<void(int)> _callback;
};

}  // namespace ember
