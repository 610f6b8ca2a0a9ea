/*
 * Shows the story screen and tells the flow system when it is over, whether the timeline ran out
 * or the player skipped it. Both ways meet in Skip, which calls the finished callback once for
 * each time it is set.
 */
#include "Classes/GameSystem/States/StoryState.h"

#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Engine/Scene/Director.h"

#include <utility>

namespace
{

constexpr char STORY_TIMELINE[] = "Story";

}

std::shared_ptr<cStory> cStory::Create()
{
    auto story = Load(eLayoutArea::Visible);
    if (story)
        story->setPosition(engine::director().visibleOrigin());
    return story;
}

void cStory::Skip()
{
    SetTimelineEndHandler(nullptr);
    // The member is emptied before the call, so a second tap on the skip button finds nothing to
    // run.
    if (const auto onFinished = std::exchange(_OnFinished, nullptr))
        onFinished();
}

void cStory::Bind(cLayoutBinder& layout)
{
    layout.Button("OnSkipClicked", this, &cStory::OnSkipClicked);
}

void cStory::OnLoaded()
{
    SetTimelineEndHandler([this](const std::string& timeline) {
        if (timeline == STORY_TIMELINE)
            Skip();
    });
}

void cStoryState::Enter()
{
    if (!ShowScreen(_Story, "UI/CCB/Story.ccbi"))
        return;
    _Story->SetFinishedCallback([] { QVLib::cSingleton<cFlowControlSystem>::Instance()->NotifyOnStoryEnded(); });
    GetAnalyzer()->LogEvent(ANALYSIS_STORY_START);
}
