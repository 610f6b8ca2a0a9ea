#pragma once

#include "Classes/GameSystem/States/ScreenState.h"
#include "Classes/Misc/Layout/LayoutScreen.h"

/// The makers' logo.
class cOrbelScreen : public cLayoutScreen<cOrbelScreen>
{
public:
    static constexpr char CLASS_NAME[] = "cOrbelScreen";

    void SetFinishedCallback(std::function<void()> callback);
};

/// Shows the makers' logo and goes on to the loading state.
class cOrbelState : public cScreenState
{
public:
    void Enter() override;

private:
    std::shared_ptr<cOrbelScreen> _Screen = cOrbelScreen::Create();
};
