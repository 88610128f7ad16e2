/*
 * Sends web requests with curl on one background thread. Send checks a request and queues it in
 * the Client; the thread's Run loop takes the queue, starts each Transfer on the shared multi
 * handle and calls its onDone when it ends. Cancel and Shutdown likewise leave a note under the
 * mutex and wake the thread. Completions run on that thread, so Fetch, which blocks until its own
 * completion, must not be called from one. Transfers still unfinished at Shutdown are dropped
 * without a completion.
 */
#include "platform/services/Http.h"

#include "platform/services/Format.h"
#include "platform/services/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace ember::Http {
namespace {

constexpr std::size_t kMaxBodyBytes = 16 << 20;
constexpr long kMaxRedirects = 10;
constexpr int kFirstErrorStatus = 400;
constexpr int kIdleWaitMs = 10'000;

template <auto Free>
struct Deleter {
    void operator()(auto* pointer) const { Free(pointer); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    const std::string result = curl_url_get(url, part, &text, 0) == CURLUE_OK ? text : "";
    curl_free(text);
    return result;
}

/// Empty unless this is an http or https address.
std::string HostOf(std::string_view address) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    // The text goes to curl as a C string, which would end at a null character and leave the rest
    // unchecked.
    if (address.find('\0') != address.npos ||
        curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
        return "";
    const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https" ? PartOf(url.get(), CURLUPART_HOST) : "";
}

// One request with all that curl points into while it runs: the body to send, the header list and
// the buffer for the answer.
class Transfer {
public:
    Transfer(Request request, std::function<void(Response)> onDone)
        : m_Request(std::move(request)), m_OnDone(std::move(onDone)) {}

    /// From here on the transfer must not move.
    bool Start(CURLM* multi) {
        for (const auto& [name, value] : m_Request.headers) {
            // To curl, "Name:" drops a header and "Name;" sends it empty.
            const bool blank = value.find_first_not_of(" \t") == value.npos;
            const std::string line = blank ? name + ";" : Format("{}: {}", name, value);
            m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
        }
        m_Easy.reset(curl_easy_init());
        CURL* easy = m_Easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, m_Request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_Headers.get());
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_Request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_Response.body);
        if (m_Request.method == "POST") {
            // The size is given because the body may hold null characters; curl does not copy the
            // body.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_Request.body.data());
        }
        return curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    CURL* easy() const { return m_Easy.get(); }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
        m_Response.status = static_cast<int>(status);
        curl_off_t uploaded = 0;
        curl_easy_getinfo(easy(), CURLINFO_SIZE_UPLOAD_T, &uploaded);
        // A status shows that the server answered. Without one, the bytes decide: 200 of 500
        // uploaded gives false, 500 gives true, and an empty body counts as sent.
        m_Response.bodySent = status != 0 || uploaded >= std::ssize(m_Request.body);
        // Receive causes the write error by refusing data past the limit. A status such as 404 is
        // success to curl but an error here, and the body is kept.
        if (result != CURLE_OK)
            m_Response.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
        else if (status >= kFirstErrorStatus)
            m_Response.error = Format("The server answered with status {}", status);
        // An exception that left the thread's function would end the whole program.
        try {
            m_OnDone(std::move(m_Response));
        } catch (const std::exception& failure) {
            Log::Fault(Format("HTTP completion: {}", failure.what()));
        }
    }

private:
    // curl passes 1 as the second argument, so the third is the byte count. Returning a different
    // count makes curl abort the transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + size > kMaxBodyBytes)
            return 0;
        body.append(data, size);
        return size;
    }

    Request m_Request;
    Response m_Response;
    std::function<void(Response)> m_OnDone;
    Owned<curl_slist, curl_slist_free_all> m_Headers;
    // Declared last, so that it is destroyed first, while the headers and body it points to still
    // exist.
    Owned<CURL, curl_easy_cleanup> m_Easy;
};

/// One thread drives every transfer; other threads only leave it orders.
class Client {
public:
    TransferId Send(Transfer transfer) {
        const std::lock_guard lock(m_Mutex);
        const TransferId id = ++m_LastId;
        // While stopping, the transfer is dropped with its completion, yet the caller still gets
        // an id.
        if (m_Stopping)
            return id;
        m_Queued.emplace(id, std::move(transfer));
        if (!m_Multi) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            m_Multi.reset(curl_multi_init());
            std::atexit(Http::Shutdown);
        }
        // Also starts a new thread after a Shutdown, which leaves m_Thread empty.
        if (!m_Thread.joinable())
            m_Thread = std::thread([this] { Run(); });
        curl_multi_wakeup(m_Multi.get());
        return id;
    }

    // Only leaves an order: a transfer that ends before the thread reads it still completes, and
    // an unknown id is ignored.
    void Cancel(TransferId id) {
        const std::lock_guard lock(m_Mutex);
        if (!m_Thread.joinable())
            return;
        m_Cancelled.push_back(id);
        curl_multi_wakeup(m_Multi.get());
    }

    void Shutdown() {
        std::unique_lock lock(m_Mutex);
        if (!m_Thread.joinable())
            return;
        m_Stopping = true;
        std::thread thread = std::move(m_Thread);
        curl_multi_wakeup(m_Multi.get());
        // TakeOrders needs the mutex to see m_Stopping; joining with it held would wait for ever.
        lock.unlock();
        thread.join();
        lock.lock();
        m_Stopping = false;
    }

