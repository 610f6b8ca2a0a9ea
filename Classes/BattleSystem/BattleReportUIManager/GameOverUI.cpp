/*
 * Ties the ending to its "Default" timeline, whose end leads through the manager out of the
 * battle.
 */
#include "Classes/BattleSystem/BattleReportUIManager/GameOverUI.h"

#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"

void cGameOverUI::OnLoaded()
{
    CloseAfterTimeline("Default", [this] { OnAnimationEnded(); });
}

void cGameOverUI::OnAnimationEnded()
{
    _Manager->OnGameOverUIDisappeared();
}
