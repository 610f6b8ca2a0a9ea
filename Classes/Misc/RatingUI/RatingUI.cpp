/*
 * A tap on the button closes the prompt, logs the rating event and then calls GoRating.
 */
#include "Classes/Misc/RatingUI/RatingUI.h"

#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/GameSystem/Platform/Platform.h"

void cRatingUI::Bind(cLayoutBinder& layout)
{
    layout.Button("OnClicked", this, &cRatingUI::OnClicked);
}

void cRatingUI::OnClicked()
{
    Close();
    GetAnalyzer()->LogEvent(ANALYSIS_RATING);
    GoRating();
}
