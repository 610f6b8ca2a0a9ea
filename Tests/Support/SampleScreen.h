#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Engine/Widget/ScrollView.h"

/// A screen with one of everything: buttons, wrapped and outlined text, a list and a timeline. It needs only the engine
/// and the game's files.
class cSampleScreen : public cLayoutScreen<cSampleScreen>
{
public:
    static constexpr auto CLASS_NAME = "cSampleScreen";

    static std::shared_ptr<cSampleScreen> Create();

    int _PressCount = 0;
    /// The rows that were tapped; one that was only dragged over does not count.
    std::vector<int> _ChosenRows;
    std::shared_ptr<engine::ControlButton> _Button;
    std::shared_ptr<engine::ScrollView> _List;
    /// Slides to the right at each press of the button.
    std::shared_ptr<engine::Node> _Coin;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnPressed();
    void OnRowClicked(engine::ControlButton& row);

    std::shared_ptr<engine::Label> _CountLabel;
};
