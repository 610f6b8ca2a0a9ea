/*
 * Carries out what the player asks for through the battle's buttons: info and pause screens, the
 * terrain view and the paid cure. Excute resolves the battle handle and passes a live battle to
 * ExcuteOn, so the commands need no check of their own. The cure runs in two stages, first a
 * question in a dialog and then, on acceptance, BuyCure, which tests everything again because time
 * has passed.
 */
#include "Classes/BattleSystem/BattleCommand.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoManager.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleTurnHandler.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/BattleSystem/PauseUIManager/PauseUIManager.h"
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/DialogBoxCommand.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/TextKeys.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Classes/Misc/DialogBox/DialogBox.h"
#include "Library/QVLib/Format.h"

namespace
{

// Used both for the charge and for the purchase reported to the analyzer, which keeps the two
// equal.
constexpr int CURE_PRICE = 5;
constexpr float NOTICE_SECONDS = 2.0f;

// Expects the price to have been paid already; it takes no money itself.
void Cure(cBattleSystem& battle, cBattleCharacter& patient)
{
    patient.HealHPPercent(1.0f);
    // A unit without a figure is healed all the same, and only the bar on the map is skipped.
    if (const auto figure = FindFigure(battle, patient.GetBattleCharacterID()))
        figure->UpdateHPBar();
    Sounds().PlayHealSFX();
    battle.GetCTBManager()->RefreshBattleCharacterInfo(true);
    battle.GetBattleUIManager()->RefreshBattleCharacterInfo();

    GetAnalyzer()->LogEvent(ANALYSIS_MONEY_CURE);
    GetAnalyzer()->PurchaseProduct(PRODUCT_CURE, 1, CURE_PRICE);
}

void LeadToPurchaseScreen(const cBattleHandle& battle)
{
    // Holds a copy of the handle, since the battle may be left while the notice is still showing.
    const auto openPurchaseScreen = [battle] {
        if (battle.GetRunning())
            OpenPurchaseScreen();
        return true;
    };
    PushCommand<cDialogBoxCommand>(cDialogBox::Create(GetText(NOT_ENOUGH_MONEY), NOTICE_SECONDS, openPurchaseScreen));
}

void BuyCure(const cBattleHandle& battle, unsigned patientID)
{
    // The battle goes on behind the dialog, so the unit may have fallen since it was offered.
    const auto patient = BattleCharacters().FindBattleCharacter(patientID);
    if (!battle.GetRunning() || !patient || patient->GetHP() <= 0)
        return;

    // Money is taken only after the tests above, so nobody pays for a fallen unit or a battle that
    // is over. Payment decides: the unit is healed only if the price of 5 could be deducted,
    // otherwise the notice appears.
    if (FindGameInfo()->ModifyMoney(-CURE_PRICE))
        Cure(*battle.GetRunning(), *patient);
    else
        LeadToPurchaseScreen(battle);
}

}

cBattleCommand::cBattleCommand(cBattleSystem* battle) : _Battle(battle) {}

void cBattleCommand::Excute()
{
    if (cBattleSystem* battle = GetBattleSystem())
        ExcuteOn(*battle);
}

void cBattleInfoCommand::ExcuteOn(cBattleSystem& battle)
{
    battle.GetBattleInfoManager()->Activate();
    battle.GetBattleScheduler()->Pause();
}

void cBattlePauseCommand::ExcuteOn(cBattleSystem& battle)
{
    battle.GetPauseUIManager()->Show();
    battle.GetBattleScheduler()->Pause();
}

void cEnterTerrainCommand::ExcuteOn(cBattleSystem& battle)
{
    // At any other time the turn would replace the map's state, and the hidden HUD would never come back.
    if (!battle.GetBattleManager()->GetBattleTurnHandler()->IsAwaitingPlayerInput())
        return;
    // Whatever is hidden here has to be shown again by cExitTerrainCommand, which undoes these
    // three steps.
    battle.GetBattleUIManager()->Hide();
    battle.GetCTBManager()->Hide();
    battle.GetBattleMapManager()->GoBattleMapTerrainState();
}

void cExitTerrainCommand::ExcuteOn(cBattleSystem& battle)
{
    battle.GetBattleMapManager()->StateBack();
    battle.GetBattleUIManager()->Show();
    battle.GetCTBManager()->Show();
}

void cBattleCureCommand::ExcuteOn(cBattleSystem& battle)
{
    // The ID is fixed now and kept by the dialog, so accepting heals the unit the offer was made
    // for, even if another is acting by then.
    const unsigned hostID = battle.GetBattleManager()->GetHostBattleCharacterID();
    const auto host = BattleCharacters().FindBattleCharacter(hostID);
    if (!host || host->GetParty() != ePartyType::Player)
        return;

    const auto question = QVLib::MakeFormatString(GetText(MONEY_HEAL_DESC), FindGameInfo()->GetMoney());
    // Captures the handle and not the battle itself, because the reference could dangle by the
    // time the player answers.
    const auto accept = [handle = cBattleHandle(&battle), hostID] {
        BuyCure(handle, hostID);
        return true;
    };
    PushCommand<cDialogBoxCommand>(cDialogBox::Create(question, eDialogBoxButtonType::OK, accept,
                                                      eDialogBoxButtonType::Cancel, [] { return true; }));
}
