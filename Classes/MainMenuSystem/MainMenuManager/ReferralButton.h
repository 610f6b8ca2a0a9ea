/*
 * Declares a layout screen that leaves the effect of its click to whoever owns it.
 */
#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// The main menu's button to the player's invite code.
class cReferralButton : public cLayoutScreen<cReferralButton>
{
public:
    static constexpr auto CLASS_NAME = "cReferralButton";

    void SetOnClicked(std::function<void()> onClicked) { _OnClicked = std::move(onClicked); }

    void onEnter() override;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnClicked();

    // Empty until SetOnClicked is called; a click does nothing until then.
    std::function<void()> _OnClicked;
};

using cReferralButtonLoader = cLayoutLoader<cReferralButton>;
