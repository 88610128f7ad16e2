#pragma once

#include "platform/scene/Component.h"

namespace ember {

class MBattleController;
class Slider;
class Text;

/// The bar that shows how much of the track has been run. On a track with no level end it stays empty.
class LevelProgress : public Component {
public:
    Ref<Slider> levelProgress;
    Ref<Text> curLevelText;
    Ref<Text> nextLevelText;

    static void Describe(Fields<LevelProgress>& fields);

    /// The first call that finds one sets the bar up.
    Ref<ember::MBattleController> MBattleController();
    void Init(const ember::MBattleController& controller);

private:
    void OnFrame() override;

    Ref<ember::MBattleController> mBattleController;
    float levelEndPosz = 0;  ///< The bar is full here.
};

}  // namespace ember
