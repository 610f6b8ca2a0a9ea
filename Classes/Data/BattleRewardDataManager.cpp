/*
 * Reads the goals of one level from the definitions and sums their money. Nothing is cached, so
 * each lookup, and each sum built on it, fetches the rows again.
 */
#include "Classes/Data/BattleRewardDataManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/Level.h"
#include "Library/QVLib/Format.h"

QVLib::cHashMap<unsigned, std::shared_ptr<cBattleRewardData>> cBattleRewardDataManager::FindBattleReward(
    unsigned levelID) const
{
    QVLib::cHashMap<unsigned, std::shared_ptr<cBattleRewardData>> rewards;
    const auto condition = QVLib::MakeFormatString("LevelID = %u", levelID);
    for (const auto& row : cData::Instance()->InternalFetch<cBattleRewardDO>(condition))
    {
        const auto reward = std::make_shared<cBattleRewardData>(row);
        rewards.insert(reward->GetRewardDataID(), reward);
    }
    return rewards;
}

sRewardMoney cBattleRewardDataManager::SumRewardMoney(const cLevel& level) const
{
    sRewardMoney money;
    for (const auto& [rewardID, reward] : FindBattleReward(level.GetLevelID()))
    {
        money.Total += reward->GetRewardMoney();
        // The claimed amount comes from the level's own record, while the total comes from the
        // goal's definition.
        money.Claimed += level.GetRewardClaim(reward->GetRewardDataID());
    }
    return money;
}
