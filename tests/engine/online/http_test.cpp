/*
 * Checks web requests, work done off the main thread, actions for later, and pings. Some answers
 * come from a loopback server and others are bundled with the program, but all of them reach the
 * caller in a later frame, never within the call that asks. A request is therefore started, frames
 * are run, and then its state is read. Bundled and offloaded work must be ready after one frame,
 * while real traffic is awaited on the wall clock.
 */
#include <any>
#include <chrono>
#include <thread>

#include "engine/online/http.h"
#include "engine/online/ping.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

class HttpTest : public SceneTest {
protected:
    /// Runs frames until it is answered, on the wall clock.
    template <class Request>
    void RunUntilDone(const Request& request, std::chrono::milliseconds limit = 5s) {
        // An answer from a socket takes real time, which running frames need not take. The short
        // sleep leaves the other threads room to work, and the limit ends a wait that would never
        // be over.
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
            RunFrames();
            std::this_thread::sleep_for(2ms);
        }
        // A failed ASSERT leaves this function but not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(request.IsDone()) << "no answer within the limit";
    }

    // Answers by path, and any path not named here is the slow one. That one looks at the flag
    // every 10 ms, so that the server can stop without sitting out the 3 seconds.
    static std::string Serve(const std::string& path, const std::atomic<bool>& stopping) {
        if (path == "/well") return LoopbackServer::Answer(200, "harbour lights");
        if (path == "/missing") return LoopbackServer::Answer(404, "no such page");
        if (path == "/broken") return LoopbackServer::Answer(500, "");
        if (path == "/huge") return LoopbackServer::Answer(200, std::string(256 * 1024, 'x'));
        if (path == "/garbage") return "\x01\x02 this is not a web server \xff\xfe\r\n\r\n";
        for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(10ms);  // "/slow": 3 s.
        return LoopbackServer::Answer(200, "too late");
    }

    LoopbackServer server{&HttpTest::Serve};
};

TEST_F(HttpTest, AGoodAnswerArrivesInALaterFrame) {
    const Online::HttpRequest request = Online::Get(server.Address("/well"));
    // Gives the answer ample time to come in behind the scenes. The request must still not be
    // done, because no frame has run to hand it over.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(request.IsDone()) << "answered within the asking frame";
    RunUntilDone(request);
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.Body(), "harbour lights");
}

TEST_F(HttpTest, BadAnswersFailWithAReason) {
    struct Case {
        const char* path;
        Online::HttpLimits limits;
        const char* error;
    };
    const Case cases[] = {
        {"/missing", {}, "HTTP 404"},
        {"/broken", {}, "HTTP 500"},
        {"/huge", {.Bytes = 64 * 1024}, "larger than 65536 bytes"},
        {"/slow", {.Time = 300ms}, "timed out"},
        {"/garbage", {}, ""},
    };
    std::vector<Online::HttpRequest> requests;
    // All requests are started before the first is awaited. Taken one after another, they would
    // add their waiting times together.
    for (const Case& each : cases) requests.push_back(Online::Get(server.Address(each.path), each.limits));
    const auto started = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        RunUntilDone(requests[i]);
        EXPECT_TRUE(requests[i].Failed()) << cases[i].path;
        EXPECT_THAT(requests[i].Error(), testing::HasSubstr(cases[i].error)) << cases[i].path;
    }
    // The slow one is cut at its own limit, and runs beside the others rather than before them.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/", "http://a b", "gopher://x", ""}) {
        const Online::HttpRequest request = Online::Get(address);
        // Even an address that is refused outright fails a frame later and not within the call, so
        // callers meet failure in the same way for each request.
        EXPECT_FALSE(request.IsDone());
        RunFrames();
        EXPECT_TRUE(request.Failed()) << address;
        EXPECT_EQ(request.Body(), "") << address;
    }
}

TEST_F(HttpTest, BundledAddressesAnswerNextFrameWithoutTraffic) {
    // Counts how often the bundled answer is made. Two requests for one address must share a
    // single making.
    int made = 0;
    Online::Bundle("https://example.invalid/card.txt", [&made] {
        ++made;
        return std::string("bundled");
    });
    const Online::HttpRequest first = Online::Get("https://example.invalid/card.txt");
    const Online::HttpRequest second = Online::Get("https://example.invalid/card.txt");
    EXPECT_FALSE(first.IsDone());
    // With game time stopped, the answer must still come from the frame itself.
    Time::SetScale(0);
    RunFrames();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(first.Body(), "bundled");
    EXPECT_EQ(made, 1);
}

