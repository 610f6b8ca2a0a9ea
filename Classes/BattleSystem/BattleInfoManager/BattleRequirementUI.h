#pragma once

#include "Classes/BattleSystem/ConditionLines.h"
#include "Classes/Misc/Layout/LayoutScreen.h"

class cBattleSystem;

/// The page of the battle info that lists how the level is won and lost, and its optional goals.
class cBattleRequirementUI : public cLayoutScreen<cBattleRequirementUI>
{
public:
    static constexpr auto CLASS_NAME = "cBattleRequirementUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/BattleRequirementUI.ccbi";

    static std::shared_ptr<cBattleRequirementUI> Create(cBattleSystem* battle);

    void Refresh();
    void onEnter() override;

private:
    /// The rows show the rewards with the IDs 1 to 3.
    static constexpr int REWARD_COUNT = 3;

    void Bind(cLayoutBinder& layout) override;
    void ShowReward(int row);

    cBattleSystem* _BattleSystem = nullptr;
    cConditionLines _WinConditions;
    cConditionLines _LoseConditions;
    std::array<std::shared_ptr<engine::Node>, REWARD_COUNT> _RewardSlots;
    std::array<std::shared_ptr<engine::Label>, REWARD_COUNT> _RewardLabels;
    std::array<std::shared_ptr<engine::Label>, REWARD_COUNT> _ReqTypeLabels;
    std::array<std::shared_ptr<engine::Node>, REWARD_COUNT> _ClaimedMarks;
};

using cBattleRequirementUILoader = cLayoutLoader<cBattleRequirementUI>;
