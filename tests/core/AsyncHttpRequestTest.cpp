/*
 * Sends requests to servers on this machine and checks what goes over the wire and what the
 * callback gets. The echo server replies with the request it received, so a test reads the sent
 * request in the response. Several tests go through Complete, which turns the callback into a
 * value to wait for; it blocks the test's own thread, so the callback has to come without a frame
 * being run.
 */
#include "core/AsyncHttpRequest.h"
#include "core/DelayDoAction.h"
#include "core/MainThreadDispatcher.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>

namespace ember {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Twelve times the default of 10'000, so that a loaded machine does not turn an expected answer
// into a time-out.
constexpr int kPatient = 120'000;

struct Outcome {
    std::string response;
    std::string error;
};

std::string Echo(const std::string& request) {
    return LoopbackServer::Reply(200, request);
}

class HttpRequests : public WorldTest {
protected:
    /// Starts a request, lets go of it at once, and waits for its callback.
    static Outcome Complete(const std::string& url, const std::function<void(AsyncHttpRequest&)>& start) {
        // Shared with the callback, which can run after the request object has gone. A second call
        // would make set_value throw.
        const auto outcome = std::make_shared<std::promise<Outcome>>();
        {
            AsyncHttpRequest request(url);
            request.setTimeout(kPatient);
            request.onResponse = [outcome](const AsyncHttpRequest& done) {
                outcome->set_value({done.response(), done.error()});
            };
            // Comes after the defaults, so a test can replace the time limit or wrap the callback
            // in `start`.
            start(request);
        }
        return outcome->get_future().get();
    }

    // Declared before the stalled server, whose handler reads it, and so destroyed after it. The
    // destructor sets it before any member goes, which lets a waiting handler reply and end.
    std::atomic<bool> m_Released = false;
    LoopbackServer m_Echo{Echo};
    LoopbackServer m_Stalled{[this](const std::string& request) {
        Eventually([this] { return m_Released.load(); });
        return Echo(request);
    }};

    ~HttpRequests() override { m_Released = true; }
};

struct Score {
    std::string player;
    std::optional<int> best;

