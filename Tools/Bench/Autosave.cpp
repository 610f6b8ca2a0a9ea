/*
 * Measures how long the game takes to save 24 changed units, beside a plain SQL update of the
 * table that holds them. Both cases call savedUnits, which makes and saves the units on its first
 * call, so the rows exist whichever case runs first or alone. Both go by real time, since CPU time
 * would leave out the waiting for the disk.
 */
#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/Data/Data.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Generated/Settings.h"
#include "Library/QVLib/Data/Sqlite.h"
#include "Tools/Playtest/Driver/Battlefield.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace QVLib::QVData;

constexpr int unitCount = 24;
constexpr unsigned banditClass = 22;

/// Made and saved once, for both cases.
const std::vector<std::shared_ptr<cBattleCharacter>>& savedUnits()
{
    static const auto units = [] {
        std::vector<std::shared_ptr<cBattleCharacter>> made(unitCount);
        for (auto& unit : made)
            unit = playtest::Battlefield::makeUnit({.ClassID = banditClass, .Party = ePartyType::Enemy});
        cData::Instance()->SaveEverything();
        return made;
    }();
    return units;
}

/// As at a turn's start, when the clock has changed every unit.
void Autosave(benchmark::State& state)
{
    const auto& units = savedUnits();
    int order = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        // The number runs on across iterations, so no unit gets the value it already has: the
        // first gets 1, then 25, then 49.
        for (const auto& unit : units)
            unit->SetOrder(++order);
        if (!cData::Instance()->SaveEverything())
            return state.SkipWithError("the save failed");
    }
}

/// The yardstick: the same rows of the same file, rewritten by one statement.
void BareTransaction(benchmark::State& state)
{
    // Called for its effect alone, which is that the rows are there to update.
    savedUnits();
    const std::filesystem::path folder = QVLib::cSingleton<cGameSystem>::Instance()->SetUpDocumentPath("Data");
    const Connection save = OpenDatabase((folder / "data.dat").string());
    if (!save || !sqlite3_key(save, Settings::DatabasePassPhrase))
        return state.SkipWithError("the save cannot be opened");

    for ([[maybe_unused]] auto iteration : state)
    {
        // Without a WHERE the update changes every row of the table, and each iteration pays for
        // one commit.
        if (!Execute(save, "BEGIN; UPDATE `battle_character` SET `Order` = `Order` + 1; COMMIT"))
            return state.SkipWithError("the transaction failed");
    }
}

BENCHMARK(Autosave)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareTransaction)->UseRealTime()->Unit(benchmark::kMillisecond);

}
