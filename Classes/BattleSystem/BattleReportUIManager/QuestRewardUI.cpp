/*
 * Binds the quest screen's labels and lets its OK button close the screen and leave the battle as
 * won.
 */
#include "Classes/BattleSystem/BattleReportUIManager/QuestRewardUI.h"

#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"

void cQuestRewardUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_QuestReqTypeLabel", _QuestReqTypeLabel);
    layout.Member("_QuestReqValueLabel", _QuestReqValueLabel);
    layout.Member("_QuestRewardValueLabel", _QuestRewardValueLabel);
    BindOKButton(layout, &cBattleReportUIManager::OnQuestRewardUIDisappeared);
}