    HttpRequestForm fields() const { return {{"the player", player}, {"best", best}}; }
};

// 钉 is E9 92 89 in UTF-8, and each byte is escaped, as are the &, = and # that would otherwise
// split the query. The empty optional still sends its header, without a value; an empty field list
// adds not even a question mark.
TEST_F(HttpRequests, AGetCarriesItsEncodedQueryAndHeaders) {
    const std::string url = AsyncHttpRequest::CombineQueryUrl(m_Echo.url("/scores"), Score{"a&b=钉#", 3});
    const Outcome outcome = Complete(url, [](AsyncHttpRequest& request) {
        request.AddHeaders({{"Level", 7}, {"Token", std::optional<int>()}});
        request.GET();
    });
    EXPECT_EQ(outcome.error, "");
    EXPECT_THAT(outcome.response, AllOf(StartsWith("GET /scores?the%20player=a%26b%3D%E9%92%89%23&best=3 HTTP"),
                                        HasSubstr("\r\nLevel: 7\r\n"), HasSubstr("\r\nToken:\r\n")));
    EXPECT_EQ(AsyncHttpRequest::CombineQueryUrl("http://a/", {}), "http://a/");
}

// The text goes out as it is, while the form is escaped like a query, and an empty optional leaves
// `best=` with nothing after it.
TEST_F(HttpRequests, APostSendsNothingATextOrAForm) {
    const auto sent = [&](const auto& start) { return Complete(m_Echo.url(), start).response; };
    EXPECT_THAT(sent([](AsyncHttpRequest& request) { request.POST(); }),
                AllOf(StartsWith("POST / "), HasSubstr("Content-Length: 0\r\n")));
    EXPECT_THAT(sent([](AsyncHttpRequest& request) { request.POST("钉子"); }), EndsWith("\r\n\r\n钉子"));
    EXPECT_THAT(sent([](AsyncHttpRequest& request) { request.POSTForm(Score{"a b"}); }),
                EndsWith("\r\n\r\nthe%20player=a%20b&best="));
}

TEST_F(HttpRequests, FailuresArriveAsErrorTexts) {
    const LoopbackServer broken([](const std::string&) { return LoopbackServer::Reply(503, "sorry"); });
    const Outcome refused = Complete(broken.url(), &AsyncHttpRequest::GET);
    EXPECT_THAT(refused.error, AllOf(HasSubstr("503"), EndsWith(" url: " + broken.url())));
    EXPECT_EQ(refused.response, "");

    const std::string dead = LoopbackServer::DeadUrl();
    EXPECT_THAT(Complete(dead, &AsyncHttpRequest::GET).error, EndsWith(" url: " + dead));
    EXPECT_THAT(Complete(dead, [](AsyncHttpRequest& request) { request.POST("unsent"); }).error,
                AllOf(Not(""), Not(HasSubstr("url:"))));
}

TEST_F(HttpRequests, BrokenRulesThrowAtOnce) {
    for (const char* url : {"", "example.test", "file:///etc/passwd", "http://a/\r\nHost: b"})
        EXPECT_THROW(AsyncHttpRequest{url}, std::invalid_argument) << url;

    AsyncHttpRequest request(m_Echo.url());
    EXPECT_THAT([&] { request.setTimeout(0); }, testing::ThrowsMessage<std::exception>("timeout 0 <= 0"));
    EXPECT_EQ(request.Timeout(), 10'000);
    EXPECT_THAT([&] { request.POST(std::nullopt); }, testing::ThrowsMessage<std::exception>("content can not be null"));
    // The valid header ahead of the bad one must not be kept either, as the last check shows.
    EXPECT_THROW(request.AddHeaders({{"Fine", 1}, {"Name", "a\r\nAdmin: 1"}}), std::invalid_argument);
    EXPECT_THROW(request.AddHeaders({{"Admin: 1\nName", "a"}}), std::invalid_argument);
    EXPECT_TRUE(request.webRequest().headers.empty());
}

TEST_F(HttpRequests, ASlowServerTimesOut) {
    const Outcome outcome = Complete(m_Stalled.url(), [](AsyncHttpRequest& request) {
        request.setTimeout(50);
        request.GET();
    });
    EXPECT_EQ(outcome.error, "504 Gateway Timeout");
}

TEST_F(HttpRequests, ATimeOutRacingTheAnswerCallsBackExactlyOnce) {
    const int interval = DelayDoAction::Instance().Interval();
    DelayDoAction::Instance().setInterval(1);
    const LoopbackServer slow([](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return LoopbackServer::Reply(200, "answer");
    });

    const auto calls = std::make_shared<std::array<std::atomic<int>, 120>>();
    for (std::size_t index = 0; index < calls->size(); ++index) {
        AsyncHttpRequest request(slow.url());
        // The limits run from 1 to 30 and start over, around a server that takes at least 10
        // milliseconds, so either side may win: index 0 gets 1, index 29 gets 30, index 30 gets 1
        // again.
        request.setTimeout(1 + index % 30);
        request.onResponse = [calls, index](const AsyncHttpRequest& done) {
            ++(*calls)[index];
            EXPECT_THAT(done.error() + done.response(), testing::AnyOf("answer", "504 Gateway Timeout"));
        };
        request.GET();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Once the timer and the client have both let go of every callback, none can be called again.
    EXPECT_TRUE(Eventually([&] { return calls.use_count() == 1; }));
    EXPECT_THAT(*calls,
                testing::Each(testing::ResultOf([](const std::atomic<int>& count) { return count.load(); }, 1)));
    EXPECT_EQ(Logged("IAsyncResult"), 0);
    // The timer is shared, so its interval is put back for later tests; a failing ASSERT above
    // would return before this line.
    DelayDoAction::Instance().setInterval(interval);
}

TEST_F(HttpRequests, ARequestThatOutlivesTheWorldHandsNothingToTheNext) {
    MainThreadDispatcher::Init();
    Relaunch();
    bool ran = false;
    Complete(m_Echo.url(), [&](AsyncHttpRequest& request) {
        // Wraps the callback that Complete set. The post comes first, so it has been made by the
        // time Complete returns and the second Init follows.
        request.onResponse = [&ran, finish = request.onResponse](const AsyncHttpRequest& done) {
            MainThreadDispatcher::PostAction([&ran] { ran = true; });
            finish(done);
        };
        request.GET();
    });
    MainThreadDispatcher::Init();
    RunFrames(2);
    EXPECT_FALSE(ran);

    // This one is still running when the program exits.
    AsyncHttpRequest last(m_Stalled.url());
    last.GET();
}

}  // namespace
}  // namespace ember
