/*
 * Binds the level label and lets the OK button move the report on towards the rewards.
 */
#include "Classes/BattleSystem/BattleReportUIManager/LevelUpUI.h"

#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"

void cLevelUpUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_LevelLabel", _LevelLabel);
    BindOKButton(layout, &cBattleReportUIManager::OnLevelUpUIDisappeared);
}
