/*
 * Declares the pause popup as a thin screen: its manager creates it, pushes amounts into it and
 * receives its button clicks. The control and label fields are filled from the layout when it
 * loads, so the update methods can be used only after Create() has succeeded.
 */
#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cLevel;
class cPauseUIManager;

/// The popup of a paused battle, which offers to go on or to quit.
class cPauseUI : public cLayoutScreen<cPauseUI>
{
public:
    static constexpr auto CLASS_NAME = "cPauseUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/PauseUI.ccbi";

    static std::shared_ptr<cPauseUI> Create(cPauseUIManager* manager);

    void UpdateCoin(std::int64_t coin);
    void UpdateMoney(std::int64_t money);
    /// The popup shows nothing of the level.
    void UpdateLevelInfo(const std::shared_ptr<const cLevel>&) {}

private:
    void Bind(cLayoutBinder& layout) override;

    // Set through Create() and not owned; the button handlers use it without a null test.
    cPauseUIManager* _Manager = nullptr;
    std::shared_ptr<engine::ControlButton> _IAPButton;
    std::shared_ptr<engine::ControlButton> _QuitBattleButton;
    std::shared_ptr<engine::ControlButton> _BackButton;
    std::shared_ptr<engine::ControlButton> _HelpButton;
    std::shared_ptr<engine::ControlButton> _SettingButton;
    std::shared_ptr<engine::Label> _LevelNumLabel;
    std::shared_ptr<engine::Label> _LevelNameLabel;
    std::shared_ptr<engine::Label> _CoinLabel;
    std::shared_ptr<engine::Label> _MoneyLabel;
};

using cPauseUILoader = cLayoutLoader<cPauseUI>;
