/*
 * Passes the layout's click on to the installed callback, and replays the autoplay timeline
 * whenever the button enters the scene.
 */
#include "Classes/MainMenuSystem/MainMenuManager/ReferralButton.h"

void cReferralButton::Bind(cLayoutBinder& layout)
{
    layout.Button("OnClicked", this, &cReferralButton::OnClicked);
}

void cReferralButton::OnClicked()
{
    if (_OnClicked)
        _OnClicked();
}

void cReferralButton::onEnter()
{
    ReplayAutoplayTimeline();
    cLayoutScreen::onEnter();
}
