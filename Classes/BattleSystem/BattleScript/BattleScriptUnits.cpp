/*
 * Carries out the script calls that create, remove, change and query battle units. The creating
 * calls go through CreateCharacter, which reads the arguments into an sUnitOrder, builds a weapon
 * and a unit from it, and then asks the map for a place. Calls about a single unit name it by tag
 * or by ID. Where a required unit is missing, a failing call is made and the code after it uses
 * the unit unchecked, so it relies on that call not returning. Queries hand their result to
 * call.Return; the other methods return 0.
 */
#include "Classes/BattleSystem/BattleScript/BattleScript.h"

#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleNonPlayer.h"
#include "Classes/BattleSystem/BattleScript/ScriptLookups.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/WeaponManager.h"

#include <limits>

namespace
{

using Text = QVLib::cBasicString;

constexpr int NEVER = std::numeric_limits<int>::max();

/// The arguments of the four creating methods.
struct sUnitOrder
{
    // Info.WeaponID is not among the script's arguments; CreateUnit fills it in on its own copy
    // once the weapon exists.
    cCreateBattleNonPlayerInfo Info;
    int Slot = 0;
    unsigned WeaponDataID = 0;
    eWeaponType WeaponGrade{};
    int AIOnTimer = 0;
    bool IsAIMovable = false;
    bool IsAIActionable = false;
    Text AITargetArea;
    eAIType AIType{};
    sScriptFunction OnAppeared;
};

// The order of the reads is the order of the script's arguments, so moving one changes what
// scripts mean by them. Only a reinforcement takes the closing function; for a plain creation the
// AI type is the last argument.
sUnitOrder ReadUnitOrder(cScriptCall& call, ePartyType party, bool isReinforcement)
{
    sUnitOrder order;
    cCreateBattleNonPlayerInfo& info = order.Info;
    int rankPower = 0;

    call.ReportFailingIndex();
    call.ReadNext(info.ClassID, order.Slot, info.Name1, rankPower, info.Level);
    call.ReadNext(info.Sta, info.Str, info.Def, info.Tec, info.Mag, info.Men);
    call.ReadNext(order.WeaponDataID, order.WeaponGrade);
    call.ReadNext(info.StatusSkill, info.SuperSkill, info.UltimateSkill, info.PassiveSkill, info.Tag);
    call.ReadNext(order.AIOnTimer, order.IsAIMovable, order.IsAIActionable, order.AITargetArea, order.AIType);
    if (isReinforcement)
        call.ReadNext(order.OnAppeared);
    call.ExpectNoMore();

    info.Party = party;
    info.Rank = PowerToRank(rankPower);
    return order;
}

/// Empty, and with nothing left behind, for an unknown weapon or class.
std::shared_ptr<cBattleCharacter> CreateUnit(const sUnitOrder& order)
{
    // The weapon has to exist first because the unit's info carries its ID. If the unit then
    // cannot be made, the weapon is removed again, or it would stay behind without an owner.
    const auto weapon = Weapons().AddWeapon({order.WeaponDataID, order.WeaponGrade, order.Info.Party, false});
    if (!weapon)
        return nullptr;

    cCreateBattleNonPlayerInfo info = order.Info;
    info.WeaponID = weapon->GetWeaponID();
    const auto unit = BattleCharacters().AddBattleNonPlayer(info);
    if (!unit)
    {
        Weapons().RemoveWeapon(info.WeaponID);
        return nullptr;
    }

    // A negative timer, such as -1, becomes the largest int; 0 and above are passed on as they
    // are.
    unit->SetAIOnTimer(order.AIOnTimer < 0 ? NEVER : order.AIOnTimer);
    unit->SetAIMovable(order.IsAIMovable);
    unit->SetAIActionable(order.IsAIActionable);
    unit->SetAITargetArea(order.AITargetArea);
    unit->SetAIType(order.AIType);
    return unit;
}

/// The unit that a query's only argument names, by tag or by ID.
template <class Key>
std::shared_ptr<cBattleCharacter> ReadCharacter(cScriptCall& call)
{
    return RequireCharacter(call, call.Argument<Key>(), "Invalid battle character.");
}

// The party arrives as a script value, so anything but Player or Enemy is stopped here before it
// is used for a count.
ePartyType RequireParty(cScriptCall& call, ePartyType party)
{
    if (party != ePartyType::Player && party != ePartyType::Enemy)
        call.Fail("Invalid party.");
    return party;
}

}

