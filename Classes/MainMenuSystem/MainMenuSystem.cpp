#include "Classes/MainMenuSystem/MainMenuSystem.h"

#include "Classes/Misc/DialogBox/LoadingIndicator.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Scene/Layer.h"
#include "Library/Extension/EngineObject.h"

bool cMainMenuSystem::SetUp()
{
    ShowLoadingIndicator();
    _ContainerLayer = MakeEngineObject<engine::Layer>();

    cTimer::Once([] { HideLoadingIndicator(); });
    return true;
}
