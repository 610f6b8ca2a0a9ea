#pragma once

#include "Engine/Scene/Director.h"
#include "Library/QVLib/Event.h"

/// Starts the game once the engine is up, and pauses it in the background.
class cApplicationDelegate : public engine::Application
{
public:
    ~cApplicationDelegate() override;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    void tickInBackground(float seconds) override;
    void willTerminate() override;
};

/// Dispatched on QVLib::cEventDispatcherCenter.
using sWillEnterForegroundEvent = QVLib::sEvent<"::cWillEnterForegroundEvent", cApplicationDelegate>;
using cWillEnterForegroundEventHandler = QVLib::cEventHandler<sWillEnterForegroundEvent>;
