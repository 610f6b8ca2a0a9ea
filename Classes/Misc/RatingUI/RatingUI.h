#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// The prompt that asks the player to rate the game.
class cRatingUI : public cLayoutScreen<cRatingUI>
{
public:
    static constexpr auto CLASS_NAME = "cRatingUI";

private:
    void Bind(cLayoutBinder& layout) override;
    void OnClicked();
};

using cRatingUILoader = cLayoutLoader<cRatingUI>;
