/*
 * Files battle character IDs under skill or effect IDs; a pair with a zero on either side is
 * dropped, repeats are kept, and an unfiled key reads as an empty list.
 */
#include "Classes/BattleSystem/BattleCharacterCache.h"

void cTargetLists::Add(unsigned key, unsigned battleCharacterID)
{
    if (key != 0 && battleCharacterID != 0)
        _Lists[key].push_back(battleCharacterID);
}

bool cTargetLists::Contains(unsigned key, unsigned battleCharacterID) const
{
    const auto* list = _Lists.find(key);
    return list && std::ranges::count(*list, battleCharacterID) > 0;
}

QVLib::cVector<unsigned> cTargetLists::Get(unsigned key) const
{
    const auto* list = _Lists.find(key);
    return list ? *list : QVLib::cVector<unsigned>{};
}

void cTargetLists::Clear()
{
    _Lists.clear();
}
