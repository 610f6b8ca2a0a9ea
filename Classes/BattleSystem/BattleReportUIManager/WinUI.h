#pragma once

#include "Classes/BattleSystem/BattleReportUIManager/ReportScreen.h"

struct sLevelAwardInfo;

/// Celebrates a victory with the coins and the award that it paid, and closes by itself.
class cWinUI : public cReportScreen<cWinUI>
{
public:
    static constexpr auto CLASS_NAME = "cWinUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/WinUI.ccbi";

    void onEnter() override;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnAnimationEnded();

    void ShowAward(const sLevelAwardInfo& award);
    void ShowWeaponAward(const sLevelAwardInfo& award);

    std::shared_ptr<engine::Label> _CoinRewardLabel;
    std::shared_ptr<engine::Layer> _ItemRewardIcon;
    std::shared_ptr<engine::Label> _ItemRewardLabel;
    std::shared_ptr<engine::Node> _AwardSlot;
};

using cWinUILoader = cLayoutLoader<cWinUI>;
