/*
 * Queues actions under a lock and runs them in posting order once per frame.
 */
#include "core/MainThreadDispatcher.h"

#include "core/Persistent.h"
#include "platform/content/Fields.h"

namespace ember {
namespace {

// Taken during static initialisation, so that must happen on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

REGISTER_COMPONENT(MainThreadDispatcher);

MainThreadDispatcher::~MainThreadDispatcher() {
    m_Lock.DoAction([this] {
        if (m_Receiver == this)
            m_Receiver = nullptr;
    });
}

void MainThreadDispatcher::Init() {
    if (_instance)
        return;
    _instance = MakePersistent<MainThreadDispatcher>("MainThreadDispatcher");
    m_Lock.DoAction([] { m_Receiver = _instance.get(); });
}

void MainThreadDispatcher::PostAction(Action action) {
    // Only the main thread may create the dispatcher; a worker uses whatever receiver exists.
    if (std::this_thread::get_id() == kMainThread)
        Init();
    m_Lock.DoAction([&] {
        if (m_Receiver && action)
            m_Receiver->actionList.push_back(std::move(action));
    });
}

void MainThreadDispatcher::AddAction(Action action) {
    if (action)
        m_Lock.DoAction([&] { actionList.push_back(std::move(action)); });
}

void MainThreadDispatcher::OnFrame() {
    // Running happens outside the lock, so an action may post again; its post lands in actionList
    // and waits for the next frame.
    m_Lock.DoAction([this] { runList.swap(actionList); });
    for (const Action& action : runList)
        Guard(action, this);
    runList.clear();
}

}  // namespace ember
