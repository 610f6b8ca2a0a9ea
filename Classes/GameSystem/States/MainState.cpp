/*
 * Enter makes a new main menu system, sets it up, shows its container layer in a new scene and
 * starts the looping menu music.
 */
#include "Classes/GameSystem/States/MainState.h"

#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/GameSystem/States/ScreenState.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Engine/Scene/Layer.h"

void cMainState::Enter()
{
    _MainMenuSystem = std::make_shared<cMainMenuSystem>();
    _MainMenuSystem->SetUp();
    ShowInNewScene(_MainMenuSystem->GetContainerLayer().get());
    Sounds().PlayMainMenuBGM();
}
