/*
 * Sends real requests to a small server on this machine and checks what the listeners are told.
 * Transfers run in the background, but a listener is called only from the director's tick, so a
 * test waits for transfers and then ticks. One route blocks until the fixture is taken down, which
 * stands for a server that never answers. The client is shared by the process and is shut down
 * after each test.
 */
#include "Engine/Http/HttpClient.h"

#include "Engine/Scene/Director.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <latch>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace
{

class Http : public testing::Test
{
protected:
    Http()
    {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.get_header_value("Content-Type") + "|" + request.body;
        });
        server.Get("/ok", [](const auto&, httplib::Response& response) { response.body = "fine"; });
        server.Get("/broken", [](const auto&, httplib::Response& response) { response.status = 500; });
        server.Get("/silent", [this](const auto&, auto&) { testEnded.wait(); });
        // The system picks a free port, so that runs side by side do not collide.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serverThread = std::jthread([this] { server.listen_after_bind(); });
        // The server starts on its own thread, and requests must not be sent before it listens.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Http() override
    {
        // The order matters: the client goes first so that no answer reaches a dying fixture, and
        // the latch opens before the stop so that a blocked handler can return.
        client.shutDown();
        testEnded.count_down();
        server.stop();
    }

    void send(const std::string& url, HttpMethod method = HttpMethod::Get, const std::string& body = "")
    {
        // The sender's thread is noted here and compared on arrival, so an answer given on a
        // transfer thread fails the test.
        const auto keepResponse = [this, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            responses.push_back(response);
        };
        client.send({.method = method, .url = url, .body = body, .onResponse = keepResponse});
    }

    void runUntilAnswered(std::size_t count)
    {
        // The deadline ends the loop when an answer stays out, so callers check the count
        // themselves.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (responses.size() < count && std::chrono::steady_clock::now() < deadline)
        {
            client.waitForTransfers(10ms);
            director().tick(0);
        }
    }

    httplib::Server server;
    std::latch testEnded{1};
    // Declared after the server and the latch, so it is joined before they are destroyed.
    std::jthread serverThread;
    std::string address;
    HttpClient& client = HttpClient::instance();
    std::vector<HttpResponse> responses;
};

}

TEST_F(Http, AFormIsPostedByteForByteAndAnsweredOnALaterTick)
{
    // The length of 10 keeps the zero byte and the semicolon behind it.
    const std::string form("a=<1>&b=\0;", 10);
    send(address + "/echo", HttpMethod::Post, form);
    client.waitForTransfers(10s);
    // The transfer is done, yet nothing is reported before the tick.
    EXPECT_TRUE(responses.empty());

    director().tick(0);
    ASSERT_EQ(responses.size(), 1);
    EXPECT_TRUE(responses[0].succeeded);
    EXPECT_EQ(responses[0].body, "application/x-www-form-urlencoded|" + form);
    EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(Http, ErrorStatusesAndBadAddressesFail)
{
    // A server error, an unknown path, a port with no listener, a scheme other than HTTP, a path
    // without a host and an empty address. Each must be answered once, as a failure.
    const std::vector<std::string> urls{address + "/broken",  address + "/absent", "http://127.0.0.1:1/",
                                        "file:///etc/passwd", "/ZEM/time.php",     ""};
    for (const std::string& url : urls)
        send(url);
    runUntilAnswered(urls.size());
    ASSERT_EQ(responses.size(), urls.size());
    for (const HttpResponse& response : responses)
        EXPECT_FALSE(response.succeeded) << response.body;
}

TEST_F(Http, ASilentServerFailsInTimeAndHoldsUpNoOtherRequest)
{
    send(address + "/silent");
    send(address + "/ok");
    runUntilAnswered(2);
    ASSERT_EQ(responses.size(), 2);
    // The second request overtakes the first, which fails later by running out of time.
    EXPECT_EQ(responses[0].body, "fine");
    EXPECT_FALSE(responses[1].succeeded);
}

TEST_F(Http, AListenerMaySendTheNextRequest)
{
    // This listener records nothing, so the one response counted is that of the request it sends
    // from inside its callback.
    client.send(
        {.url = address + "/ok", .body = "", .onResponse = [this](const HttpResponse&) { send(address + "/ok"); }});
    runUntilAnswered(1);
    EXPECT_EQ(responses.size(), 1);
}

TEST_F(Http, ShuttingDownDoesNotWaitForTheServer)
{
    send(address + "/silent");
    const auto start = std::chrono::steady_clock::now();
    client.shutDown();
    // A tick after the shutdown must not deliver the request that was cut off.
    director().tick(0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_TRUE(responses.empty());
}
