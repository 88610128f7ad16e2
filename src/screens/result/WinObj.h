#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Image;
struct PersonalResultPanelData;
class Slider;
class Text;

/// Shows how much nearer a win has brought the next bolt.
class WinObj : public Component {
public:
    struct UnlockData {
        int skinId = 0;  ///< The next bolt; 0 when every bolt has been reached.
        float progress = 0;
    };

    Ref<Image> iconBg;
    Ref<Image> icon;  ///< Fills up over iconBg.
    Ref<SceneObject> unlockIconObj;
    Ref<SceneObject> coinObj;
    Ref<Slider> progress;
    Ref<Text> progesssText;

    static void Describe(Fields<WinObj>& fields);

    static UnlockData GetSkinUnlockData(int level);
    /// Calls back when the bar has filled. For a loss it does nothing, and never calls back.
    void Init(const PersonalResultPanelData& data, Action onEnd);
    Routine IEUnlockAnim(float from, float to, float time);

private:
    void ShowProgress(float value) const;
};

}  // namespace ember
