/*
 * Plays whole purchases through the store screen against a local server that the tests can make
 * refuse, fail, fall silent or stop. A purchase goes from the card's button through the question
 * about an invite code to time.php, then to verifyGP.php, and ends in a notice or an error. The
 * fixture wraps these taps, and the tests check the balance, the purchase log and the receipts
 * that the server got. Opening the store sets the balance to zero, so the expected amounts are
 * plain sums of what was bought.
 */
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"

#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUI.h"
#include "Classes/GameSystem/Store/Store.h"
#include "Engine/Widget/NineSlice.h"
#include "Shell/Host/Host.h"
#include "Tests/Support/ScriptedGameTest.h"
#include "Tests/Support/ServerFaults.h"

using playtest::Driver;
using shell::always;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Parts of the messages' texts, which are searched for as substrings.
constexpr char THANKS[] = "Your gems have arrived";
constexpr char NOT_COMPLETED[] = "was not completed";
constexpr char CODE_REFUSED[] = "was not accepted";
/// How far into a popup's panel its frame reaches, and how much of that is its see-through fringe.
constexpr float FRAME = 24;
constexpr float FRINGE = 6;

class PurchaseScreen : public cScriptedGameTest
{
protected:
    // Receipts reads the requests back after the fact, so the server must keep them. The option is
    // set before any game is started.
    PurchaseScreen() { _Options.serverRequests = shell::LocalServer::Requests::Kept; }

    static cIAPUIManager& Manager() { return *GameSystem().GetIAPUIManager(); }

    void Open()
    {
        Game().clearScene();
        // Takes away exactly what is there, so the balance starts at 0 whatever the player had.
        GameInfo().ModifyMoney(-GameInfo().GetMoney());
        Manager().SetIsActive(true);
        Game().waitFor("cIAPUI");
    }

    void StartAndOpen()
    {
        StartGame();
        Open();
    }

    // Cancel answers the question whether there is a code to enter; it does not cancel the
    // purchase. The question comes only as long as no code has been redeemed, so afterwards a
    // single tap on the card buys.
    void BuyWithoutCode(const char* button = "_Button1")
    {
        Game().tap(button);
        Game().tap("cDialogBox > Cancel");
    }

    // Leaves the code in the field without confirming it, unless the text itself ends in a line
    // break.
    void TypeCode(const std::string& code)
    {
        Game().tap("_Button1");
        Game().tap("cDialogBox > OK");
        Game().type(code);
    }

    // The line break ends the input and brings up a question that quotes the code; OK then starts
    // the purchase.
    void BuyWithCode(const std::string& code)
    {
        TypeCode(code + "\n");
        Game().tap("cDialogBox > OK");
    }

    /// A notice is no fault of the game; a box that reports an error is logged as one.
    void DismissNotice(const char* fragment) { Dismiss(fragment, testing::IsEmpty()); }
    void DismissError(const char* fragment) { Dismiss(fragment, ElementsAre(HasSubstr(fragment))); }

    // Taking the problems also empties the log, so each message is checked against what was logged
    // since the last check.
    template <class Matcher>
    void Dismiss(const char* fragment, const Matcher& problems)
    {
        Game().waitForText(fragment);
        EXPECT_THAT(Game().takeProblems(), problems);
        Game().tapAt({568, 384});
        Game().step(2);
    }

    /// A blocker that stayed up would take this tap.
    void Close()
    {
        Game().tap("cIAPUI > OnCloseButtonClicked");
        Game().waitUntilGone("cIAPUI");
    }

    std::vector<shell::Form> Receipts() { return Game().server().requestsTo("verifyGP.php"); }
};

}

TEST_F(PurchaseScreen, APackIsCreditedOnceAndSurvivesACrash)
{
    // The game is killed after the notice, so the credit and the log entry must already be stored.
    // The restart may neither lose the 162 gems nor credit them again.
    RunGameAndKill([this](Driver&) {
        Open();
        BuyWithoutCode("_Button2");
        DismissNotice(THANKS);
        Close();
    });

    StartGame();
    EXPECT_EQ(GameInfo().GetMoney(), 162);
    const auto logs = QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindAllPurchaseLog();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs.front()->GetProductID(), IAP_PACK_2_ID);
    EXPECT_EQ(logs.front()->GetState(), ePurchaseState::Notified);
}

