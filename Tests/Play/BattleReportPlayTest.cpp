/*
 * Plays battles through the driven screens and checks the briefing before them and the report
 * after them. Win stops with the win screen up, so that a test can read its labels; ReadReport
 * then goes through the report screens that remain and ends at the main menu, from where another
 * level can be entered. ReadGoalRows taps nothing, so it must run while the bonus report shows,
 * before ReadReport. The Briefing tests share the fixture.
 */
#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/Weapon.h"
#include "Tests/Support/BattleTest.h"
#include "Tools/Playtest/Driver/Company.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

class BattleReport : public cBattleTest
{
protected:
    void Win(unsigned levelID)
    {
        EnterLevel(levelID, WALKOVER);
        Game().tap("End turn");
        Game().waitFor("cWinUI");
    }

    /// Taps through the report, and lists its screens.
    std::vector<std::string_view> ReadReport()
    {
        const std::set<std::string_view> reports{"cWinUI", "cLevelUpUI", "cLevelRewardUI", "cGameOverUI"};
        std::vector<std::string_view> seen;
        for (auto shown = screen::frontMostOf(reports); !shown.empty(); shown = screen::frontMostOf(reports))
        {
            // The set's own element is stored, not the name just looked up: it views a string
            // literal, so it stays valid after the set and the loop variable are gone.
            seen.emplace_back(*reports.find(shown));
            if (screen::shows("Continue"))
                Game().tap("Continue");
            // Without this wait the next look could find the same screen still closing and list it
            // twice.
            Game().waitUntilGone(seen.back());
        }
        WaitForMainMenu();
        return seen;
    }

    // Sums of gems, not counts of rows: two ticked rows of 10 and 5 and a crossed-out one of 20
    // give paid 15 and missed 20.
    struct sGoalRows
    {
        int paid = 0;
        int missed = 0;
    };

    /// Adds up the gems of the bonus report's rows, by whether each is ticked or crossed out; a row is one or the
    /// other.
    sGoalRows ReadGoalRows()
    {
        sGoalRows rows;
        for (int row = 1; row <= 4; ++row)
        {
            const std::string number = std::to_string(row);
            if (!screen::shows("_MoneyLabel" + number))
                continue;
            const bool isMet = screen::shows("_Success" + number);
            // Both marks or neither fails the test, yet the row is still added, by its tick alone.
            // The label's first character is cut off before the number is read: a sign followed by
            // 20 adds 20.
            EXPECT_NE(isMet, screen::shows("_Missed" + number)) << "row " << row;
            (isMet ? rows.paid : rows.missed) += std::stoi(Text("_MoneyLabel" + number).substr(1));
        }
        return rows;
    }
};

using Briefing = BattleReport;

}

TEST_F(BattleReport, ShowsWhatWasPaidAndAReplayPaysNoGoalTwice)
{
    auto& game = StartGame();
    const int coin = FindGameInfo()->GetCoin();
    const int money = FindGameInfo()->GetMoney();

    Win(LEVEL_ID);
    EXPECT_EQ(Text("_CoinRewardLabel"), std::to_string(FindGameInfo()->GetCoin() - coin));
    EXPECT_FALSE(screen::shows("cBattleUI"));
    // Nothing taps the win screen here, but the level-up is tapped away by hand, so that the goal
    // rows can be read before ReadReport closes them.
    game.waitFor("cLevelUpUI > Lv2");
    game.tap("Continue");
    const int listed = ReadGoalRows().paid;
    EXPECT_GT(listed, 0);
    EXPECT_THAT(ReadReport(), ElementsAre("cLevelRewardUI"));
    EXPECT_EQ(FindGameInfo()->GetMoney(), money + listed);
    EXPECT_EQ(FindGameInfo()->GetTeamLevel(), 2);

    // With skipInfo false the battle stops at its briefing, which names the gems already claimed;
    // _StartButton then begins it.
    EnterBattle(WALKOVER, /*skipInfo=*/false);
    EXPECT_EQ(Text("_ClaimedMoneyLabel"), std::to_string(listed));
    game.tap("Goals");
    EXPECT_TRUE(screen::shows("_RewardClaimedSprite1"));
    game.tap("_StartButton");
    game.tap("End turn");
    game.waitFor("cWinUI");
    // A replay shows neither level-up nor bonus. If 50 gems grew to 70 with the first win, they
    // must still be 70 here, not 90.
    EXPECT_THAT(ReadReport(), ElementsAre("cWinUI"));
    EXPECT_EQ(FindGameInfo()->GetMoney(), money + listed);
}

