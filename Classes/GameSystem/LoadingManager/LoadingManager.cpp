/*
 * Spreads set-up work over timer ticks. Push fills a queue, Run shows the screen and starts the
 * loop, and Step schedules either the next queued step or, once the queue is empty, Finish.
 */
#include "Classes/GameSystem/LoadingManager/LoadingManager.h"

#include "Classes/GameSystem/LoadingManager/LoadingUI.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

#include <utility>

void cLoadingManager::Push(std::function<void()> step, int weight)
{
    _Steps.push_back({std::move(step), weight});
    _QueuedWeight += weight;
}

void cLoadingManager::Run(std::function<void()> onFinished, bool showTips)
{
    _LoadingUI = cLoadingUI::Create(showTips);
    if (_LoadingUI)
        engine::director().runningScene()->addChild(_LoadingUI->GetNode());
    _OnFinished = std::move(onFinished);
    Step();
}

void cLoadingManager::Cancel()
{
    // The screen stays up. A tick that is already scheduled still comes, finds the queue empty and
    // lets Finish reset the weights.
    _Steps.clear();
    _OnFinished = nullptr;
}

void cLoadingManager::HideLoadingUI()
{
    if (const auto screen = std::exchange(_LoadingUI, nullptr))
        screen->RemoveFromParent();
}

void cLoadingManager::Step()
{
    cTimer::Once([this] { _Steps.empty() ? Finish() : RunNextStep(); });
}

void cLoadingManager::RunNextStep()
{
    // Taken off the queue first, because a step may cancel the run.
    const sLoadingStep step = std::move(_Steps.front());
    _Steps.pop_front();
    step.Function();

    // With weights 1 and 3 queued, the bar stands at 0.25 after the first step and at 1 after the
    // second.
    _DoneWeight += step.Weight;
    if (_LoadingUI && _QueuedWeight > 0)
        _LoadingUI->SetLoadingPercentage(static_cast<float>(_DoneWeight) / static_cast<float>(_QueuedWeight));
    Step();
}

void cLoadingManager::Finish()
{
    _QueuedWeight = 0;
    _DoneWeight = 0;
    if (const auto onFinished = std::exchange(_OnFinished, nullptr))
        onFinished();
}
