#pragma once

#include "Classes/BattleSystem/BattleReportUIManager/ReportScreen.h"

/// Plays the ending after the last level, and closes by itself.
class cGameOverUI : public cReportScreen<cGameOverUI>
{
public:
    static constexpr auto CLASS_NAME = "cGameOverUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/GameOverUI.ccbi";

private:
    void OnLoaded() override;
    void OnAnimationEnded();
};

using cGameOverUILoader = cLayoutLoader<cGameOverUI>;
