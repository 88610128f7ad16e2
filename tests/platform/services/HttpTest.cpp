/*
 * Sends requests to a small server on this machine, whose handler picks its reply from the
 * request, and checks redirects, broken answers and cancelling. Fetch returns its response
 * directly, while Send reports through a callback. A failure shows as a non-empty error in the
 * response.
 */
#include "platform/services/Http.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>

namespace ember {
namespace {

TEST(Http, FollowsRedirectsButNeverOffTheWeb) {
    const LoopbackServer server([](const std::string& request) {
        if (request.starts_with("GET /moved"))
            return LoopbackServer::Reply(302, "elsewhere", "Location: /here\r\n");
        if (request.starts_with("GET /trap"))
            return LoopbackServer::Reply(302, "", "Location: file:///etc/passwd\r\n");
        return LoopbackServer::Reply(200, "found");
    });
    EXPECT_EQ(Http::Fetch({server.url("/moved")}).body, "found");
    const Http::Response trapped = Http::Fetch({server.url("/trap")});
    // The redirect leads to a local file, so it must end in an error with none of the file's
    // content.
    EXPECT_NE(trapped.error, "");
    EXPECT_EQ(trapped.body, "");
}

TEST(Http, ACutOffOrEndlessAnswerIsAFailure) {
    const LoopbackServer server([](const std::string& request) {
        if (request.starts_with("GET /huge"))
            return LoopbackServer::Reply(200, std::string(17 << 20, 'x'));
        const std::string reply = LoopbackServer::Reply(200, "half of it");
        // The reply is made for the whole text and then loses its last 3 bytes.
        return reply.substr(0, reply.size() - 3);
    });
    EXPECT_NE(Http::Fetch({server.url("/cut")}).error, "");
    EXPECT_EQ(Http::Fetch({server.url("/huge")}).error, "The answer is too large");
}

TEST(Http, CancelAndShutdownFreeAWaitingTransferWithoutCallingIt) {
    std::atomic<bool> released = false;
    const LoopbackServer server([&](const std::string&) {
        // Holds every reply back until the test lets go, so the transfers stay in flight.
        Eventually([&] { return released.load(); });
        return LoopbackServer::Reply(200, "late");
    });
    // The count of owners shows which callbacks still exist: one for the test and one for each
    // waiting transfer.
    const auto calls = std::make_shared<std::atomic<int>>(0);
    const auto send = [&] { return Http::Send({server.url()}, [calls](Http::Response) { ++*calls; }); };
    const Http::TransferId first = send();
    send();
    EXPECT_TRUE(Eventually([&] { return server.requests().size() == 2; }));

    Http::Cancel(first);
    // Cancelling may take a moment to free the callback, so this waits for 3 to become 2. Shutdown
    // must have freed the other when it returns.
    EXPECT_TRUE(Eventually([&] { return calls.use_count() == 2; }));
    Http::Shutdown();
    EXPECT_EQ(calls.use_count(), 1);

    released = true;
    // Requests work again after a shutdown.
    EXPECT_EQ(Http::Fetch({server.url()}).body, "late");
    EXPECT_EQ(*calls, 0);
}

}  // namespace
}  // namespace ember
