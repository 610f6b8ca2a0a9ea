#pragma once

#include "Classes/BattleSystem/BattleMapManager/Path/PathFinder.h"

class cActiveSkill;
class cBattleCharacter;
class cBattleSystem;
enum class eAIType;

/// Plans one action of a computer-controlled unit: where it walks, which skill it uses and on whom.
class cBattleAgent
{
public:
    cBattleAgent(cBattleSystem* battle, std::shared_ptr<cBattleCharacter> unit);

    /// Decides, once. The target of a chosen skill goes into the character manager's caches.
    void Think();
    /// Empty when the unit stays.
    std::shared_ptr<const sPathInfo> GetMovePath() const { return _MovePath; }
    /// The active skill to use after the walk; 0 for none.
    unsigned GetSkillID() const { return _SkillID; }

private:
    /// A cell worth heading for and the steps to it.
    struct sGoal
    {
        sCell Cell;
        int Cost;
    };

    bool FindMoveTarget();
    bool AnalyzeSkill(bool canMove);
    QVLib::cVector<std::shared_ptr<const cActiveSkill>> FindAllSkill() const;
    QVLib::cList<std::shared_ptr<cBattleCharacter>> SortTarget() const;
    /// Targets of a lower rank are tried first, and those without one never.
    std::optional<int> RankTarget(const cBattleCharacter& target, eAIType type) const;
    bool IsWorthUsing(const cActiveSkill& skill, const cBattleCharacter& target) const;
    std::shared_ptr<sPathInfo> FindPathIntoRange(const cActiveSkill& skill, const cBattleCharacter& target,
                                                 int move) const;

    void ApproachParty(ePartyType party);
    void ApproachNearPartyA();
    void ApproachNearPartyB();
    bool ApproachNearest(std::vector<sGoal> goals);
    bool Approach(const sCell& cell);

    std::shared_ptr<const sPathInfo> _MovePath;
    unsigned _SkillID = 0;
    cBattleSystem* _BattleSystem;
    std::shared_ptr<cBattleCharacter> _Unit;
    /// Where the unit will stand when it uses its skill.
    sCell _PlannedCell;
    NodeInfoMap _Costs;
    cPathFinder _PathFinder;
    ePathType _PathType = ePathType::None;
    ePathParty _PathParty = ePathParty::None;
};
