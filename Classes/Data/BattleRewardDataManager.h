#pragma once

#include "Classes/Data/BattleRewardData.h"

class cLevel;

/// What the optional goals of a level pay between them, and how much of it the player has had.
struct sRewardMoney
{
    std::int64_t Total = 0;
    std::int64_t Claimed = 0;
};

/// Finds the optional goals of a level.
class cBattleRewardDataManager
{
public:
    /// The goals by their reward IDs.
    QVLib::cHashMap<unsigned, std::shared_ptr<cBattleRewardData>> FindBattleReward(unsigned levelID) const;
    sRewardMoney SumRewardMoney(const cLevel& level) const;
};
