#pragma once

#include "Classes/Data/BattleRewardData.h"

/// Finds the optional goals of a level.
class cBattleRewardDataManager
{
public:
    /// The goals by their reward IDs.
    QVLib::cHashMap<unsigned, std::shared_ptr<cBattleRewardData>> FindBattleReward(unsigned levelID) const;
};
