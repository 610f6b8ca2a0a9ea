#pragma once

#include "Classes/Script/ScriptLauncher.h"

/// Runs the flow script, which leads the player through the game by the Lua class "cFlow".
class cFlowScriptLauncher : public cScriptLauncher
{
public:
    explicit cFlowScriptLauncher(const QVLib::cBasicString& path);
};
