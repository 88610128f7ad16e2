#pragma once

#include "platform/scene/Component.h"

namespace ember {

class ToastTips;
class WidgetCache;

/// Shows one toast at a time. A toast of a higher priority holds the screen against those of a lower one.
class BattleTipsCtrl : public Component {
public:
    Ref<SceneObject> battleTipsPref;  ///< Carries a ToastTips.

    static void Describe(Fields<BattleTipsCtrl>& fields);

    WidgetCache& widgetCache();

    /// Empty when it is refused. A toast that is showing under this id keeps its text and its priority.
    Ref<ToastTips> ShowTips(const std::string& tipsId, int priority, std::string content);
    void HideTips(const std::string& tipsId);

private:
    void OnStart() override;

    Ref<ToastTips> Showing(const std::string& tipsId);

    Ref<WidgetCache> m_WidgetCache;
};

}  // namespace ember
