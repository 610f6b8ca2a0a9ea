/*
 * Plans in two stages: the constructor works out path costs from the unit's present cell, and
 * Think uses them to choose a walk and a skill. Think looks first for an area to hold, then for a
 * skill with a target in reach, and may walk towards one side if neither was found. Nothing is
 * moved or cast here: the plan is left in _MovePath, _SkillID and the map manager's skill cache.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleAgent.h"

#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Classes/BattleSystem/BattleMapManager/Path/PathCost.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Character.h"

namespace
{
constexpr int WHOLE_MAP = 0;
constexpr std::array SKILL_TRIAL_ORDER{eActiveSkillType::Ultimate, eActiveSkillType::Super, eActiveSkillType::Status,
                                       eActiveSkillType::Normal};
}

cBattleAgent::cBattleAgent(cBattleSystem* battle, std::shared_ptr<cBattleCharacter> unit)
    : _BattleSystem(battle), _Unit(std::move(unit))
{
    if (!_BattleSystem || !_Unit)
        return;

    const auto map = _BattleSystem->GetBattleMapManager();
    _PlannedCell = _Unit->GetPosition();
    _PathType = GetMovePathType(*_Unit);
    _PathParty = PartyToPathParty(_Unit->GetParty());
    _PathFinder.SetPathGraphDataProvider(map);
    // Costs count from the cell where the unit stands now; they are not worked out again when
    // _PlannedCell moves.
    _Costs = cPathCost(map).ComputePathCostMap(_PlannedCell, WHOLE_MAP, _PathType, _PathParty);
}

void cBattleAgent::Think()
{
    if (!_BattleSystem || !_Unit)
        return;

    // A unit that has an area to hold goes there, whatever the skills would like.
    const bool isFreeToMove = _Unit->IsAIMovable() && !FindMoveTarget();
    const bool hasSkill = _Unit->IsAIActionable() && AnalyzeSkill(isFreeToMove);
    const ePartyType party = _Unit->GetParty();
    if (hasSkill || !isFreeToMove || !_Unit->IsAIOn() || (party != ePartyType::Player && party != ePartyType::Enemy))
        return;

    // Fighters head for the other side, and supporters keep to their own.
    if (_Unit->GetClassData()->IsSupportCharacter() == (party == ePartyType::Player))
        ApproachNearPartyA();
    else
        ApproachNearPartyB();
}

bool cBattleAgent::FindMoveTarget()
{
    std::vector<sGoal> goals;
    for (const auto& grid : _BattleSystem->GetBattleMapManager()->GetGridByAreaName(_Unit->GetAITargetArea()))
    {
        const sCell cell = grid->GetPosition();
        // The unit is already in the area: true without a path makes it stay, and skills are then
        // tried from this cell.
        if (cell == _Unit->GetPosition())
            return true;
        if (const auto cost = FindTargetCost(cell, _PathType, _Costs))
            goals.push_back({cell, *cost});
    }
    if (!ApproachNearest(std::move(goals)))
        return false;

    // Read from the path's end and not from the goal, since Approach is given the unit's move and
    // may stop short.
    _PlannedCell = _MovePath->Nodes.back().Cell;
    return true;
}

bool cBattleAgent::AnalyzeSkill(bool canMove)
{
    const auto skills = FindAllSkill();
    const int move = canMove ? _Unit->GetMov() : 0;
    // Targets form the outer loop, so the rank of the target outweighs the type of skill: a Normal
    // skill that reaches the first target is taken before an Ultimate that reaches only the
    // second.
    for (const auto& target : SortTarget())
    {
        for (const auto& skill : skills)
        {
            const auto path = IsWorthUsing(*skill, *target) ? FindPathIntoRange(*skill, *target, move) : nullptr;
            if (!path)
                continue;

            // A unit that is not free to move keeps the path from FindMoveTarget, if there is one,
            // as it leads to the cell the skill was tested from.
            if (canMove)
                _MovePath = path;
            _SkillID = skill->GetActiveSkillID();
            _BattleSystem->GetBattleMapManager()->SetSkillCache(target->GetBattleCharacterID(), _SkillID);
            return true;
        }
    }
    return false;
}

bool cBattleAgent::IsWorthUsing(const cActiveSkill& skill, const cBattleCharacter& target) const
{
    if (!IsPartyTargetMatch(skill.GetPartyTargetType(), target.GetParty(), _Unit->GetBattleCharacterID(),
                            target.GetBattleCharacterID()))
        return false;
    // Life skills are kept for the wounded: a target at 0.8 of its HP passes and one at 1.0 does
    // not. Other hit types pass at any HP.
    return skill.GetActiveSkillData()->GetHitType() != eActiveSkillHitType::Life || target.GetHPPercentage() < 1.0f;
}

std::shared_ptr<sPathInfo> cBattleAgent::FindPathIntoRange(const cActiveSkill& skill, const cBattleCharacter& target,
                                                           int move) const
{
    const ePathType targetingType = SkillTargetingTypeToPathType(skill.GetActiveSkillData()->GetTargetingType());
    return _PathFinder.FindPath(_PlannedCell, target.GetPosition(), _PathType, move, skill.GetMinRange(),
                                skill.GetMaxRange(), targetingType, _PathParty);
}

QVLib::cVector<std::shared_ptr<const cActiveSkill>> cBattleAgent::FindAllSkill() const
{
    QVLib::cVector<std::shared_ptr<const cActiveSkill>> skills;
    for (const eActiveSkillType type : SKILL_TRIAL_ORDER)
    {
        const auto skill = _Unit->GetActiveSkill(type);
        if (skill && skill->GetActiveSkillData()->GetAPCost() <= _Unit->GetAP())
            skills.push_back(skill);
    }
    return skills;
}

QVLib::cList<std::shared_ptr<cBattleCharacter>> cBattleAgent::SortTarget() const
{
    // Equal ranks keep the order in which they were inserted.
    std::multimap<int, std::shared_ptr<cBattleCharacter>> ranked;
    const eAIType type = _Unit->GetAIType();
    for (const auto& unit : BattleCharacters().FindAllBattleCharacter())
    {
        if (const auto rank = RankTarget(*unit, type))
            ranked.emplace(*rank, unit);
    }

    QVLib::cList<std::shared_ptr<cBattleCharacter>> targets;
    for (const auto& [rank, unit] : ranked)
        targets.push_back(unit);
    return targets;
}

std::optional<int> cBattleAgent::RankTarget(const cBattleCharacter& target, eAIType type) const
{
    switch (type)
    {
    case eAIType::ClassWeight:
        // Lower ranks come first, so the sign is turned: weights 5 and 2 rank as -5 and -2, and
        // the heavier target is tried first.
        return -target.GetClassData()->GetClassWeight();
    case eAIType::Nearest:
        // A target without a path cost stays in the list, since a skill's range may still cover
        // it.
        return FindTargetCost(target.GetPosition(), _PathType, _Costs).value_or(UNLIMITED_PATH_RANGE);
    case eAIType::HighestHP:
        return -target.GetHP();
    case eAIType::LowestHP:
        return target.GetHP();
    default:
        return std::nullopt;
    }
}

// Serves player supporters and enemy fighters, for whom both sides of the test in Think are equal.
// Without a hero the unit stays; if the hero cannot be approached, the nearest player unit is
// tried instead.
void cBattleAgent::ApproachNearPartyA()
{
    const auto hero = BattleCharacters().FindBattleCharacter(QVLib::cBasicString(MAIN_CHARACTER_TAG));
    if (!hero)
        return;

    const bool isReachable = FindTargetNearNeighbor(hero->GetPosition(), _PathType, _Costs) != nullptr;
    if (!isReachable || !Approach(hero->GetPosition()))
        ApproachParty(ePartyType::Player);
}

void cBattleAgent::ApproachNearPartyB()
{
    ApproachParty(ePartyType::Enemy);
}

void cBattleAgent::ApproachParty(ePartyType party)
{
    std::vector<sGoal> goals;
    for (const auto& unit : BattleCharacters().FindBattleCharacter(party))
    {
        NodeInfoPtr goal = FindNodeInfo(_Costs, unit->GetPosition());
        // The unit's own cell may have no entry in the cost map; a neighbouring cell then becomes
        // the goal.
        if (!goal)
            goal = FindTargetNearNeighbor(unit->GetPosition(), _PathType, _Costs);
        if (goal)
            goals.push_back({goal->GetCell(), static_cast<int>(goal->G)});
    }
    ApproachNearest(std::move(goals));
}

bool cBattleAgent::ApproachNearest(std::vector<sGoal> goals)
{
    std::ranges::stable_sort(goals, {}, &sGoal::Cost);
    // Stops at the first goal that gives a path: costs 4, 2, 2 are tried as the first 2, the
    // second 2, then the 4. Without goals the result is false.
    return std::ranges::any_of(goals, [this](const sGoal& goal) { return Approach(goal.Cell); });
}

bool cBattleAgent::Approach(const sCell& cell)
{
    _MovePath = _PathFinder.Approach(cell, _PathType, _PathParty, _Costs, _Unit->GetMov());
    return _MovePath != nullptr;
}
