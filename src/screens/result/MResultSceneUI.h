#pragma once

#include "screens/result/ResultSceneUI.h"

namespace ember {

class TapTimingView;
class WinObj;

/// This game's result panel. A win shows the progress toward the next bolt, and then the tap-timing bar.
class MResultSceneUI : public ResultSceneUI {
public:
    Ref<SceneObject> fx;
    std::vector<Ref<SceneObject>> delayShowObjs;
    Ref<SceneObject> editorFailObj;
    Ref<WinObj> winObj;
    Ref<TapTimingView> tapTimingView;

    static void Describe(Fields<MResultSceneUI>& fields);

    void Init(const PersonalResultPanelData& data) override;
    /// Multiplies the level's coins, for a video.
    void OnMulti(int multi);

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowDelayedObjs(bool show) const;
    void ShowTapTiming();
};

}  // namespace ember
