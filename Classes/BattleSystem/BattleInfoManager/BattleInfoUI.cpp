/*
 * Passes clicks on the frame of the battle info to its manager and displays what the manager
 * reports. A tab's handler only asks for a page; the manager changes it and calls back to move the
 * highlight, so the lit tab follows the page rather than the click. While the frame is on stage,
 * the battle manager is told that the info is showing. Whether the battle has started decides
 * which buttons are visible and where Back leads.
 */
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoUI.h"

#include "Classes/BattleSystem/BattleInfoManager/BattleInfoManager.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/Misc/Layout/NumberText.h"

using ePage = cBattleInfoManager::eBattleInfoUIState;

std::shared_ptr<cBattleInfoUI> cBattleInfoUI::Create(cBattleInfoManager* manager)
{
    return LoadFor(&cBattleInfoUI::_Manager, manager);
}

void cBattleInfoUI::SetIsBattleStarted(bool isStarted)
{
    // Set-up and start are offered before the battle begins, and quitting takes their place
    // afterwards. The value is also kept for the Back button.
    _IsBattleStarted = isStarted;
    _SetupButton->setVisible(!isStarted);
    _StartButton->setVisible(!isStarted);
    _QuitBattleButton->setVisible(isStarted);
}

void cBattleInfoUI::onEnter()
{
    // The base class enters first here and exits last in onExit, so the flag is raised and lowered
    // while the layer is on stage.
    Layer::onEnter();
    RefreshGameInfo();
    _Manager->GetBattleSystem()->GetBattleManager()->SetIsInfoShow(true);
}

void cBattleInfoUI::onExit()
{
    _Manager->GetBattleSystem()->GetBattleManager()->SetIsInfoShow(false);
    Layer::onExit();
}

void cBattleInfoUI::Bind(cLayoutBinder& layout)
{
    // The strings must match the names used in the layout file. The compiler cannot check them, so
    // a rename has to be made in both places.
    layout.Member("_ContentLayer", _ContentLayer);
    layout.Member("_MapHighlight", _MapHighlight);
    layout.Member("_RequirementHighlight", _RequirementHighlight);
    layout.Member("_CompanionListHighlight", _CompanionListHighlight);
    layout.Member("_EnemyListHighlight", _EnemyListHighlight);
    layout.Member("_MapButton", _MapButton);
    layout.Member("_RequirementButton", _RequirementButton);
    layout.Member("_CompanionListButton", _CompanionListButton);
    layout.Member("_EnemyListButton", _EnemyListButton);
    layout.Member("_BackButton", _BackButton);
    layout.Member("_QuestButton", _QuestButton);
    layout.Member("_VIPButton", _VIPButton);
    layout.Member("_IAPButton", _IAPButton);
    layout.Member("_HelpButton", _HelpButton);
    layout.Member("_SettingButton", _SettingButton);
    layout.Member("_SetupButton", _SetupButton);
    layout.Member("_StartButton", _StartButton);
    layout.Member("_QuitBattleButton", _QuitBattleButton);
    layout.Member("_TitleLabel", _TitleLabel);
    layout.Member("_LevelLabel", _LevelLabel);

    layout.Button("OnMapButtonClicked", this, &cBattleInfoUI::OnMapButtonClicked);
    layout.Button("OnRequirementButtonClicked", this, &cBattleInfoUI::OnRequirementButtonClicked);
    layout.Button("OnCompanionListButtonClicked", this, &cBattleInfoUI::OnCompanionListButtonClicked);
    layout.Button("OnEnemyListButtonClicked", this, &cBattleInfoUI::OnEnemyListButtonClicked);
    layout.Button("OnStartButtonClicked", this, &cBattleInfoUI::OnStartButtonClicked);
    layout.Button("OnBackButtonClicked", this, &cBattleInfoUI::OnBackButtonClicked);
    layout.Button("OnSetupButtonClicked", this, &cBattleInfoUI::OnSetupButtonClicked);
    layout.Button("OnQuitButtonClicked", this, &cBattleInfoUI::OnQuitButtonClicked);
}

void cBattleInfoUI::Highlight(const std::shared_ptr<engine::Node>& chosen)
{
    // Comparing pointers settles all four in one pass: for _RequirementHighlight the results are
    // false, true, false, false.
    for (const auto& highlight : {_MapHighlight, _RequirementHighlight, _CompanionListHighlight, _EnemyListHighlight})
        highlight->setVisible(highlight == chosen);
}

void cBattleInfoUI::RefreshGameInfo()
{
    // Despite its name, _LevelLabel shows the level of the player's team; the number of the
    // battle's level goes into the title. Both are read again at each entry.
    _LevelLabel->setText(NumberText(FindGameInfo()->GetTeamLevel()));
    _TitleLabel->setText(NumberText(_Manager->GetBattleSystem()->GetLevelID()));
}

void cBattleInfoUI::OnMapButtonClicked()
{
    // A click on the tab already open has no effect, since ChangeState returns false without
    // leaving the page.
    _Manager->ChangeState(ePage::Map);
}

void cBattleInfoUI::OnRequirementButtonClicked()
{
    _Manager->ChangeState(ePage::Requirement);
}

void cBattleInfoUI::OnCompanionListButtonClicked()
{
    _Manager->ChangeState(ePage::CompanionList);
}

void cBattleInfoUI::OnEnemyListButtonClicked()
{
    _Manager->ChangeState(ePage::EnemyList);
}

void cBattleInfoUI::OnStartButtonClicked()
{
    // The manager takes this frame off the stage during the call but holds its own reference to
    // it, so the frame survives its own click.
    _Manager->BattleStart();
}

void cBattleInfoUI::OnBackButtonClicked()
{
    // Once the battle runs, Back merely closes the screen and play resumes. Before the start there
    // is no play to return to, so it leaves the battle.
    if (_IsBattleStarted)
        _Manager->Close();
    else
        _Manager->Exit();
}

void cBattleInfoUI::OnSetupButtonClicked()
{
    // Goes straight to the set-up manager instead of through ChangeState, so the manager still
    // counts the present tab as the open page.
    _Manager->GetBattleSystem()->GetBattleSetupManager()->SetIsActive(true);
}

void cBattleInfoUI::OnQuitButtonClicked()
{
    // The quit is logged before Exit, while the battle has not yet begun to leave. Going Back
    // before the start ends in the same Exit but logs nothing here.
    const unsigned levelID = _Manager->GetBattleSystem()->GetLevelID();
    GetAnalyzer()->LogEvent(ANALYSIS_QUIT_BATTLE, {{"level_id", NumberText(levelID)}});
    GetAnalyzer()->BattleQuit(levelID);
    _Manager->Exit();
}
