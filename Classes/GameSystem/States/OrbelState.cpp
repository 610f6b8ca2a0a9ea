#include "Classes/GameSystem/States/OrbelState.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Sound/SoundManager.h"

namespace
{

constexpr char SPLASH_TIMELINE[] = "Orbel";

}

void cOrbelScreen::SetFinishedCallback(std::function<void()> callback)
{
    SetTimelineEndHandler([this, callback](const std::string& timeline) {
        if (timeline != SPLASH_TIMELINE)
            return;
        SetTimelineEndHandler(nullptr);
        if (callback)
            callback();
    });
}

void cOrbelState::Enter()
{
    if (!ShowScreen(_Screen, "UI/CCB/OrbelScreen.ccbi"))
        return;
    _Screen->SetFinishedCallback([] { QVLib::cSingleton<cGameSystem>::Instance()->GoLoadingState(); });
    Sounds().PlayOrbelSFX();
}
