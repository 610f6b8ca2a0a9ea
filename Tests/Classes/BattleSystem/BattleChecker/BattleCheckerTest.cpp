/*
 * Tests the conditions that win or lose a battle, against one fixed scene that the fixture sets
 * up. A table pairs condition codes and parameters with the expected answer, and its rows are
 * created as checkers, saved, loaded and then asked in the order of their creation. Codes below
 * 2000 belong to winning and the others to losing. Two further tests cover which checker decides
 * when several hold, and removal by name.
 */
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/Data/BattleCheckerInfo.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/StatisticManager.h"
#include "Tests/Support/BattleRulesTest.h"

namespace
{

struct sConditionCase
{
    int Code;
    // Entries that a row leaves out are null pointers, whereas "" is an empty string, so the table
    // feeds both to the checkers.
    std::array<const char*, 4> Params;
    bool Holds;
};

// The hero and an ally stand in the village, the chief at (11, 5); three passes have gone by and a poacher has fallen.
constexpr sConditionCase CONDITION_CASES[] = {
    {1001, {"gone", "", "absent"}, true},
    {1001, {"gone", "", "", "chief"}, false},
    {1001, {}, true},
    {1002, {}, false},
    {1003, {"chief", "11", "5"}, true},
    {1003, {"chief", "5", "11"}, false},
    {1003, {"gone", "0", "0"}, false},
    {1004, {"3"}, true},
    {1004, {"4"}, false},
    {1005, {"2", "11", "5"}, true},
    {1005, {"1", "11", "5"}, false},
    {1006, {"hero", "", "ally", "Village"}, true},
    {1006, {"hero", "chief", "", "Village"}, false},
    {1006, {"gone", "", "", ""}, false},
    {1007, {"1", "2", "Village"}, true},
    {1007, {"1", "3", "Village"}, false},
    {1007, {"2", "1", "Village"}, false},
    {1008, {}, true},
    {2001, {"gone"}, true},
    {2001, {"hero"}, false},
    {2002, {}, false},
    {2004, {" 3 passes"}, true},
    {2004, {"4"}, false},
    {2008, {}, true},
    {2009, {"72", "0"}, true},
    {2009, {"72", "22"}, false},
};

class BattleChecker : public cBattleRulesTest
{
protected:
    void SetUp() override
    {
        // The base sets up the battle that the lines below fill, so it has to run first.
        cBattleRulesTest::SetUp();
        const Unit hero = PlaceUnit({5, 4}, {.Party = ePartyType::Player, .Tag = "hero"});
        FindGameInfo()->SetMainBattleCharacterID(hero->GetBattleCharacterID());
        PlaceUnit({6, 4}, {.Party = ePartyType::Player, .Tag = "ally"});
        PlaceUnit({11, 5}, {.Tag = "chief"});
        // Three passes separate the rows with a limit of 3, which hold, from those with 4. The row
        // " 3 passes" also reads as 3, so blanks before a number and text after it do no harm.
        for (int pass = 0; pass < 3; ++pass)
            _Battle->StepLevelTimeTick();
        Statistics().MarkDie(72, ePartyType::Enemy, true);
    }

    // Asked of the battle at each call, so that no reference is carried across OpenBattle.
    cBattleCheckerManager& Checkers() const { return *_Battle->GetBattleCheckerManager(); }

    std::shared_ptr<cBattleChecker> Add(int code, const char* name, const std::array<const char*, 4>& params = {})
    {
        const cBattleCheckerParamInfo info{params[0], params[1], params[2], params[3]};
        // The cast is unchecked, so a test can pass a code without a checker, such as 1234, and
        // gets null back.
        return Checkers().CreateChecker(static_cast<eBattleCheckerType>(code), name,
                                        std::make_shared<cBattleCheckerParamInfo>(info), "KEY");
    }
};

}

TEST_F(BattleChecker, EachHoldsExactlyWhenItShouldAlsoAfterAResume)
{
    for (const sConditionCase& row : CONDITION_CASES)
        Add(row.Code, "case", row.Params);
    SaveBattle();
    OpenBattle();
    // The units must be on the map again before the checks, as some rows ask who stands on a cell
    // or in an area.
    _Battle->GetBattleMapManager()->LoadBattleCharacter();

    const auto checkers = Checkers().FindAllBattleChecker();
    // The loop below walks the checkers and the table in step and would run past the end if a
    // checker were missing.
    ASSERT_EQ(checkers.size(), std::size(CONDITION_CASES));
    auto checker = checkers.begin();
    for (const sConditionCase& row : CONDITION_CASES)
    {
        SCOPED_TRACE(testing::Message() << row.Code << " " << testing::PrintToString(row.Params));
        EXPECT_EQ((*checker)->Check(), row.Holds);
        // The iterator moves on here, after both questions have gone to the same checker.
        EXPECT_EQ((*checker++)->IsWin(), row.Code < 2000);
    }
}

TEST_F(BattleChecker, TheFirstCreatedDecidesWhenBothSidesFallTogether)
{
    const auto lose = Add(2002, "lose");
    const auto win = Add(1002, "win");
    EXPECT_FALSE(Checkers().Check());

    BattleCharacters().RemoveAllBattleCharacter();
    EXPECT_TRUE(win->Check());
    EXPECT_TRUE(Checkers().Check());
    // Both conditions hold now, and the losing one fires because it was created first. Check tells
    // that the battle is decided, not who won it.
    EXPECT_EQ(Checkers().GetFiredChecker(), lose);
}

TEST_F(BattleChecker, RemovingANameRemovesAllThatBearItForGood)
{
    EXPECT_FALSE(Add(1234, "unknown"));
    Add(1008, "doomed");
    Add(1002, "kept");
    Add(2008, "doomed");

    Checkers().DestoryChecker("doomed");
    // Both removed conditions hold in the table above, so a false here shows that neither is left.
    // The kept one does not hold while the chief stands.
    EXPECT_FALSE(Checkers().Check());
    SaveBattle();
    OpenBattle();

    EXPECT_FALSE(Checkers().IsCheckerExist("doomed"));
    EXPECT_EQ(Checkers().FindBattleWinChecker().size(), 1u);
    EXPECT_TRUE(Checkers().FindBattleLoseChecker().empty());
}
