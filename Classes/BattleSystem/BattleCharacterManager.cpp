/*
 * Keeps the units of a battle in two structures: _Characters finds them by ID, _TurnOrder says who
 * acts next. Units join and leave through Insert and Remove, which change both together.
 * UpdateTimeTick runs the clock until somebody may act and sorts the fullest unit to the front; a
 * requeue sends a unit to the back. RefreshBattleCharacterList writes the queue positions into the
 * units, and Load rebuilds the queue from them. The cache methods pass IDs on to the target lists.
 */
#include "Classes/BattleSystem/BattleCharacterManager.h"

#include "Classes/BattleSystem/BattleCharacterCache.h"
#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/BattleSystem/BattleNonPlayer.h"
#include "Classes/BattleSystem/BattlePlayer.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/Data.h"
#include "Engine/Core/Log.h"
#include "Library/QVLib/Format.h"

#include <algorithm>

namespace
{

using CharacterPtr = cBattleCharacterManager::CharacterPtr;

// The row's own UID doubles as the battle character ID. Null when no row could be created, which
// both Add methods check.
std::shared_ptr<cBattleCharacterSO> CreateRow()
{
    auto row = cData::Instance()->CreateStorageObject<cBattleCharacterSO>();
    if (row)
        row->SetBattleCharacterID(static_cast<unsigned>(row->GetUID()));
    return row;
}

CharacterPtr LoadCharacter(const std::shared_ptr<cBattleCharacterSO>& row)
{
    // A character ID marks a player's unit. It is restored from the row alone, hence the null in
    // place of a cCharacter.
    if (row->GetCharacterID() != 0)
        return std::make_shared<cBattlePlayer>(row, nullptr);
    return std::make_shared<cBattleNonPlayer>(row);
}

/// The main character opens a battle, followed by the rest of the player's side.
int GetOpeningRank(const CharacterPtr& character)
{
    if (character->GetTag() == MAIN_CHARACTER_TAG)
        return 0;
    return character->GetParty() == ePartyType::Player ? 1 : 2;
}

}

// The cache exists from the start, so the methods below use _Cache without a null check.
cBattleCharacterManager::cBattleCharacterManager() : _Cache(std::make_shared<cBattleCharacterCache>()) {}

void cBattleCharacterManager::Load()
{
    // Unlike Remove, this drops the old units without calling Destroy or marking their rows, so
    // the rows stay usable for the fetch below.
    _TurnOrder.clear();
    _Characters.clear();
    ClearAllCache();

    for (const auto& row : cData::Instance()->Fetch<cBattleCharacterSO>())
    {
        if (!row->IsAlive())
            continue;
        const CharacterPtr character = LoadCharacter(row);
        // The start refuses a save whose units name a class that the game data lacks; were one to come this far, its
        // row would stay as it is rather than go with the next save.
        if (!character->GetClassData())
            engine::logError(
                QVLib::MakeFormatString("A unit of the battle names class %d, which is unknown.", row->GetClassID()));
        else
            Insert(character);
    }
    // The saved positions decide the queue, not the order of the fetch. Skipped rows can leave
    // gaps, which the refresh closes: positions 0, 2, 3 become 0, 1, 2.
    _TurnOrder.sort([](const CharacterPtr& a, const CharacterPtr& b) { return a->GetOrder() < b->GetOrder(); });
    RefreshBattleCharacterList();
}

CharacterPtr cBattleCharacterManager::AddBattlePlayer(const std::shared_ptr<cCharacter>& character)
{
    // A null character creates no row, so nothing is left behind in storage.
    const auto row = character ? CreateRow() : nullptr;
    return row ? Insert(std::make_shared<cBattlePlayer>(row, character)) : nullptr;
}

CharacterPtr cBattleCharacterManager::AddBattleNonPlayer(const cCreateBattleNonPlayerInfo& info)
{
    const auto row = CreateRow();
    return row ? Insert(std::make_shared<cBattleNonPlayer>(row, info)) : nullptr;
}

// Registers the unit in both structures or in neither. A unit without class data, or with an ID
// already taken, is destroyed, its row is marked as a zombie and the caller gets null. A new unit
// joins at the end of the queue.
CharacterPtr cBattleCharacterManager::Insert(const CharacterPtr& character)
{
    // Without its class a unit has no pace, no movement and no figure.
    if (!character->GetClassData() || !_Characters.emplace(character->GetBattleCharacterID(), character).second)
    {
        DeleteBattleCharacterStorage(character, false);
        return nullptr;
    }
    _TurnOrder.push_back(character);
    return character;
}

// True for an unknown ID as well, so the answer does not tell whether a unit was removed.
bool cBattleCharacterManager::RemoveBattleCharacter(unsigned battleCharacterID)
{
    if (const CharacterPtr character = FindBattleCharacter(battleCharacterID))
        Remove(character, false);
    return true;
}

bool cBattleCharacterManager::RemoveAllBattleCharacter()
{
    // The loop walks a separate vector, because Remove erases from both structures as it goes.
    for (const CharacterPtr& character : FindAllBattleCharacter())
        Remove(character, false);
    return true;
}

