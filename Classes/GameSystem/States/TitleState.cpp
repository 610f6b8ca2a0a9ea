/*
 * Shows the title screen with its music and turns a tap into either a sign-in attempt or the move
 * to the main state.
 */
#include "Classes/GameSystem/States/TitleState.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Platform/Platform.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/DialogBox/LoadingIndicator.h"

namespace SignIn = Java_com_orbel_tarvo_GooglePlayServices;

std::shared_ptr<cTitleScreen> cTitleScreen::Create(std::function<void()> goOn)
{
    auto screen = Load();
    if (screen)
        screen->_GoOn = std::move(goOn);
    return screen;
}

void cTitleScreen::Bind(cLayoutBinder& layout)
{
    layout.Button("OnClicked", this, &cTitleScreen::OnClicked);
}

void cTitleScreen::OnClicked()
{
    // A tap without a connection only starts connecting. Nothing here goes on by itself
    // afterwards, so the player has to tap again once connected.
    if (!SignIn::isGoogleApiConnectSuccess())
        return SignIn::googleApiClientConnect();
    if (!_GoOn)
        return;
    _GoOn();
    stopAllActions();
}

cTitleState::cTitleState()
    : _Screen(cTitleScreen::Create([] { QVLib::cSingleton<cGameSystem>::Instance()->GoMainState(); }))
{
}

void cTitleState::Enter()
{
    HideLoadingIndicator();
    if (ShowScreen(_Screen, cTitleScreen::LayoutFile()))
        Sounds().PlayTitleBGM();
}
