/*
 * Decides which of the player's characters stand in which slot before a battle, within a limit for
 * each class. PrepareBattleMap turns the limits into remaining places, puts the General on the
 * map, sorts the other living characters and fills the slots with them. Later changes go through
 * AssignCharacter, which either moves a placed character or adds a new one, and RemoveCharacter.
 * _SlotCharacters holds the character ID of a slot and _SlotUnits the battle unit made from it, so
 * the two must change together. The limits have to be set before PrepareBattleMap copies them.
 */
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupUI.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/StatisticManager.h"

#include <algorithm>

namespace
{

using CharacterPtr = std::shared_ptr<cCharacter>;

constexpr eClassType CLASS_TYPES[] = {eClassType::General, eClassType::Swordsman, eClassType::Priest,
                                      eClassType::Wingman, eClassType::Knight,    eClassType::Wizard,
                                      eClassType::Archer,  eClassType::Infantry};

/// The order in which the classes are given a place.
constexpr eClassType PICKING_ORDER[] = {eClassType::General,  eClassType::Priest, eClassType::Infantry,
                                        eClassType::Wizard,   eClassType::Knight, eClassType::Archer,
                                        eClassType::Swordsman};

CharacterPtr FindCharacter(unsigned characterID)
{
    return QVLib::cSingleton<cCharacterManager>::Instance()->FindCharacter(characterID);
}

// A missing character or missing class data gives None, which PrepareBattleMap gives no places, so
// callers can pass a null character and have it refused by the counts.
eClassType ClassTypeOf(const CharacterPtr& character)
{
    return character && character->GetClassData() ? character->GetClassData()->GetClassType() : eClassType::None;
}

/// Moves the characters to the end of the output, one of each class in turn.
void DealByClass(cBattleSetupManager::CharacterList& characters, cBattleSetupManager::CharacterList& output)
{
    // Each pass takes the first remaining character of every class, and the loop ends when a pass
    // moves nothing. Two priests A and B and a knight K come out as A, K, B.
    for (std::size_t before = 0; before != characters.size();)
    {
        before = characters.size();
        for (const eClassType type : PICKING_ORDER)
        {
            const auto next = std::ranges::find(characters, type, ClassTypeOf);
            if (next != characters.end())
                output.splice(output.end(), characters, next);
        }
    }
    // Characters whose class is not in PICKING_ORDER, such as Wingman, are still left and follow
    // in their present order.
    output.splice(output.end(), characters);
}

int ValueOrZero(const int* value)
{
    return value ? *value : 0;
}

}

cBattleSetupManager::cBattleSetupManager(cBattleSystem* battle)
    : _BattleSystem(battle), _BattleSetupUI(RequireScreen(cBattleSetupUI::Create(this, battle)))
{
}

cBattleSetupManager::~cBattleSetupManager()
{
    _BattleSetupUI->removeAllChildren();
}

void cBattleSetupManager::SetIsActive(bool isActive)
{
    if (isActive)
        _BattleSystem->GetBattleLayer()->AddChild(_BattleSetupUI);
    else
        _BattleSetupUI->Close();
}

void cBattleSetupManager::ShowBattleSetupHelp(const std::function<void()>& onClosed)
{
    _BattleSetupUI->ShowHelp(onClosed);
}

void cBattleSetupManager::SetClassTypeLimitation(eClassType type, int limit)
{
    _Limits[type] = limit;
}

int cBattleSetupManager::GetClassTypeLimitation(eClassType type) const
{
    return ValueOrZero(_Limits.find(type));
}

// Places still free, which is the limit less the characters already placed.
int cBattleSetupManager::GetClassTypeRemainder(eClassType type) const
{
    return ValueOrZero(_Remainders.find(type));
}

