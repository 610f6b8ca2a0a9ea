#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cTimer;

/// The main menu's button to the login rewards, which counts down to the next one.
class cLoginRewardButton : public cLayoutScreen<cLoginRewardButton>
{
public:
    static constexpr auto CLASS_NAME = "cLoginRewardButton";

    void SetOnClicked(std::function<void()> onClicked) { _OnClicked = std::move(onClicked); }
    /// When the next reward is due, in seconds of the device's clock.
    void SetTargetTime(int seconds);
    /// True while there is no target; the clock plays no part in it.
    bool IsReady() const { return _TargetTime == 0; }

    void onEnter() override;
    void onExit() override;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnClicked();
    void ShowCountdown();

    std::function<void()> _OnClicked;
    int _TargetTime = 0;
    std::shared_ptr<engine::Label> _TimeLabel;
    std::shared_ptr<cTimer> _Timer;
};

using cLoginRewardButtonLoader = cLayoutLoader<cLoginRewardButton>;
