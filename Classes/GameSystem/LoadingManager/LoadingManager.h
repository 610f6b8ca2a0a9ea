#pragma once

#include <functional>
#include <list>
#include <memory>

class ILoadingUI;

/// A piece of set-up work, and its share of the progress bar.
struct sLoadingStep
{
    std::function<void()> Function;
    int Weight;
};

/// Runs queued steps, one each tick, so that the loading screen keeps drawing.
class cLoadingManager
{
public:
    void Push(std::function<void()> step, int weight);
    /// The screen stays after the last step, until HideLoadingUI.
    void Run(std::function<void()> onFinished, bool showTips);
    void Cancel();
    void HideLoadingUI();

private:
    void Step();
    void RunNextStep();
    void Finish();

    std::list<sLoadingStep> _Steps;
    std::shared_ptr<ILoadingUI> _LoadingUI;
    std::function<void()> _OnFinished;
    int _QueuedWeight = 0;
    int _DoneWeight = 0;
};
