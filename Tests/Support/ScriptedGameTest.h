#pragma once

#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

class cGameInfo;
class cGameSystem;

/// The real game under a flow script of the test's own. That only sets `flow` unless replaced, so no tutorial runs.
class cScriptedGameTest : public cGameTest
{
protected:
    cScriptedGameTest();

    /// The script may use the global `flow`.
    void SetFlowScript(const std::string& source);
    /// Enciphers the script, as the game's own are.
    void AddScript(const std::string& path, const std::string& source);

    /// Runs Lua in the game's state, and gives its first result as text, or its error message.
    static std::string Lua(const std::string& source);

    static std::string Caption(std::string_view target);

    static cGameSystem& GameSystem();
    static cGameInfo& GameInfo();

    /// What is written here hides the game's file of the same name.
    cTemporaryFolder _Overlay;
};
