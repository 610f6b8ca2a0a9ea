#pragma once

#include "Classes/Data/GameInfo.h"
#include "Tests/Support/ScriptedGameTest.h"

/// The game without its tutorial, played from the title to the main menu.
class cMainMenuTest : public cScriptedGameTest
{
protected:
    static constexpr char GIFT_BUTTON[] = "_LoginRewardButton > OnClicked";
    static constexpr char DIALOG_OK[] = "cDialogBox > OK";

    /// Taps through the title and lets the menu finish its chores.
    static void OpenMenu(playtest::Driver& game)
    {
        game.tap("cTitleScreen > OnClicked");
        game.waitFor("cMainMenu");
        game.wait(0.5f);
    }

    static bool IsBlocked() { return screen::shows("cBlockingLayer") || screen::shows("ActivityCircle"); }
};
