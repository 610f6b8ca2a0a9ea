/*
 * Declares a screen that shows a quest's requirement, its value and its reward as texts made by
 * the caller.
 */
#pragma once

#include "Classes/BattleSystem/BattleReportUIManager/ReportScreen.h"

/// Shows one quest and its reward. No report leads to it.
class cQuestRewardUI : public cReportScreen<cQuestRewardUI>
{
public:
    static constexpr auto CLASS_NAME = "cQuestRewardUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/QuestRewardUI.ccbi";

    // These setters write straight to the labels and do not check them, so they may be called only
    // after Bind has filled the members.
    void SetQuestReqTypeName(const std::string& text) { _QuestReqTypeLabel->setText(text); }
    void SetQuestReqValue(const std::string& text) { _QuestReqValueLabel->setText(text); }
    void SetQuestRewardValue(const std::string& text) { _QuestRewardValueLabel->setText(text); }

private:
    void Bind(cLayoutBinder& layout) override;

    std::shared_ptr<engine::Label> _QuestReqTypeLabel;
    std::shared_ptr<engine::Label> _QuestReqValueLabel;
    std::shared_ptr<engine::Label> _QuestRewardValueLabel;
};

using cQuestRewardUILoader = cLayoutLoader<cQuestRewardUI>;