TEST_F(PurchaseScreen, EachCardPaysTheAmountThatItShows)
{
    StartAndOpen();
    // With the referral claimed, no code is asked for and a tap on the card leads straight to the
    // notice.
    GameInfo().SetIsReferralClaimed(true);
    for (const std::string shown : {"30", "162", "381", "742", "1,968", "4,000"})
    {
        const auto moneyBefore = GameInfo().GetMoney();
        Game().tap("cIAPUI > " + shown);
        DismissNotice(THANKS);
        std::string digits = shown;
        // Without this, stoi would stop at the comma and read 1,968 as 1.
        std::erase(digits, ',');
        EXPECT_EQ(GameInfo().GetMoney() - moneyBefore, std::stoi(digits));
    }
}

TEST_F(PurchaseScreen, ADragOrAMissingPackBuysNothing)
{
    StartAndOpen();
    Game().wait(1);
    const engine::Point card = screen::centreOf(*screen::find("_Button1"));
    Game().drag(card, card + engine::Point{0, 60});
    // The six packs are counted from 0, so 6 is one past the last. The code given with it must not
    // be stored either.
    Manager().InternalBuy(6, "CODE");
    Game().wait(1);
    EXPECT_FALSE(screen::shows("cDialogBox"));
    EXPECT_EQ(GameInfo().GetClaimingCode(), "");

    // With only one product the first card remains and the second one has to disappear.
    screen::find<cIAPUI>()->Update({GetStore()->FindProduct(IAP_PACK_1_ID)});
    EXPECT_TRUE(screen::shows("_Button1 > Free (sandbox)"));
    EXPECT_FALSE(screen::shows("_Button2"));
    Close();
}

TEST_F(PurchaseScreen, AFriendsCodeEarnsABonusAndIsNotAskedForAgain)
{
    StartAndOpen();
    BuyWithCode(shell::makeInviteCode(42));
    // The thank-you is the store's one text, with or without a bonus.
    Game().waitForText(THANKS);
    EXPECT_FALSE(screen::showsText("bonus"));
    DismissNotice(THANKS);
    // The pack's 30 gems and a bonus of 6 for the code. The second purchase adds a plain 30 and
    // makes 66.
    EXPECT_EQ(GameInfo().GetMoney(), 36);
    EXPECT_FALSE(screen::shows("cInviteCodeUI"));

    Game().tap("_Button1");
    Game().waitForText(THANKS);
    EXPECT_FALSE(screen::showsText("bonus"));
    DismissNotice(THANKS);
    EXPECT_EQ(GameInfo().GetMoney(), 66);
    EXPECT_FALSE(screen::shows("cDialogBox"));
}

TEST_F(PurchaseScreen, AnUnknownOrOwnCodeIsRefusedButThePurchaseStands)
{
    StartAndOpen();
    // The first code belongs to nobody and the second to the player. Both purchases are paid out,
    // and the refusal is shown after the thank-you is dismissed.
    for (const std::string& code : {std::string("NOBODY"), std::string(GameInfo().GetInviteCode())})
    {
        BuyWithCode(code);
        DismissNotice(THANKS);
        Game().waitForText(CODE_REFUSED);
        Game().tap("cDialogBox > OK");
    }
    // The second receipt is the one for the player's own code, which is not sent as it was typed.
    EXPECT_EQ(Receipts().at(1)["claiming_code"], "~~~~~~~~");

    // A refused code does not use up the referral, so the question about a code comes again. The
    // three purchases make 3 * 30 = 90 without a bonus.
    BuyWithoutCode();
    DismissNotice(THANKS);
    EXPECT_FALSE(screen::showsText(CODE_REFUSED));
    EXPECT_EQ(GameInfo().GetMoney(), 90);
}

