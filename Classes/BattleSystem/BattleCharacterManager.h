#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Singleton.h"
#include "Library/QVLib/String.h"

#include <functional>
#include <memory>

class cBattleCharacter;
class cCharacter;
struct cBattleCharacterCache;
struct cCreateBattleNonPlayerInfo;

/// Keeps the units of the battle in progress in turn order, runs their charge-time clock and caches their targets.
class cBattleCharacterManager
{
public:
    using CharacterPtr = std::shared_ptr<cBattleCharacter>;
    /// Tells whether the first unit comes before the second.
    using Comparator = std::function<bool(const CharacterPtr&, const CharacterPtr&)>;

    cBattleCharacterManager();

    void Load();
    CharacterPtr AddBattlePlayer(const std::shared_ptr<cCharacter>& character);
    CharacterPtr AddBattleNonPlayer(const cCreateBattleNonPlayerInfo& info);
    bool RemoveBattleCharacter(unsigned battleCharacterID);
    bool RemoveAllBattleCharacter();
    /// Removes the fallen, showing each to the callback first.
    void RemoveZombie(const std::function<void(const CharacterPtr&)>& onRemove);
    void CleanUpStatus();

    /// Runs clock passes until a unit may act, and sorts the turn order. False when nobody ever will: there is no
    /// unit, or none gains time and, by `isStatusCountingDown`, no status is going to end.
    bool UpdateTimeTick(const std::function<void()>& onPass, const std::function<bool()>& isStatusCountingDown = {});
    void RequeueFirstBattleCharacter();
    void RequeueBattleCharacter(unsigned battleCharacterID);
    void InitializeOrder();
    void RefreshBattleCharacterList();
    void ModifyCT(const QVLib::cBasicString& tag, int delta);

    CharacterPtr FindBattleCharacter(unsigned battleCharacterID) const;
    CharacterPtr FindBattleCharacter(const QVLib::cBasicString& tag) const;
    // Without a comparator the units come in the order of their creation.
    QVLib::cVector<CharacterPtr> FindBattleCharacter(ePartyType party, const Comparator& comparator = {}) const;
    QVLib::cVector<CharacterPtr> FindAllBattleCharacter(const Comparator& comparator = {}) const;
    CharacterPtr GetFirstBattleCharacter() const;
    int GetPartySize(ePartyType party) const;
    /// The turn order as of the last refresh, the acting unit first.
    const QVLib::cVector<unsigned>& GetOrderIDs() const { return _OrderIDs; }

    void CacheTargetingSkill(unsigned skillID, unsigned battleCharacterID);
    void CacheTargetingEffect(unsigned effectDataID, unsigned battleCharacterID);
    void CacheTargetableSkill(unsigned skillID, unsigned battleCharacterID);
    bool IsSkillTargeting(unsigned skillID, unsigned battleCharacterID) const;
    bool IsEffectTargeting(unsigned effectDataID, unsigned battleCharacterID) const;
    bool IsTargetable(unsigned skillID, unsigned battleCharacterID) const;
    QVLib::cVector<unsigned> GetSkillTargetingBattleCharacter(unsigned skillID) const;
    QVLib::cVector<unsigned> GetEffectTargetingBattleCharacter(unsigned effectDataID) const;
    QVLib::cVector<unsigned> GetTargetableBattleCharacter(unsigned skillID) const;
    void ClearTargetingSkillCache();
    void ClearTargetingEffectCache();
    void ClearTargetableCache();
    /// The main target stays.
    void ClearAllCache();
    void CacheMainTarget(unsigned battleCharacterID);
    unsigned GetCachedMainTarget() const;
    void ClearMainTargetCache();

private:
    CharacterPtr Insert(const CharacterPtr& character);
    void Remove(const CharacterPtr& character, bool hasDied);
    static void DeleteBattleCharacterStorage(const CharacterPtr& character, bool hasDied);
    bool RunClockPass(const std::function<void()>& onPass);

    QVLib::cVector<unsigned> _OrderIDs;
    QVLib::cList<CharacterPtr> _TurnOrder;
    /// IDs only ever grow, so this is the order of creation, before and after a resume.
    QVLib::cMap<unsigned, CharacterPtr> _Characters;
    std::shared_ptr<cBattleCharacterCache> _Cache;
};
