#pragma once

#include "Classes/GameSystem/States/ScreenState.h"
#include "Classes/Misc/Layout/LayoutScreen.h"

/// The opening story, which ends once: by itself or by its skip button.
class cStory : public cLayoutScreen<cStory>
{
public:
    static constexpr char CLASS_NAME[] = "cStory";

    static std::shared_ptr<cStory> Create();

    void SetFinishedCallback(std::function<void()> callback) { _OnFinished = std::move(callback); }
    void Skip();

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnSkipClicked() { Skip(); }

    std::function<void()> _OnFinished;
};

/// Tells the story. What follows it is the flow script's choice.
class cStoryState : public cScreenState
{
public:
    void Enter() override;

private:
    std::shared_ptr<cStory> _Story = cStory::Create();
};
