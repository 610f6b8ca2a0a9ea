#pragma once

#include "Tests/Support/MainMenuTest.h"

/// Plays one action again and again on the same save, killing the game just before the action's first commit to the
/// save, then before its second, and so on, until a run gets through it. Each kill leaves the save as the commit before
/// it did, so together they try every state that the action can leave behind. Every run first checks what the kill
/// before it left.
class cKilledRunTest : public cMainMenuTest
{
protected:
    /// Returns how many runs were killed. `check` runs at each start, before the action and after the last run.
    int KillAtEachCommit(const Play& check, const Play& act);
};
