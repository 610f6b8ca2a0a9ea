#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cBattleMiniMap;
class cBattleSystem;

/// The page of the battle info that shows the map, the level's story and the money that its goals pay.
class cBattleInfoMapUI : public cLayoutScreen<cBattleInfoMapUI>
{
public:
    static constexpr auto CLASS_NAME = "cBattleInfoMapUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/BattleInfoMapUI.ccbi";

    static std::shared_ptr<cBattleInfoMapUI> Create(std::shared_ptr<cBattleMiniMap> miniMap, cBattleSystem* battle);

    void onEnter() override;

private:
    bool init(std::shared_ptr<cBattleMiniMap> miniMap, cBattleSystem* battle);
    void Bind(cLayoutBinder& layout) override;

    void TakeMiniMap();
    void ShowRewardMoney();

    cBattleSystem* _BattleSystem = nullptr;
    /// Shared with the set-up screen, and so fetched back at every entry.
    std::shared_ptr<cBattleMiniMap> _MiniMap;
    std::shared_ptr<engine::Layer> _MapLayer;
    std::shared_ptr<engine::Label> _LevelLabel;
    std::shared_ptr<engine::Label> _ClaimedMoneyLabel;
    std::shared_ptr<engine::Label> _RewardMoneyLabel;
};

using cBattleInfoMapUILoader = cLayoutLoader<cBattleInfoMapUI>;
