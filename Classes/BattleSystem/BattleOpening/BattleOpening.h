#pragma once

#include "Classes/BattleSystem/ConditionLines.h"
#include "Classes/Misc/Layout/LayoutScreen.h"

class cLevel;

/// The banner that names the level and its goal, and removes itself when it has played.
class cBattleOpening : public cLayoutScreen<cBattleOpening>
{
public:
    static constexpr auto CLASS_NAME = "cBattleOpening";
    static constexpr auto LAYOUT_FILE = "UI/CCB/BattleOpening.ccbi";

    void SetUp(const std::shared_ptr<const cLevel>& level,
               const QVLib::cVector<std::shared_ptr<cBattleChecker>>& winConditions);
    void SetCompletion(std::function<void()> onEnded);

private:
    void Bind(cLayoutBinder& layout) override;

    cConditionLines _WinConditions;
    std::shared_ptr<engine::Label> _LevelTitleLabel;
    std::shared_ptr<engine::Label> _LevelDescLabel;
};

using cBattleOpeningLoader = cLayoutLoader<cBattleOpening>;
