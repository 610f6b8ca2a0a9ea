#pragma once

#include "Tools/Playtest/Driver/Driver.h"

namespace playtest
{

/// One thing a player does that changes the save, played from a loaded game as a player would.
struct Action
{
    std::string name;
    /// The level before which the save stands.
    unsigned level = 0;
    /// Whether it pays gems that no ledger logs.
    bool earnsGems = false;
    /// Brings the game to the moment before the action, or to its last step that saves nothing.
    std::function<void(Driver&)> prepare;
    /// Does it, and waits until it is done. Calls the second argument once the screen shows the player what the action
    /// gives before it is over: from then on a kill must leave it given.
    std::function<void(Driver&, const std::function<void()>&)> perform;
};

/// A purchase, a gift from the server, a hire and a battle's end.
const std::vector<Action>& actions();
/// Fails for a name that is not one of them.
const Action& actionNamed(std::string_view name);

/// Goes to the main menu and lets it do its chores: it finishes a purchase left unfinished and pays out gifts. Returns
/// what the game said meanwhile.
std::vector<std::string> settleInMainMenu(Driver& driver);

}
