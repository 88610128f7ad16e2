#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// Shows a message while neither of two web sites answers. It sends nothing unless both addresses are set.
class NoNetCheck : public Component {
public:
    Ref<SceneObject> noNetMsg;

    static void Describe(Fields<NoNetCheck>& fields);
    /// Offline, as far as the last probes tell.
    static bool net_disconnect();

private:
    void OnStart() override;
    void OnFrame() override;

    void Probe();
    void OnAnswer(const std::string& error, const std::string& host);
    void SetOffline(bool offline);

    bool m_UseSecondSite = false;
    bool m_FirstCheck = true;
    bool m_ReadyForCheck = true;  ///< No probe is on its way.
    float m_LastCheckTime = 0;
};

}  // namespace ember
