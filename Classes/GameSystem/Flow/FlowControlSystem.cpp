/*
 * Starts the flow script and passes each event to its Lua handler, which decides whether the
 * caller's continuation runs.
 */
#include "Classes/GameSystem/Flow/FlowControlSystem.h"

#include "Classes/GameSystem/Flow/FlowScript.h"

bool cFlowControlSystem::SetUp()
{
    _Launcher = std::make_shared<cFlowScriptLauncher>(SCRIPT_FILE);
    return _Launcher->HasReadAll();
}

void cFlowControlSystem::Notify(engine::LuaFunction handler, const Continuation& next)
{
    const bool scriptTookOver = engine::LuaEngine::instance().call(handler) != 0;
    // Calling an empty std::function would throw, hence the second test.
    if (!scriptTookOver && next)
        next();
}
