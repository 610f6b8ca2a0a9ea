#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Input/Touch.h"

#include <memory>

/// Has the device draw a ripple wherever a finger is lifted. It takes no touch from anyone.
class cTapSignalManager : public engine::Object, public engine::TouchHandler
{
public:
    static std::shared_ptr<cTapSignalManager> create();

    void Active();
    void ShowTapSignal(engine::Point location);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override { ShowTapSignal(touch.location); }
};
