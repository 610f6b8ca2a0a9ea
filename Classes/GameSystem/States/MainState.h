/*
 * Declares the state that shares ownership of the main menu system, which is null until Enter has
 * run.
 */
#pragma once

#include "Classes/GameSystem/GameState.h"

#include <memory>

class cMainMenuSystem;

/// The time between battles.
class cMainState : public cGameState
{
public:
    void Enter() override;
    void Exit() override {}

    const std::shared_ptr<cMainMenuSystem>& GetMainMenuSystem() const { return _MainMenuSystem; }

private:
    std::shared_ptr<cMainMenuSystem> _MainMenuSystem;
};
