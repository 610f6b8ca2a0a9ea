#include "Tools/Playtest/Stress/Referee.h"

#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/TextKeys.h"
#include "Tools/Playtest/Campaign/Fight.h"

#include <utility>

namespace playtest
{

namespace
{

constexpr int framesBetweenInspections = 20;
constexpr int longestStillScreenSeconds = 60;
constexpr int longestTurnSeconds = 300;

/// How the logged errors begin that are no fault: a lesson gives way when a tap slips in between two of its steps and
/// opens another screen.
constexpr std::array harmlessLines{"Skipped the tutorial step"};

/// What the store says when the server fails it.
std::vector<std::string> serverFaultLines()
{
    const auto text = [](const char* key) {
        return "Error: " + std::string(cLanguageManager::Instance()->GetText(key));
    };
    return {text(IAP_UPDATE_FAIL), text(IAP_BUY_FAIL), "Error: The server did not confirm the purchase"};
}

/// What the game says when it cannot save: a log line, a battle that cannot be set up, and a flow script whose new tag
/// cannot be made, which stops its handler until the next time that it runs.
constexpr std::array fullDiskFragments{"could not be saved", "Error: The battle could not be set up",
                                       "MarkFlowTag - Fail to mark tag."};

bool isExpected(const std::string& problem, const Provocations& provocations)
{
    const auto starts = [&](const auto& start) { return problem.starts_with(start); };
    const auto contains = [&](const auto& fragment) { return problem.find(fragment) != std::string::npos; };
    return std::ranges::any_of(harmlessLines, starts) ||
           (provocations.brokenServer && std::ranges::any_of(serverFaultLines(), starts)) ||
           (provocations.fullDisk && std::ranges::any_of(fullDiskFragments, contains));
}

/// The texts on screen, with every reading of a clock blanked out: a countdown moves on by itself.
std::string textsWithoutClocks()
{
    std::vector<std::string> texts = screen::texts();
    for (std::string& text : texts)
    {
        std::string kept;
        for (std::size_t start = 0; start < text.size();)
        {
            std::size_t end = start;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == ':'))
                ++end;
            const std::string_view run(text.data() + start, end - start);
            if (end == start)
                kept += text[end++];
            else
                kept +=
                    run.find(':') != run.npos && run.find_first_of("0123456789") != run.npos ? "#" : std::string(run);
            start = end;
        }
        text = kept;
    }
    return listOf(texts);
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

void Referee::inspect(const Provocations& provocations)
{
    const int frame = _driver.frameCount();
    if (frame - _frameOfInspection < framesBetweenInspections)
        return;
    _frameOfInspection = frame;

    expectNoProblems(provocations);
    expectSoundRecords();
    expectChange(_screen, textsWithoutClocks(), longestStillScreenSeconds, "no tap changes this screen");
    expectChange(_turn, describeTurn(frame), longestTurnSeconds, "no tap ends this turn");
}

void Referee::expectNoProblems(const Provocations& provocations)
{
    std::vector<std::string> problems = _driver.takeProblems();
    std::erase_if(problems, [&](const std::string& problem) { return isExpected(problem, provocations); });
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
