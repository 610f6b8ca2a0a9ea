/*
 * Sets up a battle on an empty scene, so that its rules can be tested without the battle screens.
 * cBattleWithoutScreens runs the loading and creating steps of the battle system itself, and the
 * fixture owns one such battle at a time. Tests then add units, with or without a place on the
 * map, give them effects and read their statuses back as text.
 */
#include "Tests/Support/BattleRulesTest.h"

#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleNonPlayer.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillEffectDataManager.h"
#include "Classes/Data/StatusManager.h"
#include "Classes/Data/WeaponManager.h"

// Characters, checkers, statuses and the level are loaded before the managers are created.
cBattleWithoutScreens::cBattleWithoutScreens() : cBattleSystem(LEVEL_ID)
{
    LoadBattleCharacters();
    LoadCheckerInfos();
    LoadStatuses();
    FindLevel();
    CreateBattleManager();
    CreateBattleMapManager();
    CreateBattleStatusIconManager();
    CreateBattleStatusManager();
    CreateBattleCheckerManager();
    CreateBattleRewardManager();
    CreateBattleScheduler();
    CreateAttackAnimationHandler();
    CreateStatusAnimationHandler();
}

void cBattleRulesTest::SetUp()
{
    StartOnEmptyScene();
    OpenBattle();
}

void cBattleRulesTest::TearDown()
{
    // The battle has to go while the game that cGameTest takes down is still there.
    _Battle.reset();
    cGameTest::TearDown();
}

void cBattleRulesTest::OpenBattle()
{
    // Without this, make_unique would build the new battle while the old one still existed, and
    // only then would the assignment destroy the old one.
    _Battle.reset();
    _Battle = std::make_unique<cBattleWithoutScreens>();
}

void cBattleRulesTest::SaveBattle()
{
    _Battle->GetLevel()->SetIsStarted(true);
    BattleCharacters().RefreshBattleCharacterList();
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(_Battle->SaveTurn());
}

cBattleRulesTest::Unit cBattleRulesTest::AddUnit(const sTestUnit& unit)
{
    // The weapon comes first because the character is given its ID. Its last value, isOwned, is
    // false, unlike that of cArmouryTest's spares.
    const auto weapon = Weapons().AddWeapon({unit.WeaponDataID, eWeaponType::Common, unit.Party, false});
    // One SkillChoice fills all four skill slots, and the rank is fixed at A.
    return BattleCharacters().AddBattleNonPlayer({.ClassID = unit.ClassID,
                                                  .Party = unit.Party,
                                                  .Rank = eRank::A,
                                                  .Level = unit.Level,
                                                  .WeaponID = weapon->GetWeaponID(),
                                                  .StatusSkill = unit.SkillChoice,
                                                  .SuperSkill = unit.SkillChoice,
                                                  .UltimateSkill = unit.SkillChoice,
                                                  .PassiveSkill = unit.SkillChoice,
                                                  .Tag = unit.Tag});
}

cBattleRulesTest::Unit cBattleRulesTest::PlaceUnit(const QVLib::sPoint2D<int>& cell, const sTestUnit& unit)
{
    const Unit placed = AddUnit(unit);
    // The map manager is handed just an ID, so the character should have its position by then.
    placed->SetPosition(cell);
    _Battle->GetBattleMapManager()->AddCharacter(placed->GetBattleCharacterID());
    return placed;
}

std::shared_ptr<cSkillEffect> cBattleRulesTest::MakeEffect(const QVLib::cBasicString& handlerName,
                                                           const sTestEffect& effect)
{
    const auto definitions = QVLib::cSingleton<cSkillEffectDataManager>::Instance();
    // IDs are tried from 1 upwards, and the first without data ends the search, so an effect
    // behind a gap would not be found. Where several share a handler, the lowest ID wins.
    for (unsigned id = 1; const auto data = definitions->FindSkillEffectData(id); ++id)
    {
        if (data->GetHandlerName() == handlerName)
            return std::make_shared<cSkillEffect>(id, 1, effect.Target, effect.Chance, 0, effect.Power, 0, 0,
                                                  effect.Duration, 0, ePartyType::Enemy);
    }
    // A misspelt name stops the test here, where a null effect would fail later and less clearly.
    throw std::invalid_argument("no effect is handled by " + handlerName);
}

void cBattleRulesTest::GivePassive(const Unit& unit, const char* handlerName, const sTestEffect& effect)
{
    Statuses().AddStatusCaster(MakeEffect(handlerName, effect), unit, true, false);
}

std::string cBattleRulesTest::StatusesOf(const Unit& unit)
{
    auto statuses = QVLib::cSingleton<cStatusManager>::Instance()->FindAllStatus();
    // Sorted by ID so that the text does not depend on the manager's order: status 7 "B" and
    // status 3 "A" on one unit give "A B".
    std::ranges::sort(statuses, {}, &cStatus::GetStatusID);
    std::string names;
    for (const auto& status : statuses)
    {
        // The host is the unit that bears the status, so those on other units are left out.
        if (status->GetHostID() == unit->GetBattleCharacterID())
            names += (names.empty() ? "" : " ") + status->GetHandlerName();
    }
    return names;
}