TEST_F(BattleReport, AGoalThatTheBattleMissedIsListedCrossedOutAndPaysNothing)
{
    auto& game = StartGame();
    const int money = FindGameInfo()->GetMoney();

    // Chapter 2 asks for every enemy to fall, and the walkover leaves one standing.
    Win(2);
    // Either screen may come first, so the wait takes both. For the level-up it asks for the
    // Continue button, because that is tapped next.
    const auto isShown = [] { return screen::shows("cLevelUpUI > Continue") || screen::shows("cLevelRewardUI"); };
    game.waitUntil(isShown, "the level-up or the bonus report");
    if (!screen::shows("cLevelRewardUI"))
    {
        game.tap("Continue");
        game.waitFor("cLevelRewardUI");
    }
    const sGoalRows rows = ReadGoalRows();
    EXPECT_GT(rows.paid, 0);
    EXPECT_GT(rows.missed, 0);
    ReadReport();
    EXPECT_EQ(FindGameInfo()->GetMoney(), money + rows.paid);
}

// The prologue is fought at level 0, which is why a new hero has 306 HP there and 344 at the company's first level.
TEST_F(BattleReport, TheFirstLevelOfANewCompanyIsNoLevelUp)
{
    // The prologue's foe ends its turn before the hero's comes, and the win with it.
    constexpr char PROLOGUE_WALKOVER[] = R"(
        level:OnSetup(function()
            level:Enemy { class = Class.Bandit, slot = 1, moves = false, acts = false }
            level:Condition("LEVEL_1_WIN", Win.Now())
        end)
    )";
    auto& game = StartGame();
    // Puts the started company back before its first level, so that winning level 0 raises it from
    // 0 to 1.
    FindGameInfo()->SetTeamLevel(0);
    EnterLevel(0, PROLOGUE_WALKOVER);
    const auto character = QVLib::cSingleton<cCharacterManager>::Instance()->FindCharacter(MAIN_CHARACTER_TAG);
    EXPECT_EQ(Hero()->GetLevel(), 0);
    EXPECT_EQ(Hero()->GetMaxHP(), character->GetMaxHP());
    const int prologueHP = Hero()->GetMaxHP();
    PlayUntil([] { return screen::shows("cWinUI"); }, "the victory");
    game.waitUntilGone("cWinUI");
    // Gives a level-up screen time to appear before its absence is checked.
    game.step(3);
    EXPECT_FALSE(screen::shows("cLevelUpUI"));
    EXPECT_EQ(FindGameInfo()->GetTeamLevel(), 1);
    EXPECT_EQ(character->GetLevel(), 1);
    EXPECT_GT(character->GetMaxHP(), prologueHP);
}

TEST_F(BattleReport, TheLevelUpNamesTheLevelThatFollowsTheBattles)
{
    // The screen tells the level of the battle's frontier, however the report reached it.
    auto& game = StartGame();
    EnterLevel(LEVEL_ID, WALKOVER);
    PlayUntilPlayerTurn();
    // Jumps to the level-up without a win, so no raised team level can account for the number
    // shown: level 1 has to give Lv2.
    Battle().GetBattleReportUIManager()->ChangeState(cBattleReportUIManager::eBattleReportUIState::LevelUp);
    game.waitFor("cLevelUpUI > Lv" + std::to_string(LEVEL_ID + 1));
}

TEST_F(BattleReport, TheEndingFollowsEveryWinOfTheLastLevel)
{
    StartGame();
    const unsigned last = QVLib::cSingleton<cLevelManager>::Instance()->GetLastLevelID();
    Win(last);
    EXPECT_THAT(ReadReport(), ElementsAre("cWinUI", "cLevelUpUI", "cLevelRewardUI", "cGameOverUI"));
    // Replaying the last level drops level-up and bonus but keeps the ending. It can be entered at
    // once because ReadReport waited for the main menu.
    Win(last);
    EXPECT_THAT(ReadReport(), ElementsAre("cWinUI", "cGameOverUI"));
}

TEST_F(BattleReport, AnAwardWithoutAPictureIsStillNamed)
{
    constexpr auto GRADE_WITHOUT_BACKGROUND = static_cast<eWeaponType>(3);
    auto& game = StartGame();
    Win(LEVEL_ID);
    // The win comes first so that there is an award to overwrite. GetAward gives a pointer to
    // const, so the cast is needed to change the object in place.
    const unsigned sword = Hero()->GetWeapon()->GetWeaponData()->GetWeaponDataID();
    *std::const_pointer_cast<sLevelAwardInfo>(Battle().GetBattleRewardManager()->GetAward()) = {
        eLevelAwardType::Weapon, sword, GRADE_WITHOUT_BACKGROUND};

    // The win screen now up was filled from the earlier award; it is taken out so that Activate
    // can show one for the new award.
    game.waitFor("cWinUI").removeFromParent(/*cleanUp=*/false);
    Battle().GetBattleReportUIManager()->Activate();
    EXPECT_EQ(Text("_ItemRewardLabel"), cLanguageManager::Instance()->GetWeaponName(sword, GRADE_WITHOUT_BACKGROUND));
}

