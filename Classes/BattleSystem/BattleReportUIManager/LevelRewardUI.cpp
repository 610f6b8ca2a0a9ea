#include "Classes/BattleSystem/BattleReportUIManager/LevelRewardUI.h"

#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"
#include "Library/QVLib/Format.h"

void cLevelRewardUI::ClearAll()
{
    for (int row = 0; row < ROW_COUNT; ++row)
    {
        _SuccessMarks[row]->setVisible(false);
        _Rows[row]->setVisible(false);
    }
}

void cLevelRewardUI::SetRewardItemInfo(int money, const std::string& condition, bool isMet, int row)
{
    if (row < 0 || row >= ROW_COUNT)
        return;
    _Rows[row]->setVisible(true);
    _ReqTypeLabels[row]->setText(condition);
    _MoneyLabels[row]->setText(QVLib::MakeFormatString("x%d", money));
    _SuccessMarks[row]->setVisible(isMet);
}

void cLevelRewardUI::Bind(cLayoutBinder& layout)
{
    layout.Members("_ReqTypeLabel%d", _ReqTypeLabels, 1);
    layout.Members("_MoneyLabel%d", _MoneyLabels, 1);
    layout.Members("_Success%d", _SuccessMarks, 1);
    layout.Members("_ItemLayer%d", _Rows, 1);
    BindOKButton(layout, &cBattleReportUIManager::OnLevelRewardUIDisappeared);
}
