#pragma once

#include "Library/QVLib/Containers.h"

/// Lists of battle character IDs, each under the ID of a skill or of an effect.
class cTargetLists
{
public:
    void Add(unsigned key, unsigned battleCharacterID);
    bool Contains(unsigned key, unsigned battleCharacterID) const;
    QVLib::cVector<unsigned> Get(unsigned key) const;
    void Clear();

private:
    QVLib::cHashMap<unsigned, QVLib::cVector<unsigned>> _Lists;
};

/// Whom the acting unit's skills reach: the map fills it while it marks areas and the settlement reads it.
struct cBattleCharacterCache
{
    unsigned MainTarget = 0;
    /// By active skill ID: the units hit at the chosen cell.
    cTargetLists SkillTargeting;
    /// By effect data ID: the units that the skill's effect reaches.
    cTargetLists EffectTargeting;
    /// By active skill ID: the units at which the skill can be aimed.
    cTargetLists Targetable;
};
