/*
 * Shows what wins and what loses the battle, and which rewards it offers. Everything is read from
 * the battle's checker and reward managers each time the page enters the stage, and Refresh can
 * also be called from outside to repeat this.
 */
#include "Classes/BattleSystem/BattleInfoManager/BattleRequirementUI.h"

#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleReward/BattleReward.h"
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/BattleRewardData.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/Level.h"

std::shared_ptr<cBattleRequirementUI> cBattleRequirementUI::Create(cBattleSystem* battle)
{
    return LoadFor(&cBattleRequirementUI::_BattleSystem, battle);
}

void cBattleRequirementUI::Refresh()
{
    const auto checkers = _BattleSystem->GetBattleCheckerManager();
    _WinConditions.Show(checkers->FindBattleWinChecker());
    _LoseConditions.Show(checkers->FindBattleLoseChecker());
    for (int row = 0; row < REWARD_COUNT; ++row)
        ShowReward(row);
}

void cBattleRequirementUI::onEnter()
{
    Layer::onEnter();
    Refresh();
}

void cBattleRequirementUI::Bind(cLayoutBinder& layout)
{
    _WinConditions.Bind(layout, "_WinSlot", "_WinRequirementLabel%d");
    _LoseConditions.Bind(layout, "_LoseSlot", "_LoseRequirementLabel%d");
    layout.Members("_RewardSlot%d", _RewardSlots, 1);
    layout.Members("_RewardLabel%d", _RewardLabels, 1);
    layout.Members("_ReqTypeLabel%d", _ReqTypeLabels, 1);
    layout.Members("_RewardClaimedSprite%d", _ClaimedMarks, 1);
}

void cBattleRequirementUI::ShowReward(int row)
{
    // Rows count from 0 and reward IDs from 1, so row 0 shows reward 1.
    const int rewardID = row + 1;
    const auto& rewards = _BattleSystem->GetBattleRewardManager()->GetBattleRewards();
    // Set in both cases, so that a slot hidden earlier comes back when its reward exists. Without
    // a reward the method ends here, because at() throws for a missing key.
    _RewardSlots[row]->setVisible(rewards.contains(rewardID));
    if (!rewards.contains(rewardID))
        return;

    const auto& data = rewards.at(rewardID)->GetBattleRewardData();
    _ReqTypeLabels[row]->setText(cLanguageManager::Instance()->GetBattleRewardDesc(data));
    _RewardLabels[row]->setText(QVLib::MakeFormatString("x%d", data->GetRewardMoney()));
    // Whether a reward was claimed is recorded in the level and not in the battle's reward; any
    // value but 0 counts as claimed.
    _ClaimedMarks[row]->setVisible(_BattleSystem->GetLevel()->GetRewardClaim(rewardID) != 0);
}
