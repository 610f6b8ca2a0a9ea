/*
 * Replays the autoplay timeline whenever the layer enters the scene, and calls _OnFinished when
 * the "Default" timeline ends.
 */
#include "Classes/GameSystem/TapSignal/TapSignal.h"

namespace
{

constexpr char RIPPLE_TIMELINE[] = "Default";

}

void cTapSignal::onEnter()
{
    Layer::onEnter();
    ReplayAutoplayTimeline();
}

void cTapSignal::OnLoaded()
{
    SetTimelineEndHandler([this](const std::string& timeline) {
        if (timeline == RIPPLE_TIMELINE && _OnFinished)
            _OnFinished();
    });
}
