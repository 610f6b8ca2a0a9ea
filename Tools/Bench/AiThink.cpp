#include "Classes/BattleSystem/BattleMapManager/BattleAgent.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/ClassDataManager.h"
#include "Tools/Playtest/Driver/Battlefield.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace
{

using Milliseconds = std::chrono::duration<double, std::milli>;
using Units = std::vector<std::shared_ptr<cBattleCharacter>>;

constexpr unsigned seed = 1;
constexpr int smallSide = 24;
constexpr int smallUnitCount = 24;
constexpr int largeSide = 64;
constexpr int largeUnitCount = 100;

/// Drawn from evenly: 15% blocked cells and 10% walls.
constexpr std::string_view groundMix = "###|_ff.............";
constexpr std::array allyClasses{21u, 31u, 51u, 61u, 71u, 81u};
constexpr std::array aiTypes{eAIType::ClassWeight, eAIType::Nearest, eAIType::HighestHP, eAIType::LowestHP};

playtest::MapSketch generateMap(int side, std::mt19937& random)
{
    std::vector<std::string> rows(side, std::string(side, ' '));
    for (std::string& row : rows)
        std::ranges::generate(row, [&] { return groundMix[random() % groundMix.size()]; });
    return {rows};
}

/// The sides hold overlapping halves of the map, so that some units fight while others have far to go.
sCell pickFreeCell(const cBattleMapManager& map, int side, bool isEnemy, std::mt19937& random)
{
    const int band = side * 3 / 5;
    while (true)
    {
        const auto depth = static_cast<int>(random() % band);
        const sCell cell{isEnemy ? side - 1 - depth : depth, static_cast<int>(random() % side)};
        if (const auto node = map.GetNode(cell); !node->IsBlocked() && !node->IsOccupied())
            return cell;
    }
}

/// Each ally class meets an enemy of its own kind: of all the other classes of its type in the game data, the one
/// with the lowest ID that has a super skill, which leaves out the villagers and the story's people drawn from them.
std::vector<unsigned> findEnemyClasses()
{
    auto classes = QVLib::cSingleton<cClassDataManager>::Instance()->FindAllClassData();
    std::ranges::sort(classes, {}, &cClassData::GetClassID);
    std::vector<unsigned> enemies;
    for (const unsigned ally : allyClasses)
    {
        const auto allyData = QVLib::cSingleton<cClassDataManager>::Instance()->FindClassData(ally);
        const auto enemy = std::ranges::find_if(classes, [&](const auto& data) {
            return data->GetClassType() == allyData->GetClassType() && data->GetSSkill1ID() != 0 &&
                   std::ranges::find(allyClasses, data->GetClassID()) == allyClasses.end();
        });
        if (enemy == classes.end())
            throw std::runtime_error("the game data has no enemy class of the type of class " + std::to_string(ally));
        enemies.push_back((*enemy)->GetClassID());
    }
    return enemies;
}

/// Every unit has four skills.
Units deploy(playtest::Battlefield& field, int side, int count, std::mt19937& random)
{
    const std::vector<unsigned> enemyClasses = findEnemyClasses();
    Units units;
    for (int index = 0; index < count; ++index)
    {
        const bool isEnemy = index % 2 == 1;
        const std::size_t kind = index / 2 % allyClasses.size();
        const cCreateBattleNonPlayerInfo info{.ClassID = isEnemy ? enemyClasses[kind] : allyClasses[kind],
                                              .Party = isEnemy ? ePartyType::Enemy : ePartyType::Player,
                                              .StatusSkill = 1,
                                              .SuperSkill = 1,
                                              .UltimateSkill = 1,
                                              .Tag = index == 0 ? MAIN_CHARACTER_TAG : ""};
        const auto unit = field.addUnit(info, pickFreeCell(field.map(), side, isEnemy, random));
        unit->SetAIType(aiTypes[random() % aiTypes.size()]);
        // A quarter of the units have saved up for every skill; the rest can only strike, and so mostly walk.
        while (index % 8 < 2 && unit->GetAP() < unit->GetMaxAP())
            unit->UpdateTimeTick();
        // One in ten is rooted, and so tries every goal before it gives up.
        if (index % 10 == 6)
            unit->MarkStopMove();
        units.push_back(unit);
    }
    return units;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

Milliseconds timeDecision(playtest::Battlefield& field, const std::shared_ptr<cBattleCharacter>& unit)
{
    const auto start = std::chrono::steady_clock::now();
    {
        cBattleAgent agent(&field, unit);
        agent.Think();
        benchmark::DoNotOptimize(agent.GetSkillID());
    }
    return std::chrono::steady_clock::now() - start;
}

/// One iteration is one unit's decision. Each is repeated and its median taken, to leave out the machine's hiccups.
void AiThink(benchmark::State& state)
{
    const auto side = static_cast<int>(state.range(0));
    std::mt19937 random(seed);
    playtest::Battlefield field(generateMap(side, random));
    const Units units = deploy(field, side, side == smallSide ? smallUnitCount : largeUnitCount, random);

    std::vector<std::vector<double>> timesByUnit(units.size());
    std::size_t turn = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        const std::size_t index = turn++ % units.size();
        timesByUnit[index].push_back(timeDecision(field, units[index]).count());
    }

    std::erase_if(timesByUnit, [](const auto& times) { return times.empty(); });
    std::vector<double> decisions;
    std::ranges::transform(timesByUnit, std::back_inserter(decisions), median);
    state.counters["median_ms"] = median(decisions);
    state.counters["slowest_ms"] = std::ranges::max(decisions);
}

BENCHMARK(AiThink)->Arg(smallSide)->Arg(largeSide)->Unit(benchmark::kMillisecond);

}