TEST_F(HttpTest, StepsAndOffloadedWorkRunOffTheMainThreadAndHandBackTheirValue) {
    const std::thread::id main = std::this_thread::get_id();
    // Appends the place where it runs to its text, so the value that comes back also proves the
    // thread. The any holds a std::string, which is the exact type that any_cast asks for below.
    const auto where = [main](std::string what) {
        return std::any(what + (std::this_thread::get_id() == main ? " on the frame" : " off the frame"));
    };
    Online::Bundle("https://example.invalid/list.json", [] { return std::string("bundled"); });
    const Online::AnswerStep step = [where](const std::string& body) { return where(body); };
    const Online::HttpRequest served = Online::Get(server.Address("/well"), {}, step);
    const Online::HttpRequest bundled = Online::Get("https://example.invalid/list.json", {}, step);
    const Online::HttpRequest missing = Online::Get(server.Address("/missing"), {}, step);
    // An exception thrown on the other thread must not end the program. Its message becomes the
    // request's error, and the value stays empty.
    const Online::HttpRequest throwing =
        Online::Get("https://example.invalid/list.json", {},
                    [](const std::string&) -> std::any { throw std::runtime_error("torn"); });
    const Online::Offloaded work = Online::Offload([where] { return where("read"); });
    const Online::Offloaded failing = Online::Offload([]() -> std::any { throw std::runtime_error("no disk"); });
    EXPECT_FALSE(bundled.IsDone() || work.IsDone()) << "handed over within the asking frame";
    RunFrames();
    // One frame has to be enough for these four, although their work runs on other threads. The
    // two that go through the server are awaited further down.
    ASSERT_TRUE(bundled.IsDone() && throwing.IsDone() && work.IsDone() && failing.IsDone());
    EXPECT_EQ(std::any_cast<std::string>(bundled.Value()), "bundled off the frame");
    // The step's result comes in addition to the body and does not replace it.
    EXPECT_EQ(bundled.Body(), "bundled");
    EXPECT_EQ(throwing.Error(), "torn");
    EXPECT_FALSE(throwing.Value().has_value());
    EXPECT_EQ(std::any_cast<std::string>(work.Value()), "read off the frame");
    EXPECT_EQ(failing.Error(), "no disk");
    RunUntilDone(served);
    EXPECT_EQ(std::any_cast<std::string>(served.Value()), "harbour lights off the frame");
    RunUntilDone(missing);
    EXPECT_EQ(missing.Error(), "HTTP 404");
    EXPECT_FALSE(missing.Value().has_value()) << "a step runs only on an answer that did not fail";
}

TEST_F(HttpTest, ActionsForLaterRunNextFrameAndAFailureIsLogged) {
    int ran = 0;
    Online::Later([&ran] { ++ran; });
    // The failing action must not escape into the frame loop; its message has to turn up in the
    // log exactly once.
    Online::Later([] { throw std::runtime_error("dropped anchor"); });
    EXPECT_EQ(ran, 0);
    RunFrames();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.TakeErrors("dropped anchor"), 1);
}

TEST_F(HttpTest, PingsAreAnswered) {
    // Only the bundled time can give exactly 12, and it must be there after one frame, while the
    // other two pings are awaited.
    Online::BundlePing("192.0.2.7", 12);
    const Online::Ping bundled("192.0.2.7");
    const Online::Ping loopback("127.0.0.1");
    // Names under this ending are reserved and never resolve, so the ping has to fail wherever the
    // test runs.
    const Online::Ping nowhere("no-such-host.invalid");
    RunFrames();
    ASSERT_TRUE(bundled.IsDone());
    EXPECT_EQ(bundled.Time(), 12);
    RunUntilDone(loopback);
    // Zero is a valid time for a near host, which is why a failed ping reports -1.
    EXPECT_GE(loopback.Time(), 0);
    EXPECT_LT(loopback.Time(), 120);
    RunUntilDone(nowhere);
    EXPECT_EQ(nowhere.Time(), -1);
}

}  // namespace
}  // namespace Testing
