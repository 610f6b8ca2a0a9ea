#include "Classes/GameSystem/Flow/FlowControlSystem.h"

#include "Classes/GameSystem/Flow/FlowScript.h"

namespace
{

constexpr char FLOW_SCRIPT[] = "Script/main.zem";

}

bool cFlowControlSystem::SetUp()
{
    _Launcher = std::make_shared<cFlowScriptLauncher>(FLOW_SCRIPT);
    return GetUnreadableFile().empty();
}

const QVLib::cBasicString& cFlowControlSystem::GetUnreadableFile() const
{
    return _Launcher->GetUnreadableFile();
}

void cFlowControlSystem::Notify(engine::LuaFunction handler, const Continuation& next)
{
    const bool scriptTookOver = engine::LuaEngine::instance().call(handler) != 0;
    if (!scriptTookOver && next)
        next();
}
