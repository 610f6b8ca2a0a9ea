#pragma once

#include "Engine/Action/Action.h"

#include <memory>

/// Holds the function of a cCallFuncAction.
class cCallFuncActionHandler : public engine::Object
{
public:
    explicit cCallFuncActionHandler(std::function<void()> function) : _Function(std::move(function)) {}

    const std::function<void()>& GetFunction() const { return _Function; }
    void Selector();

private:
    std::function<void()> _Function;
};

/// An instant action that calls into the game, usually at the end of a sequence.
class cCallFuncAction : public engine::CallAction
{
public:
    static std::shared_ptr<cCallFuncAction> create(std::function<void()> function);

    explicit cCallFuncAction(std::shared_ptr<cCallFuncActionHandler> handler);

    engine::Action* clone() const override;

private:
    std::shared_ptr<cCallFuncActionHandler> _Handler;
};
