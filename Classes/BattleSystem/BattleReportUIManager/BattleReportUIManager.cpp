/*
 * Runs the report after a battle as a small state machine. Activation hides the battle's UI and
 * picks victory or defeat from the checker that fired. ChangeState shows the screen of the new
 * state, and a screen that closes calls its handler here, which chooses the next state or leaves.
 * A victory can pass through the level-up, the rewards and the ending, while a defeat goes
 * straight from its screen to the exit.
 */
#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"

#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleReportUIManager/GameOverUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/LevelRewardUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/LevelUpUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/LoseUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/QuestRewardUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/WinUI.h"
#include "Classes/BattleSystem/BattleReward/BattleReward.h"
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/Data/BattleRewardData.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/LevelManager.h"

namespace
{

/// The level that the prologue's win gives a new company: the first that the player sees it at, and so no level-up.
constexpr int STARTING_TEAM_LEVEL = 1;

}

// The screens loaded here exist before the battle has a result, so they must read results later,
// when they are shown. The ending is created only when its state is entered.
cBattleReportUIManager::cBattleReportUIManager(cBattleSystem* battle)
    : _BattleSystem(battle), _LevelRewardUI(RequireScreen(cLevelRewardUI::Create(this))),
      _LevelUpUI(RequireScreen(cLevelUpUI::Create(this))), _LoseUI(RequireScreen(cLoseUI::Create(this))),
      _WinUI(RequireScreen(cWinUI::Create(this)))
{
}

void cBattleReportUIManager::Activate()
{
    _BattleSystem->GetBattleUIManager()->Hide();
    _BattleSystem->GetCTBManager()->Hide();
    const auto checker = _BattleSystem->GetBattleCheckerManager()->GetFiredChecker();
    // Read before the win is saved, which raises it as far as the level after this one.
    const int reachedLevel = ReachedTeamLevel();
    // Winning level ID 3 reaches team level 4: a company at 3 sees the level-up, but one already
    // at 6 is replaying and does not. Level ID 0 reaches 1, which is not above the starting level,
    // so no level-up is shown.
    _RaisesTeamLevel = reachedLevel > FindGameInfo()->GetTeamLevel() && reachedLevel > STARTING_TEAM_LEVEL;
    // Without a fired checker the battle counts as lost.
    ChangeState(checker && checker->IsWin() ? eBattleReportUIState::Win : eBattleReportUIState::Lose);
}

void cBattleReportUIManager::ChangeState(eBattleReportUIState state)
{
    _State = state;
    switch (state)
    {
    case eBattleReportUIState::Win:
        return EnterWinState();
    case eBattleReportUIState::LevelUp:
        return EnterLevelUpState();
    case eBattleReportUIState::LevelReward:
        return EnterLevelRewardState();
    case eBattleReportUIState::QuestReward:
        return EnterQuestRewardState();
    case eBattleReportUIState::Lose:
        return EnterLoseState();
    case eBattleReportUIState::GameOver:
        return EnterGameOverState();
    case eBattleReportUIState::None:
        return;
    }
}

// With no level-up to show and more levels to come, this calls the level-up screen's own handler,
// so that the choice about rewards is made in one place.
void cBattleReportUIManager::OnWinUIDisappeared()
{
    if (_RaisesTeamLevel)
        ChangeState(eBattleReportUIState::LevelUp);
    else if (IsLastLevel())
        ChangeState(eBattleReportUIState::GameOver);
    else
        OnLevelUpUIDisappeared();
}

// Only goals met in this battle bring up the reward list; goals that are still open do not open it
// by themselves.
void cBattleReportUIManager::OnLevelUpUIDisappeared()
{
    if (_BattleSystem->GetBattleRewardManager()->GetReachingBattleRewards().empty())
        OnLevelRewardUIDisappeared();
    else
        ChangeState(eBattleReportUIState::LevelReward);
}

// Also called directly when there are no rewards to list, so the test for the last level is made
// on that path too.
void cBattleReportUIManager::OnLevelRewardUIDisappeared()
{
    if (IsLastLevel())
        ChangeState(eBattleReportUIState::GameOver);
    else
        OnBack(/*isWin=*/true);
}

void cBattleReportUIManager::OnQuestRewardUIDisappeared()
{
    OnBack(/*isWin=*/true);
}

void cBattleReportUIManager::OnGameOverUIDisappeared()
{
    OnBack(/*isWin=*/true);
}

// The report leaves the battle only through here, with the result passed on to the battle system.
void cBattleReportUIManager::OnBack(bool isWin)
{
    _BattleSystem->Exit(isWin, true);
}

void cBattleReportUIManager::EnterWinState()
{
    ShowScreen(_WinUI);
}

void cBattleReportUIManager::EnterLevelUpState()
{
    ShowScreen(_LevelUpUI);
    // The number is the one that Activate compared, so after level ID 3 the label reads "Lv4".
    _LevelUpUI->SetLevelValue(QVLib::MakeFormatString("Lv%d", ReachedTeamLevel()));
}

void cBattleReportUIManager::EnterLevelRewardState()
{
    ShowScreen(_LevelRewardUI);
    ListRewards();
}

void cBattleReportUIManager::EnterQuestRewardState()
{
    ShowScreen(_QuestRewardUI);
}

void cBattleReportUIManager::EnterLoseState()
{
    ShowScreen(_LoseUI);
}

void cBattleReportUIManager::EnterGameOverState()
{
    // The ending is created on first use and then kept.
    if (!_GameOverUI)
        _GameOverUI = cGameOverUI::Create(this);
    // An ending that cannot be shown must not cost the player the victory.
    if (!_GameOverUI)
        return OnGameOverUIDisappeared();
    ShowScreen(_GameOverUI);
}

int cBattleReportUIManager::ReachedTeamLevel() const
{
    return static_cast<int>(_BattleSystem->GetLevelID()) + 1;
}

bool cBattleReportUIManager::IsLastLevel() const
{
    return _BattleSystem->GetLevelID() == QVLib::cSingleton<cLevelManager>::Instance()->GetLastLevelID();
}

// A null screen is passed over, and the layer is left as it was.
void cBattleReportUIManager::ShowScreen(const std::shared_ptr<engine::Node>& screen) const
{
    if (screen)
        _BattleSystem->GetBattleLayer()->AddChild(screen);
}

void cBattleReportUIManager::ListRewards() const
{
    // The goals still open are listed after those just met, so that the player sees what a replay could still earn.
    _LevelRewardUI->ClearAll();
    const auto rewards = _BattleSystem->GetBattleRewardManager();
    // One index runs through both loops. With two goals met, they take rows 0 and 1, and the first
    // open goal takes row 2. The screen ignores rows beyond its last, so open goals are the first
    // to be dropped.
    int row = 0;
    const auto list = [&](const cBattleReward& reward, bool isMet) {
        const auto& data = reward.GetBattleRewardData();
        _LevelRewardUI->SetRewardItemInfo(data->GetRewardMoney(),
                                          cLanguageManager::Instance()->GetBattleRewardDesc(data), isMet, row++);
    };
    for (const auto& [rewardID, reward] : rewards->GetReachingBattleRewards())
        list(*reward, true);
    for (const auto& [rewardID, reward] : rewards->GetBattleRewards())
    {
        // A claimed goal has nothing left to earn, so it is not listed as open.
        if (!reward->IsClaimed())
            list(*reward, false);
    }
}
