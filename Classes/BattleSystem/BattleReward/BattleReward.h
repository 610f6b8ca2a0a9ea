#pragma once

#include <memory>

class cBattleRewardData;
class cBattleSystem;
class cLevel;

/// An optional goal of a level, which pays its money the first time that it holds at a win.
class cBattleReward
{
public:
    cBattleReward(std::shared_ptr<cBattleRewardData> data, cBattleSystem* battle);
    virtual ~cBattleReward() = default;

    /// Pays the reward if it is due; true when it has been paid, now or earlier.
    bool Check();
    bool IsClaimed() const;
    bool Payout();

    const std::shared_ptr<cBattleRewardData>& GetBattleRewardData() const { return _Data; }
    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

private:
    virtual bool InternalCheck() = 0;

    std::shared_ptr<cLevel> FindOwnLevel() const;

    std::shared_ptr<cBattleRewardData> _Data;
    cBattleSystem* _BattleSystem;
};

/// Empty for a requirement type that names no condition.
std::shared_ptr<cBattleReward> BattleRewardFactory(const std::shared_ptr<cBattleRewardData>& data,
                                                   cBattleSystem* battle);
