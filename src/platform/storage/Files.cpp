/*
 * Reads, replaces and sets aside whole files. Write puts the content in a temporary beside the
 * target and renames it into place, going through Take for each step, so that a failure of any of
 * them ends as one exception that Write catches, logs and turns into false. The shared state holds
 * the test hook and the set of failing files, both under one mutex. RemoveLeftovers recognises the
 * temporaries by the same naming rule that Write uses.
 */
#include "platform/storage/Files.h"

#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "platform/services/Parse.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

namespace ember::Files {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    std::function<bool(WriteStep)> shouldFail;
    std::set<fs::path> failing;  ///< Files whose last write failed, and was logged.
};

State& state() {
    // Never destroyed: stores are written from the destructors of other statics.
    static State& instance = *new State;
    return instance;
}

// Owns one open file and closes it on destruction, so an exception between the steps of Replace
// leaks nothing. Open expects that no file is held yet, as it overwrites the number.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Number >= 0)
            ::close(m_Number);
    }

    int number() const { return m_Number; }
    bool Open(const fs::path& path, int flags) {
        m_Number = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        return m_Number >= 0;
    }
    // The number is given up before the result is known, so the destructor does not close it a
    // second time. The result matters, because some file systems report a failed write only here.
    bool Close() { return ::close(std::exchange(m_Number, -1)) == 0; }

private:
    int m_Number = -1;
};

/// Takes one step of a write, and throws when it fails.
template <class Action>
void Take(WriteStep step, Action succeeds) {
    std::unique_lock lock(state().mutex);
    // Copied and called without the lock, so the hook may itself use the functions of this
    // namespace.
    const auto shouldFail = state().shouldFail;
    lock.unlock();
    if (shouldFail && shouldFail(step))
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    // The step must leave errno as its failing call set it, because the reason in the log comes
    // from here.
    if (!succeeds())
        throw std::system_error(errno, std::generic_category());
}

// A single call may write less than it was asked to, so the rest is offered again until none is
// left.
bool WriteAll(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// A rename survives a power cut only once its folder is synced. Some file systems have no such call.
bool SyncFolder(const fs::path& folder) {
    Descriptor entries;
    return entries.Open(folder, O_RDONLY | O_DIRECTORY) && (::fsync(entries.number()) == 0 || errno == EINVAL);
}

// The order is what keeps the file whole. The content is synced before the rename, or a power cut
// could leave the new name on missing data, and the folder is synced last, to make the rename
// itself last.
void Replace(const fs::path& file, const fs::path& temporary, std::string_view content) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    Descriptor out;
    // create_directories answers false when the folder is already there, hence the second check.
    // Its own exception derives from std::system_error, so Write catches that too.
    Take(WriteStep::MakeFolder, [&] { return fs::create_directories(folder) || fs::is_directory(folder); });
    // O_TRUNC clears what an earlier write may have left under this name, and O_NOFOLLOW refuses a
    // symbolic link in its place.
    Take(WriteStep::Create, [&] { return out.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW); });
    Take(WriteStep::Write, [&] { return WriteAll(out, content); });
    Take(WriteStep::Sync, [&] { return ::fsync(out.number()) == 0; });
    Take(WriteStep::Close, [&] { return out.Close(); });
    Take(WriteStep::Rename, [&] { return ::rename(temporary.c_str(), file.c_str()) == 0; });
    Take(WriteStep::SyncFolder, [&] { return SyncFolder(folder); });
}

/// Whether this is news.
bool MarkFailing(const fs::path& file, bool failing) {
    const std::lock_guard lock(state().mutex);
    // True only when the state changes: on the first failure of a file, or on its first success
    // after one.
    return failing ? state().failing.insert(file).second : state().failing.erase(file) > 0;
}

fs::path TemporaryOf(const fs::path& file, pid_t thread) {
    return Format("{}.{}.tmp", file.string(), thread);
}

/// Whether this is a temporary of that file, and its writer is gone.
bool IsLeftover(const fs::path& candidate, const fs::path& file) {
    // For "save.json.4242.tmp" the stem is "save.json.4242" and its extension ".4242", which gives
    // 4242.
    const std::string number = candidate.stem().extension().string();
    const pid_t thread = number.empty() ? 0 : ParseNumber<pid_t>(number.substr(1)).value_or(0);
    // Zero stands for no number, and must not reach kill, where it means the whole process group.
    // Building the name again rules out temporaries of other files. Signal 0 only tests for
    // existence, and an error other than ESRCH, such as a lack of permission, means that the
    // writer still lives.
    return thread > 0 && candidate == TemporaryOf(file, thread) && ::kill(thread, 0) != 0 && errno == ESRCH;
}

fs::path FreeAsidePath(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; Exists(aside); ++number)
        aside = Format("{}.damaged-{}", file.string(), number);
    return aside;
}

}  // namespace

bool Exists(const fs::path& file) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::string> Read(const fs::path& file) {
    Descriptor in;
    struct stat status {};
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    if (!in.Open(file, O_RDONLY | O_NONBLOCK) || ::fstat(in.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string content;
    char buffer[1 << 14];
    // Zero is the end of the file, while an error is negative and so enters the loop. An empty
    // file gives an empty text, not nothing.
    while (const ssize_t count = ::read(in.number(), buffer, sizeof buffer)) {
        if (count > 0)
            content.append(buffer, count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

bool Write(const fs::path& file, std::string_view content) {
    // Named after the thread, so that two writers, even of two running games, never share one.
    const fs::path temporary = TemporaryOf(file, ::gettid());
    // When the last step, SyncFolder, fails, the rename is already done: the temporary is gone,
    // and the file holds the new content although the answer is false.
    try {
        Replace(file, temporary, content);
    } catch (const std::system_error& failure) {
        ::unlink(temporary.c_str());
        if (MarkFailing(file, true))
            Log::Warning(Format("Cannot save {}: {}", file.string(), failure.code().message()));
        return false;
    }
    MarkFailing(file, false);
    return true;
}

void RemoveLeftovers(const fs::path& file) {
    std::error_code error;
    // A folder that cannot be listed gives the end iterator at once, and an error on the way ends
    // the loop.
    for (fs::directory_iterator entry(file.parent_path(), error), end; entry != end; entry.increment(error)) {
        if (IsLeftover(entry->path(), file))
            ::unlink(entry->path().c_str());
    }
}

std::optional<fs::path> KeepAside(const fs::path& file) {
    const fs::path aside = FreeAsidePath(file);
    return ::rename(file.c_str(), aside.c_str()) == 0 ? std::optional(aside) : std::nullopt;
}

std::optional<fs::path> CopyAside(const fs::path& file) {
    const fs::path aside = FreeAsidePath(file);
    const std::optional<std::string> content = Read(file);
    // Going through Write means that the copy, too, appears under its name complete or not at all.
    return content && Write(aside, *content) ? std::optional(aside) : std::nullopt;
}

void SetFailure(std::function<bool(WriteStep)> shouldFail) {
    const std::lock_guard lock(state().mutex);
    state().shouldFail = std::move(shouldFail);
}

}  // namespace ember::Files
