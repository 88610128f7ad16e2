#include "ui/toast/WidgetCache.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(WidgetCache);
REGISTER_COMPONENT(BattleWidgetInfoController);

WidgetCache& BattleWidgetInfoController::widgetCache() {
    if (!m_WidgetCache)
        m_WidgetCache = GetOrAdd<WidgetCache>();
    return *m_WidgetCache;
}

}  // namespace ember
