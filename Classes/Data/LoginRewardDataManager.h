#pragma once

#include "Classes/Data/LoginRewardData.h"

/// Knows the login-reward chain and where the player stands in it.
class cLoginRewardDataManager
{
public:
    /// False when the chain is empty.
    bool SetUp();

    std::shared_ptr<const cLoginRewardData> FindLoginRewardData(unsigned id) const;
    QVLib::cVector<std::shared_ptr<const cLoginRewardData>> FindAllLoginRewardData() const;
    /// The reward that is due next; empty once the chain is finished.
    std::shared_ptr<const cLoginRewardData> GetCurrentLoginRewardData() const;
    /// The reward after the current one.
    std::shared_ptr<const cLoginRewardData> GetNextLoginRewardData() const;

private:
    QVLib::cHashMap<unsigned, std::shared_ptr<const cLoginRewardData>> _Rewards;
    unsigned _HighestID = 0;
};
