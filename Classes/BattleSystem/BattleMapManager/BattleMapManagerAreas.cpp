/*
 * Works out where a unit can walk and whom its skills can hit, and leaves the results as flags on
 * the cells, cursors on the map and target records in BattleCharacters(). Reach comes from a
 * cPathCost flood, while a skill's pattern comes from its range handler as offsets from a cell.
 * FindTargetAt is the common filter for who counts as a target. Flags and cursors stay until the
 * matching Clear method is called, whereas SetSkillCache empties its caches itself before
 * refilling them.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"

#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Classes/BattleSystem/BattleMapManager/Path/PathCost.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillManager.h"

void cBattleMapManager::MarkMovableArea(unsigned battleCharacterID)
{
    const auto unit = FindUnit(battleCharacterID);
    if (!unit)
        return;

    const cPathCost flood(weak_from_this());
    const ePathParty party = PartyToPathParty(unit->GetParty());
    for (const auto& [cell, cost] :
         flood.ComputePathCost(unit->GetPosition(), unit->GetMov(), GetMovePathType(*unit), party))
    {
        // Cells that cost nothing to reach and cells where somebody stands are left out, since
        // neither is a destination for a walk.
        const GridPtr grid = GetBattleGrid(cell);
        if (cost > 0 && grid->GetBattleCharacterID() == 0)
        {
            grid->MarkMovable();
            _BattleMap->AddMoveableCursor(cell);
        }
    }
}

void cBattleMapManager::MarkTargetableArea(unsigned battleCharacterID)
{
    const auto unit = FindUnit(battleCharacterID);
    if (!unit)
        return;

    for (const auto& skill : unit->GetActiveSkill())
    {
        if (unit->IsActiveSkillEnable(skill->GetActiveSkillID()))
            MarkTargets(*unit, *skill);
    }
}

void cBattleMapManager::MarkTargets(const cBattleCharacter& unit, const cActiveSkill& skill)
{
    const ePathType type = SkillTargetingTypeToPathType(skill.GetActiveSkillData()->GetTargetingType());
    const PathCostMap reach =
        cPathCost(weak_from_this()).ComputePathCost(unit.GetPosition(), skill.GetMaxRange(), type, ePathParty::None);

    // A target must satisfy both tests: the handler gives the shape, and the flood tells which
    // cells the skill's path type gets to within its maximum range. With the unit at {4, 3},
    // offset {1, 0} tests cell {5, 3}.
    skill.GetRangeHandler()->GetRange([&](const sCell& offset) {
        const sCell cell = unit.GetPosition() + offset;
        const auto target = FindTargetAt(cell, skill.GetPartyTargetType(), unit.GetBattleCharacterID());
        if (!target || !reach.contains(cell))
            return;

        const GridPtr grid = GetBattleGrid(cell);
        // Several skills may reach the same cell, so the flag is tested before it is set: the
        // first skill adds the cursor, and a second only records itself against the target.
        if (!grid->IsTargetable())
            _BattleMap->AddTargetableCursor(cell);
        grid->SetIsTargetable(true);
        BattleCharacters().CacheTargetableSkill(skill.GetActiveSkillID(), *target);
    });
}

void cBattleMapManager::SetSkillCache(unsigned targetID, unsigned activeSkillID)
{
    // Aims at the cell where the target stands now, without cursors. An unknown target leaves the
    // earlier caches as they were.
    if (const auto target = FindUnit(targetID))
        SetSkillCache(activeSkillID, target->GetPosition(), false);
}

void cBattleMapManager::SetSkillCache(unsigned activeSkillID, const sCell& centre, bool showsAreas)
{
    // Emptied before the skill is looked up, so that an unknown skill leaves no targets from the
    // previous aim.
    BattleCharacters().ClearTargetingSkillCache();
    BattleCharacters().ClearTargetingEffectCache();
    BattleCharacters().ClearMainTargetCache();

    const GridPtr grid = GetBattleGrid(centre);
    SetIsShowCharacterInfo(true, grid ? grid->GetBattleCharacterID() : 0);

    const auto skill = Skills().FindActiveSkill(activeSkillID);
    if (!skill)
        return;

    // A main target is recorded only when the area contains offset {0, 0}; a ring around the
    // centre has none.
    skill->GetAOERangeHandler()->GetRange([&](const sCell& offset) {
        if (offset == sCell{0, 0})
            MarkMainTargetingBattleCharacter(centre, *skill);
        MarkSkillArea(centre + offset, *skill, showsAreas);
    });
    if (const auto effect = skill->GetSkillEffect())
        effect->GetRangeHandler()->GetRange(
            [&](const sCell& offset) { MarkEffectArea(centre + offset, *effect, showsAreas); });
}

void cBattleMapManager::MarkMainTargetingBattleCharacter(const sCell& cell, const cActiveSkill& skill)
{
    if (const auto target = FindTargetAt(cell, skill.GetPartyTargetType(), GetHostID()))
        BattleCharacters().CacheMainTarget(*target);
}

void cBattleMapManager::MarkSkillArea(const sCell& cell, const cActiveSkill& skill, bool isShow)
{
    if (const auto target = FindTargetAt(cell, skill.GetPartyTargetType(), GetHostID()))
        BattleCharacters().CacheTargetingSkill(skill.GetActiveSkillID(), *target);
    // Targets are recorded even when no cursors are wanted. The cell is checked because an area
    // may hang over the map's edge.
    if (isShow && GetBattleGrid(cell))
        _BattleMap->AddTargetingSkillCursor(cell);
}

void cBattleMapManager::MarkEffectArea(const sCell& cell, const cSkillEffect& effect, bool isShow)
{
    const auto data = effect.GetSkillEffectData();
    const auto target = FindTargetAt(cell, effect.GetPartyTargetType(), GetHostID());
    if (data && target)
        BattleCharacters().CacheTargetingEffect(data->GetSkillEffectDataID(), *target);
    if (isShow && GetBattleGrid(cell))
        _BattleMap->AddTargetingEffectCursor(cell);
}

std::optional<unsigned> cBattleMapManager::FindTargetAt(const sCell& cell, ePartyTargetType partyTarget,
                                                        unsigned actorID) const
{
    // A cell outside the map, an empty cell and a unit that the party rule rejects all give no
    // result.
    const GridPtr grid = GetBattleGrid(cell);
    const auto unit = grid ? FindUnit(grid->GetBattleCharacterID()) : nullptr;
    if (!unit || !IsPartyTargetMatch(partyTarget, unit->GetParty(), actorID, unit->GetBattleCharacterID()))
        return std::nullopt;
    return unit->GetBattleCharacterID();
}

unsigned cBattleMapManager::GetHostID() const
{
    const auto flow = _BattleSystem->GetBattleManager();
    return flow ? flow->GetHostBattleCharacterID() : 0;
}

void cBattleMapManager::ClearMoveableArea()
{
    ForEachGrid([](const GridPtr& grid) { grid->ResetMoveInfo(); });
    _BattleMap->ClearMovableCursor();
}

void cBattleMapManager::ClearTargetableArea()
{
    // Only flags and cursors are reset here; what CacheTargetableSkill recorded is not touched.
    ForEachGrid([](const GridPtr& grid) { grid->SetIsTargetable(false); });
    _BattleMap->ClearTargetableCursor();
}

void cBattleMapManager::ClearSkillArea()
{
    _BattleMap->ClearTargetingSkillCursor();
}

void cBattleMapManager::ClearEffectArea()
{
    _BattleMap->ClearTargetingEffectCursor();
}
