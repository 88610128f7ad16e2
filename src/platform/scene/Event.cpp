/*
 * Turns the exception being handled into a line in the log.
 */
#include "platform/scene/Event.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"

namespace ember {

void ReportFault(const SceneMember* where) noexcept {
    std::string text;
    try {
        // Throwing again reveals the type. This needs a catch block around the call, for without
        // an exception in flight it ends the program.
        throw;
    } catch (const std::exception& error) {
        text = error.what();
    } catch (...) {
        text = "an exception of an unknown type";
    }
    if (where)
        text += Format(" (in {} of {})", TypeName(typeid(*where)), where->object().path());
    Log::Fault(text);
}

}  // namespace ember
