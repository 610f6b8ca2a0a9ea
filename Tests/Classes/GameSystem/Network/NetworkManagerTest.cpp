/*
 * Sends requests through the network manager to a local page that echoes the body, and collects
 * the outcome and reply of each callback in one list, compared after three steps of the game.
 */
#include "Classes/GameSystem/Network/NetworkManager.h"

#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

using NetworkManager = cGameTest;

TEST_F(NetworkManager, EachRequestThatIsSentAndNotClosedIsAnsweredOnce)
{
    auto& game = StartEngine();
    game.server().setPage("echo", [](const shell::Form& form) {
        return shell::Reply{form.body(), form.body() == "fail" ? 500 : 200};
    });
    const auto& network = QVLib::cSingleton<cNetworkManager>::Instance();
    std::vector<std::string> answers;
    const auto send = [&](const char* body, eHTTPRequestMethod method = eHTTPRequestMethod::Post) {
        return network->HTTPRequest(game.server().address() + "/ZEM/echo", body, method,
                                    [&](bool succeeded, const QVLib::cByteArray& reply) {
                                        answers.push_back((succeeded ? "yes:" : "no:") + std::string(reply.GetView()));
                                    });
    };

    EXPECT_EQ(send("a=b c"), 1u);
    // This method value is refused with 0 and gets no answer, yet it uses up a number: the next
    // request is 3.
    EXPECT_EQ(send("unsent", static_cast<eHTTPRequestMethod>(2)), 0u);
    EXPECT_EQ(send("fail"), 3u);
    network->CloseHTTPRequest(send("closed"));
    game.step(3);
    // Status 500 arrives as a failure with an empty reply, although the page echoed "fail".
    EXPECT_THAT(answers, testing::UnorderedElementsAre("yes:a=b c", "no:"));
}
