#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

namespace engine
{
class Sprite;
}

class cLevel;

/// One level's card in the main menu's strip. It is filled once and does not follow later changes.
class cLevelSlot : public cLayoutScreen<cLevelSlot>
{
public:
    static constexpr auto CLASS_NAME = "cLevelSlot";

    static std::shared_ptr<cLevelSlot> Create(unsigned levelID);

    /// False when there is no such level to show.
    bool init(unsigned levelID);

    unsigned GetLevelID() const { return _LevelID; }
    /// Whether the team has come far enough to enter the level.
    bool GetIsOpen() const { return _IsOpen; }

private:
    void Bind(cLayoutBinder& layout) override;
    void ShowRewards(const cLevel& level);
    void ShowBackground(const cLevel& level);

    unsigned _LevelID = 0;
    bool _IsOpen = true;
    std::shared_ptr<engine::Label> _LevelIDLabel;
    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Label> _RewardMoneyLabel;
    std::shared_ptr<engine::Label> _ClaimedMoneyLabel;
    std::shared_ptr<engine::Sprite> _WinBG;
    std::shared_ptr<engine::Sprite> _NormalBG;
    std::shared_ptr<engine::Layer> _BackgroundSlot;
};

using cLevelSlotLoader = cLayoutLoader<cLevelSlot>;
