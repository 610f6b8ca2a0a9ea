#pragma once

#include "Library/QVLib/Containers.h"

#include <memory>

class cBattleReward;
class cBattleRewardData;
class cBattleSystem;
struct sLevelAwardInfo;

/// Pays what a won battle has earned: the level's optional goals, its coins and one drawn award.
class cBattleRewardManager
{
public:
    /// By reward ID.
    using RewardMap = QVLib::cMap<unsigned, std::shared_ptr<cBattleReward>>;

    explicit cBattleRewardManager(cBattleSystem* battle);

    void Setup();
    std::shared_ptr<cBattleReward> CreateBattleReward(const std::shared_ptr<cBattleRewardData>& data) const;
    void Check();
    void HandleAward();

    bool IsAllRewardClaimed() const;
    const RewardMap& GetBattleRewards() const { return _Rewards; }
    /// The rewards that the last Check paid.
    const RewardMap& GetReachingBattleRewards() const { return _ReachingRewards; }
    int GetAwardCoin() const { return _AwardCoin; }
    /// Empty before the payout.
    std::shared_ptr<const sLevelAwardInfo> GetAward() const { return _Award; }

private:
    int _AwardCoin = 0;
    std::shared_ptr<const sLevelAwardInfo> _Award;
    cBattleSystem* _BattleSystem;
    RewardMap _Rewards;
    RewardMap _ReachingRewards;
};
