#pragma once

#include <memory>

namespace engine
{
class Node;
}

class cBattleSystem;
class cGameOverUI;
class cLevelRewardUI;
class cLevelUpUI;
class cLoseUI;
class cQuestRewardUI;
class cWinUI;

/// Leads through the screens that follow the end of a battle, and then out of it.
class cBattleReportUIManager
{
public:
    enum class eBattleReportUIState
    {
        None = -1,
        Win,
        LevelUp,
        LevelReward,
        QuestReward,
        Lose,
        GameOver
    };

    explicit cBattleReportUIManager(cBattleSystem* battle);

    void Activate();
    void ChangeState(eBattleReportUIState state);

    void OnWinUIDisappeared();
    void OnLevelUpUIDisappeared();
    void OnLevelRewardUIDisappeared();
    void OnQuestRewardUIDisappeared();
    void OnGameOverUIDisappeared();
    void OnBack(bool isWin);

    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

private:
    void EnterWinState();
    void EnterLevelUpState();
    void EnterLevelRewardState();
    void EnterQuestRewardState();
    void EnterLoseState();
    void EnterGameOverState();

    bool IsLastLevel() const;
    void ShowScreen(const std::shared_ptr<engine::Node>& screen) const;
    void ListRewards() const;

    cBattleSystem* _BattleSystem;
    std::shared_ptr<cLevelRewardUI> _LevelRewardUI;
    std::shared_ptr<cLevelUpUI> _LevelUpUI;
    std::shared_ptr<cLoseUI> _LoseUI;
    std::shared_ptr<cQuestRewardUI> _QuestRewardUI;
    std::shared_ptr<cWinUI> _WinUI;
    std::shared_ptr<cGameOverUI> _GameOverUI;
    eBattleReportUIState _State = eBattleReportUIState::None;
    /// The company's level that the win gives it, and whether that is a level-up, which the level-up screen then shows.
    int _ReachedTeamLevel = 0;
    bool _RaisesTeamLevel = false;
};