bool cBattleSetupManager::PrepareBattleMap()
{
    _Limits.insert(eClassType::General, 1);
    // Every class gets an entry, with 0 for one that has no limit, so a class must be given a
    // limit to be placed at all.
    for (const eClassType type : CLASS_TYPES)
        _Remainders.insert(type, GetClassTypeLimitation(type));

    // By ID, so that ties fall the same way before and after a restart.
    const auto byID = [](const CharacterPtr& a, const CharacterPtr& b) {
        return a->GetCharacterID() < b->GetCharacterID();
    };
    for (const CharacterPtr& character : QVLib::cSingleton<cCharacterManager>::Instance()->FindAllCharacters(byID))
    {
        if (character->GetIsDead())
            continue;
        if (ClassTypeOf(character) == eClassType::General)
            AddMainCharacter(character->GetCharacterID());
        else
            _Candidates.push_back(character);
    }
    SortCharacter(_Candidates);
    FillSlots();
    _BattleSystem->GetBattleMapManager()->GetBattleMap()->RecalculateFacing();
    return true;
}

// Favorites come first, then higher ranks. After the sort all favorites stand at the front, so
// they can be cut off as one range. Each group is then dealt by class separately, which keeps
// every favorite ahead of the rest while both groups stay mixed.
void cBattleSetupManager::SortCharacter(CharacterList& characters)
{
    characters.sort([](const CharacterPtr& a, const CharacterPtr& b) {
        return std::pair(a->GetIsFavorite(), a->GetRank()) > std::pair(b->GetIsFavorite(), b->GetRank());
    });
    CharacterList favorites;
    favorites.splice(favorites.end(), characters, characters.begin(),
                     std::ranges::find(characters, false, &cCharacter::GetIsFavorite));

    CharacterList sorted;
    DealByClass(favorites, sorted);
    DealByClass(characters, sorted);
    characters = std::move(sorted);
}

// An occupied slot can be taken over unless its occupant is the General or cannot be found.
// Assigning a character to the slot it already holds succeeds without any change.
bool cBattleSetupManager::AssignCharacter(unsigned characterID, int slot)
{
    const unsigned* occupantID = _SlotCharacters.find(slot);
    if (occupantID)
    {
        if (*occupantID == characterID)
            return true;
        const CharacterPtr occupant = FindCharacter(*occupantID);
        if (!occupant || ClassTypeOf(occupant) == eClassType::General)
            return false;
    }

    const bool isReplacing = occupantID != nullptr;
    // The loop must be left at once, because MoveCharacter erases from the map that is being
    // walked.
    for (const auto& [fromSlot, placedID] : _SlotCharacters)
        if (placedID == characterID)
            return MoveCharacter(characterID, fromSlot, slot, isReplacing);
    return AddCharacter(characterID, slot, isReplacing);
}

// For an empty slot the class is None, whose remainder and limit are both 0 unless a script of
// limits says otherwise, so the call is refused. The class is looked up before the erase, since
// characterID points into the map.
bool cBattleSetupManager::RemoveCharacter(int slot)
{
    const unsigned* characterID = _SlotCharacters.find(slot);
    const eClassType type = ClassTypeOf(characterID ? FindCharacter(*characterID) : nullptr);
    if (type == eClassType::General || GetClassTypeRemainder(type) >= GetClassTypeLimitation(type))
        return false;

    _SlotCharacters.erase(slot);
    ChangeRemainder(type, +1);
    if (const unsigned* unitID = _SlotUnits.find(slot))
    {
        _BattleSystem->GetBattleMapManager()->RemoveCharacter(*unitID);
        BattleCharacters().RemoveBattleCharacter(*unitID);
        _SlotUnits.erase(slot);
    }
    return true;
}

// AddMainCharacter writes no slot entry, so the General is counted on its own, with a fixed rank;
// the loop adds the units in the slots.
void cBattleSetupManager::LogCompanionCount() const
{
    Statistics().MarkCompanion(eClassType::General, eRank::SSR);
    for (const auto& [slot, unitID] : _SlotUnits)
        if (const auto unit = BattleCharacters().FindBattleCharacter(unitID))
            Statistics().MarkCompanion(unit->GetClassData()->GetClassType(), unit->GetRank());
}