TEST_F(PurchaseScreen, TheThankYouStandsOverTheRefusedCodeInTheSameFrame)
{
    StartAndOpen();
    BuyWithCode("NOBODY");
    Game().waitForText(CODE_REFUSED);
    Game().waitForText(THANKS);
    Game().wait(0.5f);
    // Taken with the thank-you on top of the dialog; the second picture shows the dialog alone. If
    // the frames coincide, the rim of the panel looks the same in both.
    const playtest::Picture both = Game().takePicture();
    DismissNotice(THANKS);
    Game().wait(0.5f);
    const playtest::Picture dialog = Game().takePicture();

    // The frame of the dialog's panel: its rim and corner ornaments, short of the see-through fringe at its edge,
    // where the box dims the game once more, and of its words further in. There the two frames are one, but for the
    // rounding of what shows through the rim's shading.
    const engine::Node* box = screen::find("cDialogBox");
    // Climbs from the node to the root and accepts it only if the dialog is among its ancestors or
    // is the node itself, and if it is a nine-slice picture. The first such node is taken as the
    // panel.
    const auto isPanel = [box](const engine::Node* node) {
        for (const engine::Node* above = node; above; above = above->parent())
        {
            if (above == box)
                return dynamic_cast<const engine::NineSlice*>(node) != nullptr;
        }
        return false;
    };
    const std::vector<engine::Node*> shown = screen::nodes();
    const auto found = std::ranges::find_if(shown, isPanel);
    ASSERT_NE(found, shown.end());
    const engine::Rect panel{(*found)->toWorld({}), (*found)->contentSize()};
    // Moves all four edges inwards, so the size shrinks by twice the amount: 200 wide and inset by
    // 24 leaves 152.
    const auto inset = [&panel](float by) {
        return engine::Rect{panel.origin + engine::Point{by, by},
                            {panel.size.width - 2 * by, panel.size.height - 2 * by}};
    };
    const engine::Rect outside = inset(FRINGE), inside = inset(FRAME);
    const auto isClose = [](engine::Color a, engine::Color b) {
        constexpr int ROUNDING = 3;
        return std::abs(a.r - b.r) <= ROUNDING && std::abs(a.g - b.g) <= ROUNDING && std::abs(a.b - b.b) <= ROUNDING;
    };
    int compared = 0;
    for (int y = static_cast<int>(outside.bottom()); y < static_cast<int>(outside.top()); ++y)
    {
        for (int x = static_cast<int>(outside.left()); x < static_cast<int>(outside.right()); ++x)
        {
            // Only the band between the two insets is compared. The half added to each coordinate
            // tests the middle of the pixel.
            if (inside.contains({x + 0.5f, y + 0.5f}))
                continue;
            // The scene counts y upwards and the picture counts its rows from the top: with a
            // height of 768, y = 0 is row 767.
            const int row = both.size().height - 1 - y;
            // An assertion stops at the first differing pixel instead of reporting each one in the
            // band.
            ASSERT_PRED2(isClose, both.at(x, row), dialog.at(x, row)) << x << ", " << y;
            ++compared;
        }
    }
    // Guards against a panel so small, or so misplaced, that the loop compared next to nothing.
    EXPECT_GT(compared, 30'000);
    Game().tap("cDialogBox > OK");
}

TEST_F(PurchaseScreen, AnEmptyFieldIsAskedAboutInAWholeSentenceAndBuysWithoutACode)
{
    StartAndOpen();
    TypeCode("\n");
    const std::string question = screen::captionOf(Game().waitFor("cDialogBox > _Label"));
    // These are the traces that an empty code would leave in a sentence written around it, such as
    // a pair of quotes with nothing in between.
    for (const char* gap : {" ?", " .", " \n", "  ", "\"\""})
        EXPECT_THAT(question, testing::Not(HasSubstr(gap))) << question;
    EXPECT_THAT(question, testing::AllOf(HasSubstr("without"), testing::EndsWith("?"))) << question;
    Game().tap("cDialogBox > OK");
    DismissNotice(THANKS);
    EXPECT_FALSE(screen::showsText(CODE_REFUSED));
    EXPECT_EQ(GameInfo().GetMoney(), 30);
}

TEST_F(PurchaseScreen, TappingTheFieldOnOrBesideTheTextStartsTheCodeAfresh)
{
    StartAndOpen();
    TypeCode("OLD");
    const engine::Point field = screen::centreOf(*screen::find("cInviteCodeUI > OnInputButtonClicked"));
    constexpr float BESIDE_THE_TEXT = 150;
    // The second point lies 150 to the left of the field's centre. Each tap must clear the field:
    // MID replaces OLD and NEW replaces MID, so the question quotes NEW alone.
    for (const auto& [point, code] :
         {std::pair{field, "MID"}, std::pair{field - engine::Point{BESIDE_THE_TEXT, 0}, "NEW"}})
    {
        Game().tapAt(point);
        Game().type(code);
    }
    Game().type("\n");
    Game().waitForText("code \"NEW\"?");
    Game().tap("cDialogBox > Cancel");
    Close();
    EXPECT_TRUE(Receipts().empty());
}

TEST_F(PurchaseScreen, TheCodeTakesEightBytesAndCancellingItBuysNothing)
{
    StartAndOpen();
    // This first code is given up at the question; the second round must start with an empty
    // field.
    TypeCode("OLD");
    Game().type("\n");
    Game().tap("cDialogBox > Cancel");
    Game().waitUntilGone("cInviteCodeUI");

    TypeCode("1234567");
    // Seven bytes are in the field. XY would make nine and is refused as a whole, 8 fits as the
    // eighth, and 9 finds no room.
    for (const char* text : {"XY", "8", "9"})
        Game().host().insertText(text);
    Game().tap("cInviteCodeUI > OK");
    Game().type("\n");
    Game().waitForText("code \"12345678\"?");
    Game().tap("cDialogBox > Cancel");
    Close();
    EXPECT_TRUE(Receipts().empty());
}

TEST_F(PurchaseScreen, ACodeTypedOrPastedAsItIsShownLosesItsSpaces)
{
    StartAndOpen();
    // Nine characters with the space, but only eight count, so the last one is not cut off.
    TypeCode("C446 C27F");
    Game().tap("cInviteCodeUI > OK");
    Game().waitForText("code \"C446C27F\"?");
    Game().tap("cDialogBox > Cancel");
    Game().waitUntilGone("cInviteCodeUI");

    // The lone space leaves the field empty. The first paste then fills all eight bytes, so
    // nothing of the other two is taken, not even a part.
    TypeCode(" ");
    for (const char* pasted : {"C446 C27F", " 1 ", "12 34"})
        Game().host().insertText(pasted);
    Game().type("\n");
    Game().waitForText("code \"C446C27F\"?");
    Game().tap("cDialogBox > Cancel");
    Close();
    EXPECT_TRUE(Receipts().empty());
}

TEST_F(PurchaseScreen, APurchaseMustComeAfterTheNextPurchaseTime)
{
    StartAndOpen();
    // The server's time equals the next purchase time, which is still too early although the wait
    // shown is zero. One second later the purchase goes through.
    GameInfo().SetNextMMPurchaseTime(1'750'000'000);
    Game().server().setPage("time.php", always({R"({"error":0,"time":1750000000})"}));
    BuyWithCode("FRIEND");
    DismissNotice("buy again in 00:00:00");
    // The time is asked for before the receipt is sent, so a purchase that comes too early leaves
    // neither a receipt nor a stored code.
    EXPECT_TRUE(Receipts().empty());
    EXPECT_EQ(GameInfo().GetClaimingCode(), "");

    Game().server().setPage("time.php", always({R"({"error":0,"time":1750000001})"}));
    BuyWithoutCode();
    DismissNotice(THANKS);
}

TEST_F(PurchaseScreen, AFaultyOrAbsentServerEndsThePurchaseWithAMessageAndNoBlocker)
{
    StartAndOpen();
    // Only a well-formed refusal says that the purchase was not completed. A success sent with
    // status 500, an error given as a string and a page that is not JSON all count as no
    // confirmation.
    const std::pair<shell::Reply, const char*> verdicts[] = {{{R"({"error":2})"}, NOT_COMPLETED},
                                                             {{R"({"error":0})", 500}, "did not confirm"},
                                                             {{R"({"error":"0"})"}, "did not confirm"},
                                                             {{"<html>\xff\xfe"}, "did not confirm"}};
    for (const auto& [verdict, message] : verdicts)
    {
        Game().server().setPage("verifyGP.php", always(verdict));
        BuyWithoutCode();
        DismissError(message);
    }
    for (const shell::Reply& fault : GetFaultyReplies())
    {
        // verifyGP.php still gives its last bad answer here, but the purchase already ends at the
        // time, as the other message shows.
        Game().server().setPage("time.php", always(fault));
        BuyWithoutCode();
        DismissError(NOT_COMPLETED);
    }
    Game().server().stop();
    BuyWithoutCode();
    DismissError(NOT_COMPLETED);

    Close();
    EXPECT_EQ(GameInfo().GetMoney(), 0);
    // None of the failed purchases may stay behind as one to be tried again.
    EXPECT_TRUE(QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindRetryPurchaseLog().empty());
}

TEST_F(PurchaseScreen, ASilentServerIsGivenUpOn)
{
    StartAndOpen();
    // The server takes the request and does not answer, so the game has to end the wait by itself.
    Game().server().setPage("time.php", always({.body = "", .isSilent = true}));
    BuyWithoutCode();
    DismissError(NOT_COMPLETED);
    Close();
}

TEST_F(PurchaseScreen, AnUnreadableInviteScreenLeavesTheStoreUsable)
{
    _Overlay.Write("UI/CCB/InviteCodeInputUI.ccbi", "broken");
    StartAndOpen();
    // Only makes the taps that would open the code's screen; nothing is typed, since that screen
    // cannot be built.
    TypeCode("");
    Game().waitForText("The invite code cannot be entered without UI/CCB/InviteCodeInputUI.ccbi");
    EXPECT_THAT(Game().takeProblems(), testing::Contains(HasSubstr("InviteCodeInputUI")));
    Game().tap("MessageBox > OK");
    Close();
}
