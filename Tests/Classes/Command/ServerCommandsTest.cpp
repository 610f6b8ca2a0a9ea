/*
 * Runs the game against a local server whose pages each test sets, and checks what the commands
 * send, grant and record. CheckInfo and AskForTime set off a request and step the game until the
 * reply has been handled. Rewards are then read from the game info and the ledgers, and outgoing
 * forms from the server's kept requests. The tests differ mainly in which replies are accepted,
 * and in whether a refused one still leads to an upload of the ledgers.
 */
#include "Classes/Command/ServerCommands.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/Network/MD5.h"
#include "Generated/Settings.h"
#include "Tests/Support/ScriptedGameTest.h"
#include "Tests/Support/ServerFaults.h"

using playtest::Driver;
using shell::always;
using testing::MatchesRegex;

namespace
{

class ServerCommands : public cScriptedGameTest
{
protected:
    // Without kept requests, requestsTo would have nothing to show the tests.
    ServerCommands() { _Options.serverRequests = shell::LocalServer::Requests::Kept; }

    static cPurchaseLogManager& Ledgers() { return *QVLib::cSingleton<cPurchaseLogManager>::Instance(); }

    void CheckInfo(shell::Page page)
    {
        Game().server().setPage("checkInfo.php", std::move(page));
        PushCommand<cCheckInfoCommand>();
        Game().step(3);
    }

    /// Every answer that the callback of one request gets.
    std::vector<std::pair<int, bool>> AskForTime()
    {
        std::vector<std::pair<int, bool>> answers;
        // The callback holds a reference to the local list, so its answer has to arrive within the
        // three frames below.
        PushCommand<cRequestServerTimeCommand>(
            [&](int time, bool succeeded) { answers.emplace_back(time, succeeded); });
        Game().step(3);
        return answers;
    }
};

}

