#include "Tools/Playtest/Stress/Referee.h"

#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Tools/Playtest/Campaign/Fight.h"

#include <utility>

namespace playtest
{

namespace
{

constexpr int framesBetweenInspections = 20;
constexpr int longestStillScreenSeconds = 60;
constexpr int longestTurnSeconds = 300;

/// How the logged lines begin that are no fault. The store and the help desk speak to the player through message boxes,
/// and a lesson gives way when a tap slips in between two of its steps and opens another screen.
constexpr std::array harmlessLines{": ", "Error: ", "Help desk: ", "Skipped the tutorial step"};

bool isHarmless(const std::string& problem)
{
    return std::ranges::any_of(harmlessLines, [&](const char* start) { return problem.starts_with(start); });
}

/// Outside a battle, something that never repeats.
std::string describeTurn(int frame)
{
    const cBattleSystem* battle = runningBattle();
    if (!battle || !battle->GetStatusAnimationHandler())
        return std::to_string(frame);
    return std::to_string(battle->GetBattleManager()->GetHostBattleCharacterID()) + " in pass " +
           std::to_string(battle->GetLevel()->GetTimeTick());
}

}

void expectSoundRecords()
{
    const auto purse = FindGameInfo();
    if (purse->GetCoin() < 0 || purse->GetMoney() < 0 || purse->GetCureRemainder() < 0 ||
        purse->GetSkillRefreshRemainder() < 0)
        throw Failure("a balance is negative");

    const auto characters = QVLib::cSingleton<cCharacterManager>::Instance();
    if (!characters->FindCharacter(purse->GetMainCharacterID()))
        throw Failure("the hero is missing");

    std::set<std::shared_ptr<cWeapon>> weapons;
    for (const auto& character : characters->FindAllCharacters([](const auto&, const auto&) { return false; }))
    {
        if (!character->GetWeapon() || !weapons.insert(character->GetWeapon()).second)
            throw Failure("character " + std::to_string(character->GetCharacterID()) + " has no weapon of its own");
    }
}

void Referee::inspect()
{
    const int frame = _driver.frameCount();
    if (frame - _frameOfInspection < framesBetweenInspections)
        return;
    _frameOfInspection = frame;

    expectNoProblems();
    expectSoundRecords();
    expectChange(_screen, listOf(screen::texts()), longestStillScreenSeconds, "no tap leaves this screen");
    expectChange(_turn, describeTurn(frame), longestTurnSeconds, "no tap ends this turn");
}

void Referee::expectNoProblems()
{
    std::vector<std::string> problems = _driver.takeProblems();
    std::erase_if(problems, isHarmless);
    if (!problems.empty())
        throw Failure("the game had problems:" + listOf(problems));
}

void Referee::expectChange(Pulse& pulse, std::string state, int seconds, const std::string& complaint) const
{
    if (state != pulse.state)
        pulse = {std::move(state), _driver.frameCount()};
    else if (_driver.frameCount() - pulse.frameOfChange > seconds * framesPerSecond)
        throw Failure(complaint + ", with the texts:" + listOf(screen::texts()));
}

}
