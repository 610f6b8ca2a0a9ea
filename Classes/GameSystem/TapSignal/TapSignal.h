#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// The tap ripple as a node, for a device that does not draw its own.
class cTapSignal : public cLayoutScreen<cTapSignal>
{
public:
    static constexpr char CLASS_NAME[] = "cTapSignal";

    void SetFinishedCallback(std::function<void()> callback) { _OnFinished = std::move(callback); }

    void onEnter() override;

private:
    void OnLoaded() override;

    std::function<void()> _OnFinished;
};
