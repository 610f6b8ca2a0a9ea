/*
 * Builds the container layer and the managers behind a loading indicator, then leaves the main
 * menu's activation to a timer. The delay matters because the menu's buttons reach the other
 * managers through this object, and some of those are created after the menu's own.
 */
#include "Classes/MainMenuSystem/MainMenuSystem.h"

#include "Classes/MainMenuSystem/BarrackUIManager/BarrackCharacterListManager.h"
#include "Classes/MainMenuSystem/BatchDeleteCharacterManager/BatchDeleteCharacterManager.h"
#include "Classes/MainMenuSystem/CheckInviteCodeManager/CheckInviteCodeManager.h"
#include "Classes/MainMenuSystem/LoginRewardManager/LoginRewardManager.h"
#include "Classes/MainMenuSystem/MainMenuManager/MainMenuManager.h"
#include "Classes/MainMenuSystem/Mystery/MysteryManager.h"
#include "Classes/MainMenuSystem/Setting/SettingManager.h"
#include "Classes/MainMenuSystem/SkillEditorManager/SkillEditorManager.h"
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"
#include "Classes/MainMenuSystem/WeaponEditorUIManager/WeaponEditorUIManager.h"
#include "Classes/Misc/DialogBox/LoadingIndicator.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Scene/Layer.h"
#include "Library/Extension/EngineObject.h"

bool cMainMenuSystem::SetUp()
{
    ShowLoadingIndicator();
    _ContainerLayer = MakeEngineObject<engine::Layer>();
    // Each manager gets a plain pointer to this system, which must therefore outlive their use of
    // it.
    _CheckInviteCodeManager = std::make_shared<cCheckInviteCodeManager>(this);
    _LoginRewardManager = std::make_shared<cLoginRewardManager>(this);
    _BarrackCharacterListManager = std::make_shared<cBarrackCharacterListManager>(this);
    _BatchDeleteCharacterManager = std::make_shared<cBatchDeleteCharacterManager>(this);
    _MainMenuManager = std::make_shared<cMainMenuManager>(this);
    _MysteryManager = std::make_shared<cMysteryManager>(this);
    _WeaponEditorUIManager = std::make_shared<cWeaponEditorUIManager>(this);
    _SkillEditorManager = std::make_shared<cSkillEditorManager>(this);
    _SettingManager = std::make_shared<cSettingManager>(this);
    _TavernManager = std::make_shared<cTavernManager>(this);

    // The weak pointer keeps the timer from prolonging the menu's life. The indicator is hidden
    // outside the test, so it goes away even if the menu is already gone.
    cTimer::Once([weakMenu = std::weak_ptr(_MainMenuManager)] {
        if (const auto menu = weakMenu.lock())
            menu->Activate();
        HideLoadingIndicator();
    });
    return true;
}