// Starts from empty slots and removes the units of an earlier filling. The remainders must be set
// already, because AddCharacter refuses a class without one.
void cBattleSetupManager::FillSlots()
{
    _SlotMap = _BattleSystem->GetBattleMapManager()->GetCompainionSlotMap();
    _SlotCharacters.clear();
    for (const auto& [slot, unitID] : std::exchange(_SlotUnits, {}))
        BattleCharacters().RemoveBattleCharacter(unitID);

    // The candidate position carries on from slot to slot, so each is tried once. With one place
    // each for priests and knights and the order priest, knight, priest, two slots are filled and
    // a third stays empty.
    auto candidate = _Candidates.begin();
    for (const auto& [slot, cell] : _SlotMap)
        for (bool isFilled = false; !isFilled && candidate != _Candidates.end(); ++candidate)
            isFilled = AssignCharacter((*candidate)->GetCharacterID(), slot);
}

// _ChangedClassType is valid only while the event is being dispatched; listeners can learn from it
// which class to refresh.
void cBattleSetupManager::ChangeRemainder(eClassType type, int change)
{
    _Remainders[type] += change;
    _ChangedClassType = type;
    Dispatch<sBattleSetupLimitChangedEvent>(*this);
    _ChangedClassType = eClassType::None;
}

// The General is placed by the map manager itself, outside the slots and the remainders. If the
// map refuses the unit, it is removed again.
bool cBattleSetupManager::AddMainCharacter(unsigned characterID)
{
    const CharacterPtr character = FindCharacter(characterID);
    const auto unit = character ? BattleCharacters().AddBattlePlayer(character) : nullptr;
    if (!unit)
        return false;
    if (!_BattleSystem->GetBattleMapManager()->AddMainCharacter(unit->GetBattleCharacterID()))
    {
        BattleCharacters().RemoveBattleCharacter(unit->GetBattleCharacterID());
        return false;
    }

    SetBattleCharacterAI(unit);
    const auto gameInfo = FindGameInfo();
    if (!gameInfo)
        return false;
    gameInfo->SetMainBattleCharacterID(unit->GetBattleCharacterID());
    BattleCharacters().InitializeOrder();
    return true;
}

bool cBattleSetupManager::AddCharacter(unsigned characterID, int slot, bool isReplacing)
{
    const CharacterPtr character = FindCharacter(characterID);
    const eClassType type = ClassTypeOf(character);
    if (GetClassTypeRemainder(type) <= 0 || !_SlotMap.contains(slot))
        return false;
    // The new unit is made before the occupant is removed, so a failure here leaves the slot as it
    // was.
    const auto unit = BattleCharacters().AddBattlePlayer(character);
    if (!unit)
        return false;
    const unsigned unitID = unit->GetBattleCharacterID();
    if (isReplacing && !RemoveCharacter(slot))
    {
        BattleCharacters().RemoveBattleCharacter(unitID);
        return false;
    }

    // Both maps are written before ChangeRemainder sends its event, so listeners already see the
    // slot as filled.
    _SlotCharacters[slot] = characterID;
    _SlotUnits[slot] = unitID;
    unit->SetPosition(_SlotMap.at(slot));
    _BattleSystem->GetBattleMapManager()->AddCharacter(unitID);
    ChangeRemainder(type, -1);
    SetBattleCharacterAI(unit);
    BattleCharacters().InitializeOrder();
    return true;
}

// The unit is kept and only changes its place, so its class's remainder stays the same; a
// displaced occupant gives its own place back through RemoveCharacter. That has to happen before
// the maps are written, or it would remove the unit that is moving in.
bool cBattleSetupManager::MoveCharacter(unsigned characterID, int fromSlot, int toSlot, bool isReplacing)
{
    if (!_SlotUnits.contains(fromSlot) || !_SlotMap.contains(toSlot))
        return false;
    const unsigned unitID = _SlotUnits.at(fromSlot);
    if (isReplacing)
        RemoveCharacter(toSlot);
    _BattleSystem->GetBattleMapManager()->SetCompainionPosition(unitID, toSlot);

    _SlotCharacters.erase(fromSlot);
    _SlotUnits.erase(fromSlot);
    _SlotCharacters[toSlot] = characterID;
    _SlotUnits[toSlot] = unitID;
    return true;
}

void cBattleSetupManager::SetBattleCharacterAI(const std::shared_ptr<cBattleCharacter>& unit) const
{
    unit->TurnOnAI();
    unit->SetAIMovable(true);
    unit->SetAIActionable(true);
    unit->SetAIType(_AIType);
}
