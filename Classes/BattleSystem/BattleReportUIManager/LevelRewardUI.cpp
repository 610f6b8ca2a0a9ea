/*
 * Fills a fixed set of rows with goals and their money, and marks each as met or missed. The
 * caller clears all rows first and then sets them by index; the OK button hands control back to
 * the report.
 */
#include "Classes/BattleSystem/BattleReportUIManager/LevelRewardUI.h"

#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"
#include "Library/QVLib/Format.h"

namespace
{

/// A missed goal is drawn faded, so that its gems do not read as paid.
constexpr std::uint8_t MISSED_OPACITY = 150;
// Against this full value, a missed row at 150 keeps about 59 percent.
constexpr std::uint8_t FULL_OPACITY = 255;

}

void cLevelRewardUI::ClearAll()
{
    for (int row = 0; row < ROW_COUNT; ++row)
    {
        _SuccessMarks[row]->setVisible(false);
        _MissedMarks[row]->setVisible(false);
        _Rows[row]->setVisible(false);
    }
}

void cLevelRewardUI::SetRewardItemInfo(int money, const std::string& condition, bool isMet, int row)
{
    // Rows 0 to 3 exist, so a fifth goal, at row 4, is dropped.
    if (row < 0 || row >= ROW_COUNT)
        return;
    _Rows[row]->setVisible(true);
    _ReqTypeLabels[row]->setText(condition);
    _MoneyLabels[row]->setText(QVLib::MakeFormatString("x%d", money));
    _SuccessMarks[row]->setVisible(isMet);
    _MissedMarks[row]->setVisible(!isMet);
    // The opacity is set on the row alone, so its children must be told to follow it.
    _Rows[row]->setFadesChildren(true);
    _Rows[row]->setOpacity(isMet ? FULL_OPACITY : MISSED_OPACITY);
}

void cLevelRewardUI::Bind(cLayoutBinder& layout)
{
    layout.Members("_ReqTypeLabel%d", _ReqTypeLabels, 1);
    layout.Members("_MoneyLabel%d", _MoneyLabels, 1);
    layout.Members("_Success%d", _SuccessMarks, 1);
    layout.Members("_Missed%d", _MissedMarks, 1);
    layout.Members("_ItemLayer%d", _Rows, 1);
    BindOKButton(layout, &cBattleReportUIManager::OnLevelRewardUIDisappeared);
}
