/*
 * Loads a new screen for each call, writes the player's code into it and then hands it to the
 * container layer, keeping no pointer itself.
 */
#include "Classes/MainMenuSystem/CheckInviteCodeManager/CheckInviteCodeManager.h"

#include "Classes/MainMenuSystem/CheckInviteCodeManager/CheckInviteCodeUI.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Player.h"

void cCheckInviteCodeManager::Activate()
{
    const auto screen = cCheckInviteCodeUI::Create();
    if (!screen)
        return;
    screen->SetInviteCode(PlayerInfo().GetInviteCode());
    _Owner->GetContainerLayer()->addChild(screen.get());
}
