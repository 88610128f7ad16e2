#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// Shows the end of the game's log in the text beside it, for the scripts whose only answer is a log line.
class LogView : public Component {
    void OnFrame() override;
};

}  // namespace ember
