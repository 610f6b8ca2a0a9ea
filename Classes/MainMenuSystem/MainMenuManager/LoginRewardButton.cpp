/*
 * Shows the time left until the next login reward, refreshed once a second while the button is on
 * the scene, and switches between a waiting and a ready timeline.
 */
#include "Classes/MainMenuSystem/MainMenuManager/LoginRewardButton.h"

#include "Classes/Data/LanguageManager.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Core/Clock.h"

#include <algorithm>

namespace
{

constexpr char NORMAL_TIMELINE[] = "Normal";
constexpr char READY_TIMELINE[] = "Ready";
constexpr float TICK_SECONDS = 1.0f;

}

void cLoginRewardButton::Bind(cLayoutBinder& layout)
{
    layout.Member("_TimeLabel", _TimeLabel);
    layout.Button("OnClicked", this, &cLoginRewardButton::OnClicked);
}

void cLoginRewardButton::OnClicked()
{
    if (_OnClicked)
        _OnClicked();
}

void cLoginRewardButton::SetTargetTime(int seconds)
{
    _TargetTime = seconds;
    ShowCountdown();
}

void cLoginRewardButton::onEnter()
{
    cLayoutScreen::onEnter();
    _Timer = cTimer::create([this](float) { ShowCountdown(); }, TICK_SECONDS, cTimer::REPEAT_FOREVER, 0);
}

void cLoginRewardButton::onExit()
{
    // The timer's callback holds a bare this, so it must stop when the button leaves; onEnter
    // makes a new one.
    if (_Timer)
        std::exchange(_Timer, nullptr)->Stop();
    cLayoutScreen::onExit();
}

// A target of 1000 shows 30 at second 970, and 0 from second 1000 on. While no timeline is
// playing, only the ready one is started.
void cLoginRewardButton::ShowCountdown()
{
    const int remaining = static_cast<int>(std::max<std::int64_t>(_TargetTime - engine::clock::seconds(), 0));
    _TimeLabel->setText(cLanguageManager::Instance()->GetTimeString(remaining));

    const std::string playing = GetPlayingTimeline();
    if (remaining == 0 && playing != READY_TIMELINE)
        PlayTimeline(READY_TIMELINE);
    else if (remaining > 0 && !playing.empty() && playing != NORMAL_TIMELINE)
        PlayTimeline(NORMAL_TIMELINE);
}
