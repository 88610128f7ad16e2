/*
 * Fetches the WidgetCache on first use and keeps it for the templates in the header.
 */
#include "ui/toast/BattleWidgetInfoController.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(BattleWidgetInfoController);

WidgetCache& BattleWidgetInfoController::widgetCache() {
    if (!m_WidgetCache)
        m_WidgetCache = GetOrAdd<WidgetCache>();
    return *m_WidgetCache;
}

}  // namespace ember
