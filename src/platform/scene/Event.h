#pragma once

#include <functional>
#include <vector>

namespace ember {

class SceneMember;

using Action = std::function<void()>;

/// Logs the exception being handled as a fault, with the path of the object it came from.
void ReportFault(const SceneMember* where = nullptr) noexcept;

/// Runs the work; what it throws is a fault, and goes no further. False after a fault.
template <class F>
bool Guard(F&& work, const SceneMember* where = nullptr) {
    try {
        work();
        return true;
    } catch (...) {
        ReportFault(where);
        return false;
    }
}

/// Calls a callback that may be unset. It runs from a copy, so it may replace itself.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// A list of callbacks, called in the order added. A callback may change the list, or free it.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// Returns the id that Remove takes.
    int Add(Callback callback) {
        m_Entries.push_back({++m_LastId, std::move(callback)});
        return m_LastId;
    }
    void Remove(int id) {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { m_Entries.clear(); }
    bool empty() const { return m_Entries.empty(); }

    void Raise(Args... args) const {
        for (const Entry& entry : std::vector<Entry>(m_Entries)) {
            if (entry.callback)
                Guard([&] { entry.callback(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };

    std::vector<Entry> m_Entries;
    int m_LastId = 0;
};

}  // namespace ember
