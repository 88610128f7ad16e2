/*
 * Sends every log line to a file of bounded size and then to either a listener or standard error.
 * The level functions all pass through Write, which formats the line, takes the mutex of the one
 * shared state and picks the outputs. That mutex guards the file, the verbose flag and the
 * listener. The fault count is atomic instead, so it can be read without waiting for a writer.
 */
#include "platform/services/Log.h"

#include "platform/services/Format.h"
#include "platform/storage/LineFile.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace ember::Log {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

struct State {
    std::mutex mutex;
    LineFile file{kMaxFileBytes};
    bool verbose = false;
    std::function<void(Level, std::string_view)> listener;
    std::atomic<int> faults = 0;
};

State& state() {
    // Never destroyed: the destructors of other statics may still log.
    static State& instance = *new State;
    return instance;
}

std::string_view NameOf(Level level) {
    constexpr std::string_view kNames[] = {"info", "warning", "error", "fault"};
    // Indexed by the value of Level, so the names must stay in the order of the enum.
    return kNames[static_cast<int>(level)];
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%F %T", &local)};
}

void Write(Level level, std::string_view text) {
    State& log = state();
    const std::string line = Format("{}: {}", NameOf(level), text);
    std::unique_lock lock(log.mutex);
    if (log.file.isOpen() && !log.file.Append(Format("{} {}", Timestamp(), line))) {
        // Written directly, since Warning would lock the mutex that is already held here. Closing
        // the file then keeps this message from repeating with each later line.
        std::fputs("warning: the log file cannot be written, and is given up\n", stderr);
        log.file.Close();
    }
    // A copy, so SetListener may replace the function while this one still runs.
    if (const auto listener = log.listener) {
        lock.unlock();  // A listener may log.
        listener(level, text);
    } else if (log.verbose || level == Level::Warning || level == Level::Fault) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void Info(std::string_view text) {
    Write(Level::Info, text);
}
void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
void Error(std::string_view text) {
    Write(Level::Error, text);
}

void Fault(std::string_view text) {
    // Counted first, so a listener that asks for faultCount finds this fault included.
    ++state().faults;
    Write(Level::Fault, text);
}

int faultCount() {
    return state().faults;
}

void SetFile(const std::filesystem::path& file) {
    std::unique_lock lock(state().mutex);
    state().file.Close();
    if (file.empty() || state().file.Open(file))
        return;
    // Warning takes the same mutex, which is not recursive: calling it with the lock held would
    // deadlock.
    lock.unlock();
    Warning(Format("Cannot write the log to {}", file.string()));
}

void SetVerbose(bool verbose) {
    const std::lock_guard lock(state().mutex);
    state().verbose = verbose;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(state().mutex);
    state().listener = std::move(listener);
}

}  // namespace ember::Log
