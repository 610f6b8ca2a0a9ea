#include "Classes/GameSystem/TapSignal/TapSignalManager.h"

#include "Classes/GameSystem/Platform/Platform.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Library/Extension/EngineObject.h"

std::shared_ptr<cTapSignalManager> cTapSignalManager::create()
{
    return MakeEngineObject<cTapSignalManager>();
}

void cTapSignalManager::Active()
{
    // Placed with the overlay, so that no popup hides a touch from it.
    engine::director().touchDispatcher().add(*this, /*priority=*/0, /*swallows=*/false, &engine::director().overlay());
}

void cTapSignalManager::ShowTapSignal(engine::Point location)
{
    ShowTap(engine::director().view().toFrame(location));
}
