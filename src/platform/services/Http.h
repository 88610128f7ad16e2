#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The HTTP client: http and https only, with certificates checked. Any thread may use it.
namespace ember::Http {

struct Request {
    std::string url;
    std::string method = "GET";  ///< "GET" or "POST".
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout{0};  ///< For the whole transfer; 0 waits without limit.

    /// Empty for an invalid address.
    std::string host() const;
};

struct Response {
    int status = 0;  ///< 0 when no server answered.
    std::string body;
    std::string error;     ///< Empty on success. A status of 400 or more is a failure.
    bool bodySent = true;  ///< False when the transfer failed before all of the request's body was sent.
};

using TransferId = std::uint64_t;

/// Starts a transfer. onDone runs once, on the client's thread, perhaps before this returns; it does not run for a
/// transfer that is cancelled in time. Throws std::invalid_argument for an invalid address or header.
TransferId Send(Request request, std::function<void(Response)> onDone);
/// Abandons a transfer. One that has ended is ignored.
void Cancel(TransferId transfer);
/// Sends and waits for the answer, so give the request a time-out. Not to be called from an onDone.
Response Fetch(Request request);
/// Abandons every transfer and joins the client's thread. The next Send starts another.
void Shutdown();

/// Whether this is a well-formed http or https address.
bool IsValidUrl(std::string_view url);
/// Whether a header can be sent without changing the meaning of the request around it.
bool IsValidHeader(std::string_view name, std::string_view value);
/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace ember::Http