void cBattleCharacterManager::RemoveZombie(const std::function<void(const CharacterPtr&)>& onRemove)
{
    // A copy, since Remove takes units out of _TurnOrder during the loop.
    const QVLib::cList<CharacterPtr> characters = _TurnOrder;
    for (const CharacterPtr& character : characters)
    {
        if (character->GetHP() > 0)
            continue;
        // The callback runs before Remove, while the unit can still be found by its ID.
        if (onRemove)
            onRemove(character);
        Remove(character, true);
    }
}

// The argument must be the caller's own pointer, not a reference to an element of _Characters: the
// erase would end that element before _TurnOrder.remove reads it.
void cBattleCharacterManager::Remove(const CharacterPtr& character, bool hasDied)
{
    DeleteBattleCharacterStorage(character, hasDied);
    _Characters.erase(character->GetBattleCharacterID());
    _TurnOrder.remove(character);
}

void cBattleCharacterManager::DeleteBattleCharacterStorage(const CharacterPtr& character, bool hasDied)
{
    // Destroy comes first, so the unit can still work with a row that has not been marked here.
    character->Destroy(hasDied);
    character->GetStorageObject()->MarkZombie();
}

void cBattleCharacterManager::CleanUpStatus()
{
    for (const CharacterPtr& character : _TurnOrder)
        character->CleanUpStatus();
}

// Brings the next unit to the front; false when the queue is empty or the clock can no longer get
// anybody to a full tick.
bool cBattleCharacterManager::UpdateTimeTick(const std::function<void()>& onPass,
                                             const std::function<bool()>& isStatusCountingDown)
{
    if (_TurnOrder.empty())
        return false;

    // With a full unit left over from an earlier pass the clock stands still and the order is
    // kept. If two units reach 10300 and 10050 in one pass, the second gets its turn after the
    // first is requeued, before anyone gains more.
    if (std::ranges::none_of(_TurnOrder, &cBattleCharacter::IsTickFull))
    {
        while (!RunClockPass(onPass))
        {
            // With nobody gaining, only a status that runs out could set the clock going again.
            // Without this exit the loop would never end; a missing callback counts as no status
            // running.
            const bool isAnyoneGaining = std::ranges::any_of(_TurnOrder, &cBattleCharacter::IsGainingTimeTick);
            if (!isAnyoneGaining && !(isStatusCountingDown && isStatusCountingDown()))
                return false;
        }
        _TurnOrder.sort(
            [](const CharacterPtr& a, const CharacterPtr& b) { return a->GetTimeTick() > b->GetTimeTick(); });
    }
    RefreshBattleCharacterList();
    return true;
}

bool cBattleCharacterManager::RunClockPass(const std::function<void()>& onPass)
{
    bool isAnyoneFull = false;
    // The |= calls UpdateTimeTick on every unit, even after one is full; a short-circuiting ||
    // would rob the later ones of their gain.
    for (const CharacterPtr& character : _TurnOrder)
        isAnyoneFull |= character->UpdateTimeTick();
    // Called once per pass and outside the loop above, so a callback that alters the queue does
    // not disturb the iteration.
    if (onPass)
        onPass();
    return isAnyoneFull;
}

void cBattleCharacterManager::RequeueFirstBattleCharacter()
{
    if (const CharacterPtr first = GetFirstBattleCharacter())
        RequeueBattleCharacter(first->GetBattleCharacterID());
}

// An unknown ID moves nobody, but the positions are still renumbered.
void cBattleCharacterManager::RequeueBattleCharacter(unsigned battleCharacterID)
{
    if (const CharacterPtr character = FindBattleCharacter(battleCharacterID))
    {
        _TurnOrder.remove(character);
        _TurnOrder.push_back(character);
    }
    RefreshBattleCharacterList();
}

void cBattleCharacterManager::InitializeOrder()
{
    // Ranks sort upwards: a queue of enemy (2), player's unit (1), main character (0) becomes main
    // character, player's unit, enemy.
    _TurnOrder.sort([](const CharacterPtr& a, const CharacterPtr& b) { return GetOpeningRank(a) < GetOpeningRank(b); });
    RefreshBattleCharacterList();
}

void cBattleCharacterManager::RefreshBattleCharacterList()
{
    _OrderIDs.clear();
    for (const CharacterPtr& character : _TurnOrder)
    {
        // The size before the push is the unit's index, so the front unit gets 0. Changes to
        // _TurnOrder show in _OrderIDs and the saved positions only after this method has run.
        character->SetOrder(static_cast<int>(_OrderIDs.size()));
        _OrderIDs.push_back(character->GetBattleCharacterID());
    }
}

void cBattleCharacterManager::ModifyCT(const QVLib::cBasicString& tag, int delta)
{
    const CharacterPtr character = FindBattleCharacter(tag);
    if (!character)
        return;

    character->ModifyCT(delta);
    _TurnOrder.remove(character);
    // The place is before the first unit with no more ticks, so the moved unit wins a tie. With
    // 9000, 7000 and 5000 queued, raising the last by 2000 puts it second, ahead of the other
    // 7000. If nobody has as few, it goes to the end.
    const auto follower = std::ranges::find_if(
        _TurnOrder, [&](const CharacterPtr& other) { return other->GetTimeTick() <= character->GetTimeTick(); });
    _TurnOrder.insert(follower, character);
}

