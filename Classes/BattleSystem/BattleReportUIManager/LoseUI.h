#pragma once

#include "Classes/BattleSystem/BattleReportUIManager/ReportScreen.h"

/// Shows a defeat, and stays until the battle is gone.
class cLoseUI : public cReportScreen<cLoseUI>
{
public:
    static constexpr auto CLASS_NAME = "cLoseUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/LoseUI.ccbi";

private:
    void Bind(cLayoutBinder& layout) override;
    void OnBackButtonClicked();

    std::shared_ptr<engine::ControlButton> _BackButton;
};

using cLoseUILoader = cLayoutLoader<cLoseUI>;