TEST(Checksum, IsTheDigestOfWordSaltAndPaddedAmounts)
{
    EXPECT_EQ(MD5Digest("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Each amount is padded to eight characters, the sign included: 5 becomes 00000005 and -12
    // becomes -0000012. They follow the salt directly, whose own last two characters here are
    // zeros.
    EXPECT_EQ(cCheckInfoCommand::Checksum("sa=lt~00", 5, -12),
              MD5Digest(std::string(Settings::ChecksumWord) + "sa=lt~0000000005-0000012"));
    // Salts are random, hence many draws. The range from 0 to ~ leaves out &, + and %, which would
    // change meaning inside a form.
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_THAT(std::string(cCheckInfoCommand::GenerateSalt()), MatchesRegex("[0-~]{8}"));
}

TEST_F(ServerCommands, TheFirstStartFetchesAnInviteCodeAndLaterOnesFetchGifts)
{
    _Options.serverPages["inviteCode.php"] = always({R"({"error":0,"code":"MYCODE12"})"});
    _Options.serverPages["checkInfo.php"] = shell::granting(50, 7);
    // With no code stored yet, the first start asks for one and does not check for gifts.
    RunGameAndKill([](Driver& game) { EXPECT_TRUE(game.server().requestsTo("checkInfo.php").empty()); });
    RunGameAndKill([](Driver& game) {
        EXPECT_TRUE(game.server().requestsTo("inviteCode.php").empty());
        EXPECT_THAT(game.server().requestsTo("checkInfo.php").at(0).body(), MatchesRegex("code=MYCODE12&info=.{8}"));
    });

    // The pages are cleared so that the rewards below come from what the killed run had already
    // saved, with one ledger entry for each.
    _Options.serverPages.clear();
    StartGame();
    EXPECT_EQ(GameInfo().GetSystemReward(), 50);
    EXPECT_EQ(GameInfo().GetReferralReward(), 7);
    EXPECT_EQ(Ledgers().FindAllSystemGiftLog().size(), 1u);
    EXPECT_EQ(Ledgers().FindAllInviteRewardLog().size(), 1u);
}

TEST_F(ServerCommands, AWrongChecksumGrantsNothingButStillUploadsTheLedgers)
{
    StartGame();
    // Builds a page that promises 50 and 7 but signs them with the given function, which gets the
    // salt from the request's info field. The function is captured by value because the page is
    // used after this lambda has returned.
    const auto forging = [](auto sign) {
        return [sign](const shell::Form& form) {
            return shell::Reply{R"({"error":0,"system":50,"invite":7,"log":true,"info":")" + sign(form["info"]) +
                                "\"}"};
        };
    };
    // Three near misses follow: the right salt with 5 in place of 50, the right amounts with
    // another salt, and the right digest in capitals.
    CheckInfo(forging([](const std::string& salt) { return cCheckInfoCommand::Checksum(salt, 5, 7); }));
    CheckInfo(forging([](const std::string&) { return cCheckInfoCommand::Checksum("old salt", 50, 7); }));
    CheckInfo(forging([](const std::string& salt) {
        std::string digest = cCheckInfoCommand::Checksum(salt, 50, 7);
        std::ranges::transform(digest, digest.begin(), toupper);
        return digest;
    }));
    // Amounts that no checksum vouches for are no grant, though they be negative.
    CheckInfo(always({R"({"error":0,"system":-500,"invite":-7,"log":true,"info":"forged"})"}));

    EXPECT_EQ(GameInfo().GetSystemReward() + GameInfo().GetReferralReward(), 0);
    EXPECT_TRUE(Ledgers().FindAllSystemGiftLog().empty());
    const auto uploads = Game().server().requestsTo("sendLog.php");
    // Each of the four replies asks for the log, and gets it although its grant was refused.
    ASSERT_EQ(uploads.size(), 4u);
    EXPECT_EQ(uploads[0].body(), "code=" + GameInfo().GetInviteCode() + "&transaction=&system=&invite=");
}

TEST_F(ServerCommands, TheUploadListsEveryLedger)
{
    StartGame();
    CheckInfo(shell::granting(5, 9));
    // The transaction has to be logged before details can be added to it. The upload then joins
    // them in one entry: 36 from LogValue, and 4, 1 for true and 6 from LogVerified.
    Ledgers().LogTransaction("T1", "pack");
    Ledgers().LogVerified("T1", 4, true, 6);
    QVLib::cSingleton<cData>::Instance()->SaveAction({Ledgers().LogValue("T1", 36)});
    // Amounts of 0 add no ledger entry, so the system and invite fields still list just the 5 and
    // the 9 from the first check.
    CheckInfo(shell::granting(0, 0, /*wantsLog=*/true));

    const shell::Form upload = Game().server().requestsTo("sendLog.php").at(0);
    EXPECT_THAT(upload["transaction"], MatchesRegex("T1:[-_0-9]+:pack:36:2:4:1:6,"));
    EXPECT_THAT(upload["system"], MatchesRegex("5:[-_0-9]+,"));
    EXPECT_THAT(upload["invite"], MatchesRegex("9:[-_0-9]+,"));
}

TEST_F(ServerCommands, AReplyThatGrantsANegativeAmountIsMalformedAndChangesNothing)
{
    StartGame();
    // One negative amount spoils the whole reply: the 9 beside -5 and the 50 beside -1 are not
    // granted either. Unlike a wrong checksum, such a reply does not bring an upload.
    for (const auto& [system, invite] : {std::pair(-500, -7), std::pair(-5, 9), std::pair(50, -1)})
        CheckInfo(shell::granting(system, invite, /*wantsLog=*/true));

    EXPECT_EQ(GameInfo().GetSystemReward(), 0);
    EXPECT_EQ(GameInfo().GetReferralReward(), 0);
    EXPECT_TRUE(Ledgers().FindAllSystemGiftLog().empty());
    EXPECT_TRUE(Ledgers().FindAllInviteRewardLog().empty());
    EXPECT_TRUE(Game().server().requestsTo("sendLog.php").empty());
}

TEST_F(ServerCommands, AnInviteCodeThatAFriendCouldNotTypeOrAFormCannotCarryAsItStandsIsNotKept)
{
    // The failing page leaves the game without a code at the start, so that an empty code below
    // means a refusal.
    _Options.serverPages["inviteCode.php"] = always({"", 500});
    StartGame();
    // Spaces of every kind, and format characters, show nothing either: a no-break space, a zero-width space, a line
    // separator, an ideographic space, a byte-order mark, a soft hyphen, a right-to-left mark, a word joiner, a tag, a
    // filler.
    const std::string refused[] = {"AB&info=x",     "ABCDEFGHI",     std::string(200'000, 'A'),
                                   R"(AB\u0000CD)", "AB CD",         R"(AB\nCD)",
                                   R"(AB\tCD)",     R"(AB\u007fCD)", R"(AB\u0085CD)",
                                   R"(AB\u00a0CD)", R"(AB\u200bCD)", R"(AB\u2028CD)",
                                   R"(AB\u3000)",   R"(\ufeffABC)",  R"(AB\u00adCD)",
                                   R"(AB\u200fCD)", R"(AB\u2060CD)", R"(AB\udb40\udc41)",
                                   R"(AB\u3164CD)"};
    for (const std::string& code : refused)
    {
        Game().server().setPage("inviteCode.php", always({R"({"error":0,"code":")" + code + "\"}"}));
        PushCommand<cInviteCodeCommand>();
        Game().step(3);
        // Cut to 20 characters, or a failure would print the code of 200,000 letters.
        EXPECT_EQ(GameInfo().GetInviteCode(), "") << code.substr(0, 20);
    }

    // A quote, a digit and a letter outside ASCII are all visible and need no escaping in a form,
    // so this code is kept.
    Game().server().setPage("inviteCode.php", always({R"({"error":0,"code":"Ab\"7\u6f22"})"}));
    PushCommand<cInviteCodeCommand>();
    Game().step(3);
    EXPECT_EQ(GameInfo().GetInviteCode(), "Ab\"7漢");
}

TEST_F(ServerCommands, AStoredCodeWithFormCharactersAddsNoFieldToARequest)
{
    _Options.serverPages["inviteCode.php"] = always({"", 500});
    StartGame();
    // Set directly, which goes round the check that a code from the server has to pass.
    GameInfo().SetInviteCode("AB&info=x+50%");
    CheckInfo(shell::granting(5, 0, /*wantsLog=*/true));

    EXPECT_EQ(GameInfo().GetSystemReward(), 5);
    const shell::Form check = Game().server().requestsTo("checkInfo.php").at(0);
    // The characters &, + and % are escaped, while = may stay, because the field still reads back
    // whole.
    EXPECT_THAT(check.body(), MatchesRegex("code=AB%26info=x%2B50%25&info=.{8}"));
    EXPECT_EQ(check["code"], "AB&info=x+50%");
    const shell::Form upload = Game().server().requestsTo("sendLog.php").at(0);
    EXPECT_EQ(upload["code"], "AB&info=x+50%");
    EXPECT_EQ(upload["transaction"], "");
}

TEST_F(ServerCommands, TheServersClockIsHandedOn)
{
    StartGame().server().setPage("time.php", always({R"({"error":0,"time":1750001234})"}));
    EXPECT_THAT(AskForTime(), testing::ElementsAre(std::pair(1'750'001'234, true)));
}

TEST_F(ServerCommands, AFaultyReplyChangesNothingAndTheTimeRequestIsStillAnsweredOnce)
{
    _Options.serverPages["inviteCode.php"] = always({"", 500});
    StartGame();
    for (const shell::Reply& fault : GetFaultyReplies())
    {
        SCOPED_TRACE(fault.body);
        Game().server().setPage("inviteCode.php", always(fault));
        Game().server().setPage("time.php", always(fault));
        // Only queued here; the frames stepped inside CheckInfo let it run too.
        PushCommand<cInviteCodeCommand>();
        CheckInfo(always(fault));

        // The list must hold exactly one failed answer, so a missing callback and a repeated one
        // both fail the test.
        EXPECT_THAT(AskForTime(), testing::ElementsAre(std::pair(0, false)));
        EXPECT_EQ(GameInfo().GetInviteCode(), "");
        EXPECT_TRUE(Game().server().requestsTo("sendLog.php").empty());
    }
}
