/*
 * Fills the opening screen of a battle with the level's title, its description and the win
 * conditions, and hands the caller's callback to the closing step that follows its timeline.
 */
#include "Classes/BattleSystem/BattleOpening/BattleOpening.h"

#include "Classes/Data/LanguageManager.h"

// Writes into the labels directly, so Bind must have run before.
void cBattleOpening::SetUp(const std::shared_ptr<const cLevel>& level,
                           const QVLib::cVector<std::shared_ptr<cBattleChecker>>& winConditions)
{
    _LevelTitleLabel->setText(cLanguageManager::Instance()->GetLevelTitle(level));
    _LevelDescLabel->setText(cLanguageManager::Instance()->GetLevelDesc(level));
    _WinConditions.Show(winConditions);
}

void cBattleOpening::SetCompletion(std::function<void()> onEnded)
{
    CloseAfterTimeline("Default", std::move(onEnded));
}

void cBattleOpening::Bind(cLayoutBinder& layout)
{
    // The %d stands for a label's number, so one pattern covers the whole row of requirement
    // labels.
    _WinConditions.Bind(layout, "_WinReqSlot", "_WinRequirementLabel%d");
    layout.Member("_LevelTitleLabel", _LevelTitleLabel);
    layout.Member("_LevelDescLabel", _LevelDescLabel);
}
