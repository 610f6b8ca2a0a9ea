#pragma once

#include "Classes/GameSystem/States/ScreenState.h"
#include "Classes/Misc/Layout/LayoutScreen.h"

/// The title picture, which a tap leaves once the player is signed in.
class cTitleScreen : public cLayoutScreen<cTitleScreen>
{
public:
    static constexpr char CLASS_NAME[] = "cTitleScreen";

    static std::shared_ptr<cTitleScreen> Create(std::function<void()> goOn);

private:
    void Bind(cLayoutBinder& layout) override;
    void OnClicked();

    std::function<void()> _GoOn;
};

/// Shows the title and goes on to the main menu.
class cTitleState : public cScreenState
{
public:
    cTitleState();

    void Enter() override;

private:
    std::shared_ptr<cTitleScreen> _Screen;
};
