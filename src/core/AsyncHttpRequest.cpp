/*
 * Runs a web request in the background and reports its end through onResponse. GET and the POST
 * variants lead to Start, which queues the time-out and hands the request to the HTTP client. Both
 * callbacks hold a copy of the object, and the copies share one Progress; answer and time-out race
 * to Finish, where the first to arrive sets the outcome. Headers, time-out and onResponse must be
 * set before the start, since the copies take them as they are then.
 */
#include "core/AsyncHttpRequest.h"

#include "core/DelayDoAction.h"
#include "core/GameDebug.h"
#include "platform/services/Unicode.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace ember {
namespace {

// Start counts up before it uses the number, so the first request is 1 and 0 stays free.
constexpr int kNoOperation = 0;

// The failure goes to the log only; the caller hears of it when the time-out that Start has queued
// completes the request.
template <class Work>
void LogFailureOf(std::string_view method, Work start) {
    try {
        start();
    } catch (const std::exception& failure) {
        GameDebug::LogError(Format("web request {0} error: {1}", method, failure.what()));
    }
}

}  // namespace

struct AsyncHttpRequest::Progress {
    std::atomic<int> m_IAsyncResult = kNoOperation;  ///< Numbers the start whose answer is awaited.
    std::atomic<Http::TransferId> m_Transfer = 0;

    std::mutex m_Mutex;  ///< Guards what follows.
    // Nothing sets it back, so one object reports one outcome, however often it is started.
    bool m_Finished = false;
    std::string m_Error;
    std::string m_Response;
};

AsyncHttpRequest::AsyncHttpRequest(std::string url)
    : m_WebRequest{std::move(url)}, m_Progress(std::make_shared<Progress>()) {
    if (!Http::IsValidUrl(m_WebRequest.url))
        throw std::invalid_argument("Invalid web address: " + m_WebRequest.url);
}

void AsyncHttpRequest::GET() {
    LogFailureOf("GET", [&] { Start("GET"); });
}

// Called directly, this overload lets exceptions from Start through to the caller instead of
// logging them.
void AsyncHttpRequest::POST() {
    Start("POST");
}

void AsyncHttpRequest::POST(const std::optional<std::string>& content) {
    if (!content)
        throw std::invalid_argument("content can not be null");
    m_PostContent = *content;
    LogFailureOf("POST", [&] { Start("POST"); });
}

void AsyncHttpRequest::POSTForm(const HttpRequestForm& o) {
    LogFailureOf("POSTForm", [&] { o.empty() ? POST() : POST(HttpRequestForm::GetString(o)); });
}

void AsyncHttpRequest::AddHeaders(const HttpRequestForm& o) {
    // All headers are checked before the first is added, so a throw leaves the request unchanged.
    for (const auto& [name, value] : o) {
        if (!Http::IsValidHeader(name, value))
            throw std::invalid_argument("Invalid HTTP header: " + Http::Escape(name));
    }
    for (const auto& [name, value] : o)
        m_WebRequest.headers.emplace_back(name, value);
}

std::string AsyncHttpRequest::CombineQueryUrl(const std::string& url, const HttpRequestForm& queryParamas) {
    // Without parameters the address stays as it is, with no trailing "?".
    return queryParamas.empty() ? url : url + "?" + HttpRequestForm::GetString(queryParamas);
}

void AsyncHttpRequest::setTimeout(int timeout) {
    if (timeout <= 0)
        throw std::invalid_argument(Format("timeout {0} <= 0", timeout));
    m_Timeout = timeout;
}

std::string AsyncHttpRequest::error() const {
    const std::lock_guard lock(m_Progress->m_Mutex);
    return m_Progress->m_Error;
}

std::string AsyncHttpRequest::response() const {
    const std::lock_guard lock(m_Progress->m_Mutex);
    return m_Progress->m_Response;
}

void AsyncHttpRequest::Start(const char* method) {
    m_WebRequest.method = method;
    // Moves the content out, so that a later start without content does not send it again.
    m_WebRequest.body = std::exchange(m_PostContent, {});
    // A later start raises the number, which marks answers to earlier ones as stale.
    const int operation = ++m_Progress->m_IAsyncResult;
    // The time-out comes first: it still completes a request that fails to start.
    DelayDoAction::Instance().Add([self = *this] { self.OnExTimeout(); }, m_Timeout);
    m_Progress->m_Transfer = Http::Send(m_WebRequest, [self = *this, operation](Http::Response answer) {
        self.OnGetResponse(operation, std::move(answer));
    });
}

void AsyncHttpRequest::OnGetResponse(int operation, Http::Response answer) const {
    // Read once, because the time-out may reset the number on another thread between the two
    // comparisons.
    const int current = m_Progress->m_IAsyncResult;
    if (current == kNoOperation)
        return;
    if (current != operation)
        GameDebug::LogError(answer.bodySent ? "OnGetResponse IAsyncResult not equal"
                                            : "OnGetRequestStream IAsyncResult not equal");
    else if (answer.error.empty())
        Finish("", Unicode::DecodeText(answer.body));
    else if (answer.bodySent)
        Finish(Format("{0} url: {1}", answer.error, m_WebRequest.url));
    else
        Finish(answer.error);
}

void AsyncHttpRequest::OnExTimeout() const {
    // Reset before the cancel, so that an answer arriving from now on is dropped without a log
    // entry. The time-out also fires after a normal answer; Finish then changes nothing.
    m_Progress->m_IAsyncResult = kNoOperation;
    Http::Cancel(m_Progress->m_Transfer);
    Finish("504 Gateway Timeout");
}

void AsyncHttpRequest::Finish(std::string error, std::string response) const {
    std::unique_lock lock(m_Progress->m_Mutex);
    if (std::exchange(m_Progress->m_Finished, true))
        return;
    m_Progress->m_Error = std::move(error);
    m_Progress->m_Response = std::move(response);
    // The callback runs unlocked, because error() and response() take the same mutex, and a thread
    // must not lock a std::mutex twice.
    lock.unlock();
    if (onResponse)
        onResponse(*this);
}

}  // namespace ember