private:
    using Transfers = std::map<TransferId, Transfer>;

    void Run() {
        while (TakeOrders()) {
            int running = 0;
            curl_multi_perform(m_Multi.get(), &running);
            FinishEnded();
            curl_multi_poll(m_Multi.get(), nullptr, 0, kIdleWaitMs, nullptr);
        }
        while (!m_Running.empty())
            Remove(m_Running.begin());
    }

    /// False when it is time to stop.
    bool TakeOrders() {
        std::unique_lock lock(m_Mutex);
        // Taken in one go, so that starts and completions run unlocked and a completion may itself
        // call Send or Cancel.
        Transfers queued = std::exchange(m_Queued, {});
        const std::vector<TransferId> cancelled = std::exchange(m_Cancelled, {});
        const bool stopping = m_Stopping;
        lock.unlock();
        if (stopping)
            return false;

        while (!queued.empty()) {
            // The map node changes hands without moving the Transfer, whose address must be final
            // before Start gives it to curl.
            const auto added = m_Running.insert(queued.extract(queued.begin())).position;
            if (!added->second.Start(m_Multi.get()))
                Remove(added).mapped().Finish(CURLE_FAILED_INIT);
        }
        // Comes after the queue, so a transfer sent and cancelled within one round is found here,
        // before curl_multi_perform has begun it.
        for (const TransferId id : cancelled) {
            if (const auto found = m_Running.find(id); found != m_Running.end())
                Remove(found);
        }
        return true;
    }

    void FinishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &left)) {
            // Copied first, as the message is no longer valid once Remove detaches the handle.
            const CURLcode result = message->data.result;
            const auto ended = std::ranges::find(m_Running, message->easy_handle,
                                                 [](const auto& entry) { return entry.second.easy(); });
            Remove(ended).mapped().Finish(result);
        }
    }

    Transfers::node_type Remove(Transfers::iterator transfer) {
        curl_multi_remove_handle(m_Multi.get(), transfer->second.easy());
        return m_Running.extract(transfer);
    }

    // Made before the thread starts and then never replaced. Other threads call only
    // curl_multi_wakeup on it, which curl allows from any thread.
    Owned<CURLM, curl_multi_cleanup> m_Multi;
    Transfers m_Running;  ///< The thread's alone.

    std::mutex m_Mutex;  ///< Guards what follows.
    Transfers m_Queued;
    std::vector<TransferId> m_Cancelled;
    TransferId m_LastId = 0;
    bool m_Stopping = false;
    std::thread m_Thread;
};

Client& client() {
    // The thread is joined at exit, but the client stays: another thread may still be about to cancel a transfer.
    static Client& instance = *new Client;
    return instance;
}

}  // namespace

std::string Request::host() const {
    return HostOf(url);
}

TransferId Send(Request request, std::function<void(Response)> onDone) {
    if (!IsValidUrl(request.url))
        throw std::invalid_argument("Invalid web address: " + request.url);
    if (request.method != "GET" && request.method != "POST")
        throw std::invalid_argument("Unsupported HTTP method: " + request.method);
    for (const auto& [name, value] : request.headers) {
        if (!IsValidHeader(name, value))
            throw std::invalid_argument("Invalid HTTP header: " + Escape(name));
    }
    return client().Send({std::move(request), std::move(onDone)});
}

void Cancel(TransferId transfer) {
    client().Cancel(transfer);
}

Response Fetch(Request request) {
    // Shared, because std::function needs a callable that can be copied and a promise cannot be.
    auto promise = std::make_shared<std::promise<Response>>();
    std::future<Response> answer = promise->get_future();
    Send(std::move(request), [promise = std::move(promise)](Response got) { promise->set_value(std::move(got)); });
    try {
        // If the completion is dropped unrun, its promise dies with it and get throws instead of
        // waiting for ever.
        return answer.get();
    } catch (const std::future_error&) {
        return {.error = "The transfer was abandoned"};
    }
}

void Shutdown() {
    client().Shutdown();
}

bool IsValidUrl(std::string_view url) {
    return !HostOf(url).empty();
}

bool IsValidHeader(std::string_view name, std::string_view value) {
    constexpr std::string_view kNameMarks = "!#$%&'*+-.^_`|~";
    // The length is explicit, since the null would otherwise end the text. A line break in a value
    // would start another header.
    constexpr std::string_view kBreaks("\r\n\0", 3);
    const auto fitsName = [&](char c) { return IsAlphanumeric(c) || kNameMarks.find(c) != kNameMarks.npos; };
    return !name.empty() && std::ranges::all_of(name, fitsName) && value.find_first_of(kBreaks) == value.npos;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    // Works byte by byte: a space becomes %20, and the UTF-8 bytes C3 A9 become %C3%A9.
    for (const char c : text) {
        if (IsAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else
            escaped += Format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace ember::Http
