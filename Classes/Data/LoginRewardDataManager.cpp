/*
 * Loads the login-reward chain into a map by ID and works out where the player stands in it. SetUp
 * has to run first, because GetNextLoginRewardData compares against the highest ID that it
 * gathers. The player's position is not kept here: both position queries read it afresh from the
 * game info and are empty without one.
 */
#include "Classes/Data/LoginRewardDataManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/Registry.h"
#include "Library/QVLib/Format.h"

bool cLoginRewardDataManager::SetUp()
{
    const auto rows = cData::Instance()->Fetch<cLoginRewardDO>();
    for (const auto& row : rows)
    {
        const auto reward = std::make_shared<cLoginRewardData>(row);
        _Rewards.insert(reward->GetLoginRewardDataID(), reward);
        _HighestID = std::max(_HighestID, reward->GetLoginRewardDataID());
    }
    return !rows.empty();
}

std::shared_ptr<const cLoginRewardData> cLoginRewardDataManager::FindLoginRewardData(unsigned id) const
{
    if (const auto known = FindShared(_Rewards, id))
        return known;

    // An ID that the map lacks is looked up in the database; the result is not added to the map,
    // so the next call queries again.
    const auto row =
        cData::Instance()->FetchOnly<cLoginRewardDO>(QVLib::MakeFormatString("LoginRewardDataID = %u", id));
    return row ? std::make_shared<cLoginRewardData>(row) : nullptr;
}

QVLib::cVector<std::shared_ptr<const cLoginRewardData>> cLoginRewardDataManager::FindAllLoginRewardData() const
{
    return CollectShared(_Rewards);
}

std::shared_ptr<const cLoginRewardData> cLoginRewardDataManager::GetCurrentLoginRewardData() const
{
    const auto gameInfo = QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
    if (!gameInfo || gameInfo->GetNextLoginRewardID() == NO_LOGIN_REWARD_ID)
        return nullptr;
    return FindLoginRewardData(gameInfo->GetNextLoginRewardID());
}

std::shared_ptr<const cLoginRewardData> cLoginRewardDataManager::GetNextLoginRewardData() const
{
    const auto gameInfo = QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
    if (!gameInfo)
        return nullptr;

    // Steps by ID, so the chain counts on consecutive IDs. With a highest ID of 7, current reward
    // 6 leads to 7, while 7 leads to 8 and ends empty.
    const unsigned id = gameInfo->GetNextLoginRewardID() + 1;
    return id <= _HighestID ? FindLoginRewardData(id) : nullptr;
}