int cBattleScript::CreateCharacter(cScriptCall& call, ePartyType party, bool isReinforcement)
{
    const sUnitOrder order = ReadUnitOrder(call, party, isReinforcement);
    const auto unit = CreateUnit(order);
    if (!unit)
        call.FailInvalidParameter();

    const unsigned unitID = unit->GetBattleCharacterID();
    const auto map = Battle().GetBattleMapManager();
    // A place that the map refuses raises no script error: the new unit is taken out of the
    // character manager and OnAppeared is not passed on.
    if (!map->SetBattleCharacterPosition(unitID, order.Slot))
    {
        BattleCharacters().RemoveBattleCharacter(unitID);
    }
    else if (isReinforcement)
    {
        Battle().GetBattleManager()->ActivateBattleCharacter(unit);
        map->AppearBattleCharacter(unitID, _Battle.WhileRunning(order.OnAppeared));
    }
    return 0;
}

int cBattleScript::CreateEnemy(cScriptCall& call)
{
    return CreateCharacter(call, ePartyType::Enemy, false);
}

int cBattleScript::CreateNPC(cScriptCall& call)
{
    return CreateCharacter(call, ePartyType::Player, false);
}

int cBattleScript::ReinforceEnemy(cScriptCall& call)
{
    return CreateCharacter(call, ePartyType::Enemy, true);
}

int cBattleScript::ReinforceNPC(cScriptCall& call)
{
    return CreateCharacter(call, ePartyType::Player, true);
}

int cBattleScript::RemoveBattleCharacter(cScriptCall& call)
{
    // The ID is kept because both removals need it. The map comes first, while the unit can still
    // be found by its ID.
    const unsigned unitID = RequireCharacter(call, call.Argument<Text>(), INVALID_TAG)->GetBattleCharacterID();
    Battle().GetBattleMapManager()->RemoveCharacter(unitID);
    BattleCharacters().RemoveBattleCharacter(unitID);
    return 0;
}

int cBattleScript::ModifyCT(cScriptCall& call)
{
    const auto [tag, delta] = call.Arguments<Text, int>();
    BattleCharacters().ModifyCT(tag, delta);
    return 0;
}

int cBattleScript::TurnOnAI(cScriptCall& call)
{
    RequireCharacter(call, call.Argument<Text>(), INVALID_TAG)->TurnOnAI();
    return 0;
}

int cBattleScript::TurnOnAIByID(cScriptCall& call)
{
    RequireCharacter(call, call.Argument<unsigned>(), "Invalid ID.")->TurnOnAI();
    return 0;
}

// The result is a fraction, not a number out of 100: 30 HP of 120 gives 0.25. The cast keeps this
// from being an integer division, and the check on the maximum keeps it from dividing by zero.
double cBattleScript::GetHPPercenteage(const std::shared_ptr<const cBattleCharacter>& character)
{
    if (!character || character->GetMaxHP() <= 0)
        return 0.0;
    return static_cast<double>(character->GetHP()) / character->GetMaxHP();
}

int cBattleScript::GetHPPercentage(cScriptCall& call)
{
    return call.Return(GetHPPercenteage(ReadCharacter<Text>(call)));
}

int cBattleScript::GetHPPercentageByID(cScriptCall& call)
{
    return call.Return(GetHPPercenteage(ReadCharacter<unsigned>(call)));
}

int cBattleScript::GetParty(cScriptCall& call)
{
    return call.Return(static_cast<int>(ReadCharacter<Text>(call)->GetParty()));
}

int cBattleScript::GetPartyByID(cScriptCall& call)
{
    return call.Return(static_cast<int>(ReadCharacter<unsigned>(call)->GetParty()));
}

int cBattleScript::GetCharacterTagByID(cScriptCall& call)
{
    return call.Return(ReadCharacter<unsigned>(call)->GetTag());
}

int cBattleScript::IsDied(cScriptCall& call)
{
    // True means that the manager no longer finds the unit, so a tag that was never used also
    // counts as died, and no error is raised.
    return call.Return(!BattleCharacters().FindBattleCharacter(call.Argument<Text>()));
}

int cBattleScript::IsDiedByID(cScriptCall& call)
{
    return call.Return(!BattleCharacters().FindBattleCharacter(call.Argument<unsigned>()));
}

int cBattleScript::GetPartyNumber(cScriptCall& call)
{
    return call.Return(BattleCharacters().GetPartySize(RequireParty(call, call.Argument<ePartyType>())));
}

int cBattleScript::GetAreaNumber(cScriptCall& call)
{
    const auto [areaName, party] = call.Arguments<Text, ePartyType>();
    const auto map = Battle().GetBattleMapManager();
    return call.Return(map->GetSameGridNameBattleCharaterCount(areaName, RequireParty(call, party)));
}
