/*
 * Loads a sample layout and ties its named nodes and button actions to fields and handlers, which
 * count presses and record row taps for tests to read.
 */
#include "Tests/Support/SampleScreen.h"

std::shared_ptr<cSampleScreen> cSampleScreen::Create()
{
    return Load(TARVO_SAMPLE_LAYOUT);
}

void cSampleScreen::Bind(cLayoutBinder& layout)
{
    layout.Member("_Button", _Button);
    layout.Member("_List", _List);
    layout.Member("_Coin", _Coin);
    layout.Member("_CountLabel", _CountLabel);
    layout.Button("OnPressed", this, &cSampleScreen::OnPressed);
    layout.Button("OnRowClicked", this, &cSampleScreen::OnRowClicked);
}

void cSampleScreen::OnPressed()
{
    _CountLabel->setText("Pressed " + std::to_string(++_PressCount));
    PlayTimeline("Slide");
}

void cSampleScreen::OnRowClicked(engine::ControlButton& row)
{
    // A row's action that arrives while the list is being dragged is dropped.
    if (!_List->isDragging())
        _ChosenRows.push_back(row.tag());
}
