#pragma once

#include "Classes/Data/SkillEffectData.h"

/// Reads effect definitions as they are asked for, and keeps them.
class cSkillEffectDataManager
{
public:
    /// Empty unless exactly one row has the ID.
    std::shared_ptr<cSkillEffectData> FindSkillEffectData(unsigned effectDataID);

private:
    QVLib::cHashMap<unsigned, std::shared_ptr<cSkillEffectData>> _Effects;
};
