#pragma once

#include "Tools/Playtest/Stress/Holdings.h"
#include "Tools/Playtest/Stress/SharedText.h"

#include <functional>

namespace playtest
{

class Driver;

/// What one game on a save leaves to the next game on it, however it ended: what the save held when it started, and the
/// least that it has committed since. Made before the first game, it outlives them all.
class Testament
{
public:
    /// In a game just loaded: fails unless its save is whole and sound, holds all that the last game committed and has
    /// ledgers that match its money. Then starts the record of this game.
    void takeOver(Driver& driver);
    /// Does a deed, and counts what is held after it as committed if the save holds all of it then.
    void witness(const std::function<void()>& deed);

private:
    SharedText _start;
    SharedText _committed;
};

}
