/*
 * Declares the level-up screen, whose one text is set by the report's manager.
 */
#pragma once

#include "Classes/BattleSystem/BattleReportUIManager/ReportScreen.h"

/// Announces the company's new level.
class cLevelUpUI : public cReportScreen<cLevelUpUI>
{
public:
    static constexpr auto CLASS_NAME = "cLevelUpUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/LevelUpUI.ccbi";

    // Takes the finished text, "Lv" included, and needs the label to be bound already.
    void SetLevelValue(const std::string& text) { _LevelLabel->setText(text); }

private:
    void Bind(cLayoutBinder& layout) override;

    std::shared_ptr<engine::Label> _LevelLabel;
};

using cLevelUpUILoader = cLayoutLoader<cLevelUpUI>;
