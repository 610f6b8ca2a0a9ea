#include "Classes/MainMenuSystem/MainMenuSystem.h"

#include "Classes/MainMenuSystem/Mystery/MysteryManager.h"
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
    _MysteryManager = std::make_shared<cMysteryManager>(this);
    _WeaponEditorUIManager = std::make_shared<cWeaponEditorUIManager>(this);
    _TavernManager = std::make_shared<cTavernManager>(this);

    cTimer::Once([] { HideLoadingIndicator(); });
    return true;
}
