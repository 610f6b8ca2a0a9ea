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

    /// The company's level once this battle is won for the first time.
    int ReachedTeamLevel() const;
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
    /// Whether the win takes the company to a new level, which the level-up screen then shows.
    bool _RaisesTeamLevel = false;
};
