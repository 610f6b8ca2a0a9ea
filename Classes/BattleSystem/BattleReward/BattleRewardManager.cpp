/*
 * Turns the level's optional goals into reward objects and, after a win, pays those newly met
 * before the level's coins and one drawn award. Setup fills the map that Check walks, so it has to
 * run first. The goals reached, the coins and the award stay readable until the next Check.
 */
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"

#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleReward/BattleReward.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/BattleRewardDataManager.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/WeaponManager.h"

#include <algorithm>

namespace
{

/// A level's saved row has room for so many claims; a reward beyond them would be paid at every win.
constexpr unsigned CLAIM_COUNT = 5;

void Grant(const sLevelAwardInfo& award)
{
    switch (award.type)
    {
    case eLevelAwardType::Weapon:
        Weapons().AddWeapon({award.weaponDataID, award.weaponType, ePartyType::Player, true});
        break;
    case eLevelAwardType::SkillRefresh:
        FindGameInfo()->ModifySkillRefreshRemainder(1);
        break;
    case eLevelAwardType::Cure:
        FindGameInfo()->ModifyCureRemainder(1);
        break;
    case eLevelAwardType::Nothing:
        break;
    }
}

}

cBattleRewardManager::cBattleRewardManager(cBattleSystem* battle) : _BattleSystem(battle) {}

void cBattleRewardManager::Setup()
{
    const auto goals = QVLib::cSingleton<cBattleRewardDataManager>::Instance();
    for (const auto& [rewardID, data] : goals->FindBattleReward(_BattleSystem->GetLevelID()))
    {
        // A goal without a condition yields no object and is left out. Reward IDs 0 to 4 are kept;
        // an ID of 5 is skipped.
        if (const auto reward = CreateBattleReward(data); reward && rewardID < CLAIM_COUNT)
            _Rewards[rewardID] = reward;
    }
}

std::shared_ptr<cBattleReward> cBattleRewardManager::CreateBattleReward(
    const std::shared_ptr<cBattleRewardData>& data) const
{
    return BattleRewardFactory(data, _BattleSystem);
}

void cBattleRewardManager::Check()
{
    _ReachingRewards.clear();
    for (const auto& [rewardID, reward] : _Rewards)
    {
        // Read before the check, because Check also returns true for a reward paid in an earlier
        // win. Only a change from unclaimed to claimed counts as reached now.
        const bool wasClaimed = reward->IsClaimed();
        reward->Check();
        if (!wasClaimed && reward->IsClaimed())
            _ReachingRewards[rewardID] = reward;
    }
    // Coins and award do not depend on the goals, so they are paid even when no reward was
    // reached.
    HandleAward();
}

void cBattleRewardManager::HandleAward()
{
    // Each call pays again, so code that calls Check must not call this as well.
    const auto level = _BattleSystem->GetLevel();
    _AwardCoin = level->GetAwardCoin();
    FindGameInfo()->ModifyCoin(_AwardCoin);
    _Award = level->GenerateAward();
    Grant(*_Award);
}

bool cBattleRewardManager::IsAllRewardClaimed() const
{
    // Also true for a level without rewards, since the test holds for an empty map.
    return std::ranges::all_of(_Rewards, [](const auto& entry) { return entry.second->IsClaimed(); });
}
