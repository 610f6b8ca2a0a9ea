/*
 * Runs a function as an engine action that ignores its node; an empty function makes the action do
 * nothing.
 */
#include "Library/Extension/CallFuncAction.h"

#include "Library/Extension/EngineObject.h"

void cCallFuncActionHandler::Selector()
{
    if (_Function)
        _Function();
}

std::shared_ptr<cCallFuncAction> cCallFuncAction::create(std::function<void()> function)
{
    return MakeEngineObject<cCallFuncAction>(MakeEngineObject<cCallFuncActionHandler>(std::move(function)));
}

cCallFuncAction::cCallFuncAction(std::shared_ptr<cCallFuncActionHandler> handler)
    : CallAction([handler](engine::Node&) { handler->Selector(); }), _Handler(std::move(handler))
{
}

// The clone gets its own handler, holding a copy of the function.
engine::Action* cCallFuncAction::clone() const
{
    return engine::make<cCallFuncAction>(MakeEngineObject<cCallFuncActionHandler>(_Handler->GetFunction()));
}
