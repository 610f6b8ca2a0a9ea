#pragma once

#include "Classes/BattleSystem/BattleReportUIManager/ReportScreen.h"

/// Lists the optional goals of a won battle with their money: first those that it met, then those that it missed.
class cLevelRewardUI : public cReportScreen<cLevelRewardUI>
{
public:
    static constexpr auto CLASS_NAME = "cLevelRewardUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/LevelRewardUI.ccbi";

    void ClearAll();
    /// A row that the screen does not have is ignored.
    void SetRewardItemInfo(int money, const std::string& condition, bool isMet, int row);

private:
    static constexpr int ROW_COUNT = 4;

    void Bind(cLayoutBinder& layout) override;

    std::array<std::shared_ptr<engine::Label>, ROW_COUNT> _ReqTypeLabels;
    std::array<std::shared_ptr<engine::Label>, ROW_COUNT> _MoneyLabels;
    std::array<std::shared_ptr<engine::Node>, ROW_COUNT> _SuccessMarks;
    std::array<std::shared_ptr<engine::Node>, ROW_COUNT> _MissedMarks;
    std::array<std::shared_ptr<engine::Node>, ROW_COUNT> _Rows;
};

using cLevelRewardUILoader = cLayoutLoader<cLevelRewardUI>;
