#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// The ears, usually on the camera. The one activated last hears; with none, every sound is flat.
class AudioListener : public Component {
public:
    static Ref<AudioListener> current();

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace ember
