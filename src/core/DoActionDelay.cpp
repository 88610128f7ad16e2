/*
 * Keeps delayed actions in a list that is scanned each frame, and runs and removes those whose
 * delay has passed. DelayAction reaches that list through a shared instance made on first use.
 */
#include "core/DoActionDelay.h"

#include "core/Persistent.h"
#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(DoActionDelay);

DoActionDelay& DoActionDelay::instance() {
    if (!m_Instance)
        m_Instance = MakePersistent<DoActionDelay>("DelayAction");
    return *m_Instance;
}

void DoActionDelay::DelayAction(float time, Action _action) {
    instance().DelayDoAction(time, std::move(_action));
}

void DoActionDelay::DelayDoAction(float time, Action _action) {
    m_DelayActions.push_back({Time::realTime(), time, std::move(_action)});
}

void DoActionDelay::CheckDelayAction() {
    for (std::size_t index = 0; index < m_DelayActions.size() && !destroyed();) {
        DelayActionStruct& entry = m_DelayActions[index];
        if (entry.duration <= Time::realTime() - entry.beginTime) {
            // Moved out and erased before it runs, because the action may add entries and
            // reallocate the list. The index stays, as the next entry has slid into this place.
            const Action action = std::move(entry.action);
            m_DelayActions.erase(m_DelayActions.begin() + index);
            if (action)
                Guard(action, this);
        } else {
            ++index;
        }
    }
}

}  // namespace ember
