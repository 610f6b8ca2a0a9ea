#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/LevelManager.h"
#include "Tests/Support/BattleTest.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{

/// What the player sees granted on the screens that follow a won battle of the first chapter.
std::string Winnings()
{
    const auto info = FindGameInfo();
    const auto level = QVLib::cSingleton<cLevelManager>::Instance()->FindLevel(1);
    std::ostringstream out;
    out << "coin " << info->GetCoin() << ", gems " << info->GetMoney() << ", cure charges " << info->GetCureRemainder()
        << ", battle to resume " << level->GetIsStarted();
    return out.str();
}

/// The screens of a won battle, in the order in which they come.
constexpr std::string_view REPORT[] = {"cWinUI", "cLevelUpUI", "cLevelRewardUI"};

class KilledWin : public cBattleTest, public testing::WithParamInterface<std::string_view>
{
};

}

TEST_P(KilledWin, KeepsWhatTheReportShowed)
{
    RunGameAndKill([&](playtest::Driver& game) {
        EnterBattle(WALKOVER);
        game.tap("End turn");
        for (const std::string_view screen : REPORT)
        {
            game.waitFor(std::string(screen) + (screen == "cLevelUpUI" ? " > Continue" : ""));
            if (screen == GetParam())
                break;
            if (screen == "cLevelUpUI")
                game.tap("Continue");
        }
        // The report does not show the battle as one to resume, and the rewards are the game's own by now.
        const std::string shown = Winnings();
        _DataFolder.Write("shown", shown.substr(0, shown.find(", battle")) + ", battle to resume 0");
    });
    RunGame([&](playtest::Driver&) {
        EXPECT_EQ(Winnings(), _DataFolder.Read("shown"));
        EXPECT_GE(FindGameInfo()->GetTeamLevel(), 2);
    });
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, KilledWin, testing::ValuesIn(REPORT),
                         [](const auto& screen) { return std::string(screen.param.substr(1)); });
