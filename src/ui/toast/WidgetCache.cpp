/*
 * Registers the cache component, whose logic lies in the header's templates.
 */
#include "ui/toast/WidgetCache.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(WidgetCache);
}  // namespace ember
