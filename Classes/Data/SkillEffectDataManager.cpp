/*
 * Serves effect definitions from a map and queries the tables only for an ID it does not hold yet.
 */
#include "Classes/Data/SkillEffectDataManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/Registry.h"
#include "Library/QVLib/Format.h"

std::shared_ptr<cSkillEffectData> cSkillEffectDataManager::FindSkillEffectData(unsigned effectDataID)
{
    if (const auto known = FindShared(_Effects, effectDataID))
        return known;

    const auto row =
        cData::Instance()->FetchOnly<cSkillEffectDO>(QVLib::MakeFormatString("EffectDataID = %u", effectDataID));
    // A miss is not cached, so asking again repeats the query.
    if (!row)
        return nullptr;
    return _Effects[effectDataID] = std::make_shared<cSkillEffectData>(row);
}
