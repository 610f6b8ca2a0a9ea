#pragma once

#include "Classes/Script/ScriptLauncher.h"

#include <memory>

class cTavernManager;

/// Binds "cTavern", publishes the manager as `g_Tavern` for as long as it lives, and runs the tavern script.
class cTavernScriptLauncher : public cScriptLauncher
{
public:
    cTavernScriptLauncher(cTavernManager* manager, const QVLib::cBasicString& path);
    ~cTavernScriptLauncher() override;

private:
    /// Owns nothing: Lua values watch it to learn that their manager has gone.
    std::shared_ptr<cTavernManager> _Manager;
};