TEST_F(BattleReport, AnEndThatIsNoWinIsADefeat)
{
    auto& game = StartGame();
    EnterBattle(WALKOVER);
    PlayUntilPlayerTurn();
    // Activated in mid-battle, with the win condition unmet, the report opens as a defeat.
    Battle().GetBattleReportUIManager()->Activate();
    game.tap("cLoseUI > OnBackButtonClicked");
    WaitForMainMenu();
    EXPECT_EQ(FindGameInfo()->GetTeamLevel(), 1);
}

TEST_F(Briefing, AUnitWithoutAWeaponHasAnEmptySlot)
{
    auto& game = StartGame();
    EnterBattle("level:OnSetup(function() level:Enemy { class = Class.Brute, slot = 1, tag = 'Foe' } end)",
                /*skipInfo=*/false);
    Unit("Foe")->DestroyWeapon();

    game.tap("_CompanionListButton");
    game.tap("_EnemyListButton");
    EXPECT_EQ(Text("_TypeNameLabel"), "Brute");
    EXPECT_TRUE(screen::shows("_WeaponInfoSlot > --"));
    game.tap("_WeaponInfoSlot");
    EXPECT_FALSE(screen::shows("cWeaponInfoBox"));
}

TEST_F(Briefing, ItsPagesDescribeTheBattleAndBackLeavesWithoutStartingIt)
{
    auto& game = StartGame();
    playtest::company::recruit(21, eRank::A);
    EnterBattle(R"(
        level:OnSetup(function()
            level:Allow { each = 1 }
            level:Enemy { class = Class.Brute, slot = 1, super = 1 }
            level:Enemy { class = Class.Bandit, slot = 2 }
            level:Condition("LEVEL_1_WIN", Win.DefeatAll())
            level:Condition("LEVEL_2_WIN", Win.Survive(900))
            level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
        end)
    )",
                /*skipInfo=*/false);

    game.tap("_RequirementButton");
    EXPECT_EQ(Text("_WinRequirementLabel2"), GetText("LEVEL_2_WIN"));
    EXPECT_FALSE(screen::shows("_WinRequirementLabel0"));
    EXPECT_EQ(Text("_LoseRequirementLabel0"), GetText("CONDITION_HERO_FALLS"));
    EXPECT_FALSE(screen::shows("_RewardClaimedSprite1"));

    game.tap("_CompanionListButton");
    EXPECT_EQ(screen::findAll("cCharacterItemUI").size(), 2u);
    EXPECT_EQ(Text("_TypeNameLabel"), "General");

    game.tap("_EnemyListButton");
    EXPECT_EQ(Text("_TypeNameLabel"), "Bandit");
    // Of the two enemies only the Brute was given super, so the same slot opens a box for it and
    // nothing for the Bandit.
    game.tap("_SSkillInfoSlot");
    EXPECT_FALSE(screen::shows("cSkillInfoBox"));
    game.tap("cCharacterItemUI[1]");
    EXPECT_EQ(Text("_TypeNameLabel"), "Brute");
    game.tap("_SSkillInfoSlot");
    game.tap("cSkillInfoBox > OnCloseButtonClicked");

    game.tap("cBattleInfoUI > _BackButton");
    WaitForMainMenu();
    EXPECT_EQ(QVLib::cSingleton<cLevelManager>::Instance()->FindStartedLevel(), nullptr);
}

TEST_F(Briefing, EveryMapMeetsTheTopOfItsFrameAsItMeetsItsSides)
{
    auto& game = StartGame();
    const unsigned last = QVLib::cSingleton<cLevelManager>::Instance()->GetLastLevelID();
    for (unsigned level = 0; level <= last; ++level)
    {
        EnterLevel(level, nullptr, /*skipInfo=*/false);
        const engine::Node& map = game.waitFor("cBattleInfoMapUI > cBattleMiniMap");
        // The map's slot stands in the dark well that frames it.
        const engine::Rect box = OnScreen(map);
        const engine::Rect frame = OnScreen(*map.parent()->parent());
        // The narrower side gap is the limit, with one unit of slack: gaps of 10 and 12 at the
        // sides allow up to 11 at the top.
        const float side = std::min(box.left() - frame.left(), frame.right() - box.right());
        EXPECT_LE(frame.top() - box.top(), side + 1) << "chapter " << level;
        game.tap("cBattleInfoUI > _BackButton");
        WaitForMainMenu();
    }
}
