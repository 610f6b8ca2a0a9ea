#include "Classes/GameSystem/States/OrbelState.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/GameSystem/States/LoadingState.h"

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
    cLoadingState::BeginChecks();
    _Screen->SetFinishedCallback([] {
        // Waited for at the splash's own end, whatever the clock, so that the splash hides the checks and always
        // lasts as long.
        cLoadingState::WaitForChecks();
        QVLib::cSingleton<cGameSystem>::Instance()->GoLoadingState();
    });
    Sounds().PlayOrbelSFX();
}
