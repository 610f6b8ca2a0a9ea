/*
 * Starts the engine with the game data for map tests and gives them short ways to open a sketched
 * battlefield, put units on it and ask who stands on a cell. Open comes before the other helpers,
 * because the field is empty until then.
 */
#pragma once

#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Tests/Support/GameDataTest.h"
#include "Tools/Playtest/Driver/Battlefield.h"
#include "Tools/Playtest/Driver/Driver.h"

/// The real data, the engine and a battle that has only its map.
class cBattlefieldTest : public cGameDataTest
{
protected:
    using Unit = std::shared_ptr<cBattleCharacter>;

    static constexpr unsigned SWORDSMAN = 21;
    static constexpr unsigned BANDIT = 22;
    static constexpr unsigned PRIEST = 31;
    static constexpr unsigned ARCHER = 71;

    void SetUp() override
    {
        cGameDataTest::SetUp();
        _Game.startEngine();
    }

    void TearDown() override
    {
        // The field goes first, so that a problem reported while it is torn down still fails the
        // test.
        _Field.reset();
        EXPECT_EQ(_Game.takeProblems(), std::vector<std::string>{});
        cGameDataTest::TearDown();
    }

    void Open(const playtest::MapSketch& sketch) { _Field.emplace(sketch); }
    cBattleMapManager& Map() { return _Field->map(); }

    Unit AddAlly(const sCell& cell, unsigned classID = SWORDSMAN, const char* tag = "")
    {
        return _Field->addUnit({.ClassID = classID, .Party = ePartyType::Player, .Tag = tag}, cell);
    }

    Unit AddEnemy(const sCell& cell) { return _Field->addUnit({.ClassID = BANDIT, .Party = ePartyType::Enemy}, cell); }

    static unsigned IDOf(const Unit& unit) { return unit->GetBattleCharacterID(); }
    // Gives 0 for a free cell; the cell must lie on the map.
    unsigned OccupantOf(const sCell& cell) { return Map().GetBattleGrid(cell)->GetBattleCharacterID(); }

    playtest::Driver _Game;
    std::optional<playtest::Battlefield> _Field;
};
