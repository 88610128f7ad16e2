/*
 * Keeps the preferences as one JSON object in memory and has a background thread write the whole
 * of it to disk. Setters change the memory under a lock and wake the writer, which waits a moment
 * and then saves a snapshot. A read that cannot use what a key holds records that key, and a later
 * change to it makes the next save copy the file first. Nothing reaches a file before Open, and
 * Close writes what is left.
 */
#include "platform/storage/Prefs.h"

#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace ember::Prefs {
namespace {

namespace fs = std::filesystem;

/// How long the writer lets changes gather, so that a value that changes every frame costs few writes.
constexpr std::chrono::milliseconds kGatherTime{400};

Json Load(const fs::path& file) {
    Files::RemoveLeftovers(file);
    if (!Files::Exists(file))
        return Json::Object();
    const auto text = Files::Read(file);
    if (auto values = text ? Json::Parse(*text) : std::nullopt; values && values->isObject())
        return std::move(*values);

    const auto aside = Files::KeepAside(file);
    Log::Warning(Format("{} cannot be read, so the game starts from default preferences{}", file.string(),
                        aside ? Format("; it is kept as {}", aside->filename().string()) : ""));
    return Json::Object();
}

class Store {
public:
    ~Store() { Close(); }

    void Open(const fs::path& file) {
        Close();
        Restart(file, Load(file));
        // Started only after Restart has cleared m_Closing, or the thread would end at once.
        m_Writer = std::thread([this] { WriteUntilClosed(); });
    }

    void Close() {
        if (m_Writer.joinable()) {
            std::unique_lock lock(m_Mutex);
            // Set under the lock, or the writer could miss it between testing the flag and falling
            // asleep, and the join would never end.
            m_Closing = true;
            lock.unlock();
            m_Wake.notify_one();
            m_Writer.join();
        }
        // The writer stops without a last save, so what it left unwritten goes to disk here.
        Save();
        Restart({}, Json::Object());
    }

    Json Get(std::string_view key) {
        const std::lock_guard lock(m_Mutex);
        return m_Values[key];
    }

    /// `understand` gives the value, and whether that is all that the key holds.
    template <class F>
    auto Read(std::string_view key, F understand) {
        // The lock spans the whole call, since `stored` refers into the values and a Set may move
        // them.
        const std::lock_guard lock(m_Mutex);
        const Json& stored = m_Values[key];
        const auto [value, whole] = understand(stored);
        if (!whole && !stored.isNull())
            m_Unreadable.emplace(key);
        return value;
    }

    /// Null removes the key.
    void Set(std::string_view key, Json value) {
        const std::lock_guard lock(m_Mutex);
        if (m_Values[key] == value)
            return;
        m_MustCopy |= m_Unreadable.contains(key);
        if (value.isNull())
            m_Values.Remove(key);
        else
            m_Values.Set(key, std::move(value));
        // Only the first change since the last save wakes the writer; later ones are gathered into
        // the same snapshot.
        if (!std::exchange(m_Dirty, true))
            m_Wake.notify_one();
    }

    bool Save() {
        const std::lock_guard saving(m_SaveMutex);
        std::unique_lock lock(m_Mutex);
        // Without a file the changes stay in memory, and that counts as success.
        if (!std::exchange(m_Dirty, false) || m_File.empty())
            return true;
        const Json snapshot = m_Values;
        const bool mustCopy = m_MustCopy;
        lock.unlock();
        // Must come before the write, which replaces the values that could not be read.
        if (mustCopy && !m_Copied)
            CopyAside();
        if (Files::Write(m_File, snapshot.Dump()))
            return true;
        lock.lock();
        // Marks the changes as unsaved again, so that the writer retries after another gather
        // time.
        m_Dirty = true;
        m_Wake.notify_one();
        return false;
    }

private:
    void Restart(const fs::path& file, Json values) {
        const std::scoped_lock lock(m_SaveMutex, m_Mutex);
        m_File = file;
        m_Values = std::move(values);
        m_Unreadable.clear();
        m_Dirty = m_Closing = m_MustCopy = m_Copied = false;
    }

    void CopyAside() {
        const auto aside = Files::CopyAside(m_File);
        m_Copied = aside.has_value();
        if (aside)
            Log::Warning(Format("Some preferences could not be read; they are kept in {}", aside->string()));
    }

    void WriteUntilClosed() {
        while (WaitForChanges())
            Save();
    }

    bool WaitForChanges() {
        std::unique_lock lock(m_Mutex);
        m_Wake.wait(lock, [this] { return m_Dirty || m_Closing; });
        // True once the time has run out, false as soon as the store closes. Changes made
        // meanwhile do not lengthen the wait, so a value that changes in every frame is still
        // saved.
        return !m_Wake.wait_for(lock, kGatherTime, [this] { return m_Closing; });
    }

    std::mutex m_SaveMutex;  ///< Held from snapshot to rename, so that an older snapshot never lands last.
    fs::path m_File;
    bool m_Copied = false;  ///< One copy holds every value that was unreadable at the launch.

    std::mutex m_Mutex;  ///< Guards what follows. Never held while the disk is waited for.
    std::condition_variable m_Wake;
    Json m_Values = Json::Object();
    std::set<std::string, std::less<>> m_Unreadable;
    bool m_MustCopy = false;
    bool m_Dirty = false;
    bool m_Closing = false;

    std::thread m_Writer;
};

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    // The two fallbacks differ, so the results agree only when the stored value really is an int:
    // 7 gives 7 and 7, a text gives 0 and 1.
    return store().Read(
        key, [&](const Json& stored) { return std::pair(stored.AsInt(fallback), stored.AsInt(0) == stored.AsInt(1)); });
}
int GetCount(std::string_view key, int most) {
    return store().Read(key, [&](const Json& stored) {
        const int count = std::clamp(stored.AsInt(), 0, most);
        // A clamped count is never -1, so a text is recorded as unreadable. So is a number that
        // was cut: 12 with a `most` of 10 reads as 10, which is not 12.
        return std::pair(count, count == stored.AsInt(-1));
    });
}
float GetFloat(std::string_view key, float fallback) {
    return store().Read(key,
                        [&](const Json& stored) { return std::pair(stored.AsFloat(fallback), stored.isNumber()); });
}
std::string GetString(std::string_view key, std::string_view fallback) {
    return store().Read(key,
                        [&](const Json& stored) { return std::pair(stored.AsString(fallback), stored.isString()); });
}
Json Get(std::string_view key) {
    return store().Get(key);
}

void SetInt(std::string_view key, int value) {
    store().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    store().Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    store().Set(key, value);
}

bool HasKey(std::string_view key) {
    return !Get(key).isNull();
}
void DeleteKey(std::string_view key) {
    store().Set(key, Json());
}

bool Save() {
    return store().Save();
}
void Open(const fs::path& folder) {
    store().Open(folder / "prefs.json");
}
void Close() {
    store().Close();
}

}  // namespace ember::Prefs
