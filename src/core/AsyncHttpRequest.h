#pragma once

#include "core/HttpRequestForm.h"
#include "platform/services/Http.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ember {

/// One HTTP request, which completes exactly once: with the response, a failure or its time-out.
/// Once started it carries on by itself, so the object may be a local variable.
class AsyncHttpRequest {
public:
    /// Throws std::invalid_argument unless the address is http or https.
    explicit AsyncHttpRequest(std::string url);

    /// Set it before starting. It runs on a worker thread: hand over to MainThreadDispatcher, and copy what is needed.
    std::function<void(const AsyncHttpRequest&)> onResponse;

    void GET();
    void POST();
    /// Throws std::invalid_argument when there is no content.
    void POST(const std::optional<std::string>& content);
    void POSTForm(const HttpRequestForm& o);

    /// Before starting. Throws std::invalid_argument, and adds none, when a header holds a line break.
    void AddHeaders(const HttpRequestForm& o);
    static std::string CombineQueryUrl(const std::string& url, const HttpRequestForm& queryParamas);

    /// Milliseconds.
    int Timeout() const { return m_Timeout; }
    /// Throws std::invalid_argument unless it is positive.
    void setTimeout(int timeout);

    const Http::Request& webRequest() const { return m_WebRequest; }
    /// Empty on success.
    std::string error() const;
    std::string response() const;

private:
    struct Progress;

    void Start(const char* method);
    void OnGetResponse(int operation, Http::Response answer) const;
    void OnExTimeout() const;
    void Finish(std::string error, std::string response = {}) const;

    Http::Request m_WebRequest;
    std::string m_PostContent;
    int m_Timeout = 10'000;
    std::shared_ptr<Progress> m_Progress;  ///< Shared with the copies that the timer and the client hold.
};

}  // namespace ember
