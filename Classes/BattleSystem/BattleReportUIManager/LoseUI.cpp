/*
 * Binds the defeat screen's back button, whose click leaves the battle as lost without closing the
 * screen first.
 */
#include "Classes/BattleSystem/BattleReportUIManager/LoseUI.h"

#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"

void cLoseUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_BackButton", _BackButton);
    layout.Button("OnBackButtonClicked", this, &cLoseUI::OnBackButtonClicked);
}

void cLoseUI::OnBackButtonClicked()
{
    _Manager->OnBack(/*isWin=*/false);
}