CharacterPtr cBattleCharacterManager::FindBattleCharacter(unsigned battleCharacterID) const
{
    const auto entry = _Characters.find(battleCharacterID);
    return entry != _Characters.end() ? entry->second : nullptr;
}

CharacterPtr cBattleCharacterManager::FindBattleCharacter(const QVLib::cBasicString& tag) const
{
    const auto entry =
        std::ranges::find_if(_Characters, [&](const auto& candidate) { return candidate.second->GetTag() == tag; });
    return entry != _Characters.end() ? entry->second : nullptr;
}

// Filtering comes after sorting, so the comparator's order holds within the party.
QVLib::cVector<CharacterPtr> cBattleCharacterManager::FindBattleCharacter(ePartyType party,
                                                                          const Comparator& comparator) const
{
    QVLib::cVector<CharacterPtr> characters = FindAllBattleCharacter(comparator);
    characters.remove_if([party](const CharacterPtr& character) { return character->GetParty() != party; });
    return characters;
}

QVLib::cVector<CharacterPtr> cBattleCharacterManager::FindAllBattleCharacter(const Comparator& comparator) const
{
    QVLib::cVector<CharacterPtr> characters;
    if (comparator)
    {
        characters.assign(_TurnOrder.begin(), _TurnOrder.end());
        // Starting from the turn order and sorting stably lets units that compare equal stay in
        // the order in which they act. Without a comparator the result follows the order of
        // _Characters instead.
        std::stable_sort(characters.begin(), characters.end(), comparator);
        return characters;
    }
    for (const auto& entry : _Characters)
        characters.push_back(entry.second);
    return characters;
}

CharacterPtr cBattleCharacterManager::GetFirstBattleCharacter() const
{
    return _TurnOrder.empty() ? nullptr : _TurnOrder.front();
}

// Units at 0 HP still count until RemoveZombie has taken them out.
int cBattleCharacterManager::GetPartySize(ePartyType party) const
{
    return static_cast<int>(std::ranges::count(_TurnOrder, party, &cBattleCharacter::GetParty));
}

void cBattleCharacterManager::CacheTargetingSkill(unsigned skillID, unsigned battleCharacterID)
{
    _Cache->SkillTargeting.Add(skillID, battleCharacterID);
}

bool cBattleCharacterManager::IsSkillTargeting(unsigned skillID, unsigned battleCharacterID) const
{
    return _Cache->SkillTargeting.Contains(skillID, battleCharacterID);
}

QVLib::cVector<unsigned> cBattleCharacterManager::GetSkillTargetingBattleCharacter(unsigned skillID) const
{
    return _Cache->SkillTargeting.Get(skillID);
}

// The three target lists are cleared separately, so new hit units can be gathered while the units
// in Targetable stay known.
void cBattleCharacterManager::ClearTargetingSkillCache()
{
    _Cache->SkillTargeting.Clear();
}

void cBattleCharacterManager::CacheTargetingEffect(unsigned effectDataID, unsigned battleCharacterID)
{
    _Cache->EffectTargeting.Add(effectDataID, battleCharacterID);
}

bool cBattleCharacterManager::IsEffectTargeting(unsigned effectDataID, unsigned battleCharacterID) const
{
    return _Cache->EffectTargeting.Contains(effectDataID, battleCharacterID);
}

QVLib::cVector<unsigned> cBattleCharacterManager::GetEffectTargetingBattleCharacter(unsigned effectDataID) const
{
    return _Cache->EffectTargeting.Get(effectDataID);
}

void cBattleCharacterManager::ClearTargetingEffectCache()
{
    _Cache->EffectTargeting.Clear();
}

void cBattleCharacterManager::CacheTargetableSkill(unsigned skillID, unsigned battleCharacterID)
{
    _Cache->Targetable.Add(skillID, battleCharacterID);
}

bool cBattleCharacterManager::IsTargetable(unsigned skillID, unsigned battleCharacterID) const
{
    return _Cache->Targetable.Contains(skillID, battleCharacterID);
}

QVLib::cVector<unsigned> cBattleCharacterManager::GetTargetableBattleCharacter(unsigned skillID) const
{
    return _Cache->Targetable.Get(skillID);
}

void cBattleCharacterManager::ClearTargetableCache()
{
    _Cache->Targetable.Clear();
}

void cBattleCharacterManager::ClearAllCache()
{
    ClearTargetingSkillCache();
    ClearTargetingEffectCache();
    ClearTargetableCache();
}

// Holds a single ID, so a later call replaces the earlier one; 0 means that there is no main
// target.
void cBattleCharacterManager::CacheMainTarget(unsigned battleCharacterID)
{
    _Cache->MainTarget = battleCharacterID;
}

unsigned cBattleCharacterManager::GetCachedMainTarget() const
{
    return _Cache->MainTarget;
}

void cBattleCharacterManager::ClearMainTargetCache()
{
    _Cache->MainTarget = 0;
}
