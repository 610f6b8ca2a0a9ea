#pragma once

#include <limits>

class cBattleSystem;

namespace playtest
{

class Hands;

/// How one battle went.
struct Outcome
{
    bool isWin = false;
    /// Of all units together.
    int turns = 0;
    int rounds = 0;
};

/// The battle that is on screen, or null.
cBattleSystem* runningBattle();

/// Lets automatic play fight the running battle at its highest speed, and walks the hero to the goal of a level that
/// has one. Ends when the battle has been left, or after so many turns.
Outcome fight(Hands& hands, int mostTurns = std::numeric_limits<int>::max());

}
