/*
 * Probes a first web address and, if that fails, a second, and keeps the result as a flag that
 * net_disconnect reads. An answer arrives on a worker, is posted to the main thread, and there
 * sets the flag and the message. OnFrame sends further probes only while the flag says offline,
 * one at a time.
 */
#include "shell/NoNetCheck.h"

#include "core/AsyncHttpRequest.h"
#include "core/GameDebug.h"
#include "core/MainThreadDispatcher.h"
#include "platform/content/Fields.h"
#include "platform/content/Settings.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

constexpr float kRetryTime = 2;

// Kept in the World rather than in the component, so that the static net_disconnect needs no
// instance.
struct Connectivity {
    bool offline = false;
};

const std::string& Site(bool second) {
    return Settings::Text(second ? "probes.second" : "probes.first");
}

}  // namespace

void NoNetCheck::Describe(Fields<NoNetCheck>& fields) {
    fields.Require("noNetMsg", &NoNetCheck::noNetMsg);
}
REGISTER_COMPONENT(NoNetCheck);

bool NoNetCheck::net_disconnect() {
    return World::Use<Connectivity>().offline;
}

void NoNetCheck::OnStart() {
    noNetMsg->SetActive(false);
    if (!Http::IsValidUrl(Site(false)) || !Http::IsValidUrl(Site(true)))
        return;
    MainThreadDispatcher::Init();
    Probe();
}

void NoNetCheck::OnFrame() {
    if (net_disconnect() && m_ReadyForCheck && Time::time() - m_LastCheckTime > kRetryTime)
        Probe();
}

void NoNetCheck::Probe() {
    m_ReadyForCheck = false;
    AsyncHttpRequest request(Site(m_UseSecondSite));
    // The worker only copies the bound callback; its owner is tested on the main thread.
    request.onResponse = [answer = Bind(&NoNetCheck::OnAnswer)](const AsyncHttpRequest& done) {
        MainThreadDispatcher::PostAction(
            [answer, error = done.error(), host = done.webRequest().host()] { answer(error, host); });
    };
    request.GET();
}

void NoNetCheck::OnAnswer(const std::string& error, const std::string& host) {
    m_ReadyForCheck = true;
    m_LastCheckTime = Time::time();
    if (error.empty()) {
        SetOffline(false);
        m_UseSecondSite = false;
        return;
    }
    GameDebug::LogError(Format("network error:{0}  {1}", error, host));
    // With both sites down, the first failure sets m_UseSecondSite and probes again at once; the
    // second finds it set and goes offline. Retries then stay on the second site until an answer
    // without an error resets it.
    if (std::exchange(m_UseSecondSite, true))
        SetOffline(true);
    else if (std::exchange(m_FirstCheck, false))
        Probe();
}

void NoNetCheck::SetOffline(bool offline) {
    World::Use<Connectivity>().offline = offline;
    noNetMsg->SetActive(offline);
}

}  // namespace ember
