#pragma once

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Tests/Support/GameTest.h"

class cSkillEffect;

/// The first chapter's battle with its rules and its map but no screens and no script, so nothing happens unasked.
class cBattleWithoutScreens : public cBattleSystem
{
public:
    static constexpr unsigned LEVEL_ID = 1;

    cBattleWithoutScreens();
};

/// What a test may choose about a unit.
struct sTestUnit
{
    ePartyType Party = ePartyType::Enemy;
    const char* Tag = "";
    /// A bandit with a sabre.
    unsigned ClassID = 22;
    unsigned WeaponDataID = 1020;
    /// High, so that rounding hides nothing.
    int Level = 30;
    /// The choice for each of its skills.
    int SkillChoice = 0;
};

/// What a test may choose about a skill effect.
struct sTestEffect
{
    float Power = 0;
    int Duration = 3;
    float Chance = 1;
    eSkillTargetType Target = eSkillTargetType::Both;
};

/// Tries the rules of a battle on units of the test's own making.
class cBattleRulesTest : public cGameTest
{
protected:
    using Unit = std::shared_ptr<cBattleCharacter>;

    /// Starts the game and opens a battle.
    void SetUp() override;
    void TearDown() override;

    /// Builds the battle anew from the records, as the loading steps do.
    void OpenBattle();
    /// Saves as a turn start does.
    void SaveBattle();

    static Unit AddUnit(const sTestUnit& unit = {});
    /// Adds the unit to the map too.
    Unit PlaceUnit(const QVLib::sPoint2D<int>& cell, const sTestUnit& unit = {});
    static std::shared_ptr<cSkillEffect> MakeEffect(const QVLib::cBasicString& handlerName,
                                                    const sTestEffect& effect = {});
    void GivePassive(const Unit& unit, const char* handlerName, const sTestEffect& effect = {});
    /// The names of the unit's saved statuses in the order of their arrival, with spaces between.
    static std::string StatusesOf(const Unit& unit);

    cBattleStatusManager& Statuses() const { return *_Battle->GetBattleStatusManager(); }

    std::unique_ptr<cBattleWithoutScreens> _Battle;
};
