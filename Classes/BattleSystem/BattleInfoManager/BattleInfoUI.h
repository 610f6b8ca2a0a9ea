/*
 * Declares the frame around the battle info's pages. The manager adds the pages to the content
 * layer and tells the frame which tab to light, while clicks travel the other way, from the
 * private handlers to the manager. The node members are filled through Bind and are null until the
 * layout has been loaded.
 */
#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cBattleInfoManager;

/// The frame of the battle info screen: four tabs, the place for their pages, and the buttons that start or leave.
class cBattleInfoUI : public cLayoutScreen<cBattleInfoUI>
{
public:
    static constexpr auto CLASS_NAME = "cBattleInfoUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/BattleInfoUI.ccbi";

    static std::shared_ptr<cBattleInfoUI> Create(cBattleInfoManager* manager);

    const std::shared_ptr<engine::Layer>& GetContentLayer() const { return _ContentLayer; }
    // Call this before the frame is shown: onEnter does not ask for the state itself.
    void SetIsBattleStarted(bool isStarted);

    // These four only paint the tabs and do not change the page.
    void SetMapOn() { Highlight(_MapHighlight); }
    void SetRequirementOn() { Highlight(_RequirementHighlight); }
    void SetCompanionListOn() { Highlight(_CompanionListHighlight); }
    void SetEnemyListOn() { Highlight(_EnemyListHighlight); }

    void onEnter() override;
    void onExit() override;

private:
    void Bind(cLayoutBinder& layout) override;

    // Expects one of the four highlights; any other node would put them all out.
    void Highlight(const std::shared_ptr<engine::Node>& chosen);
    void RefreshGameInfo();

    void OnMapButtonClicked();
    void OnRequirementButtonClicked();
    void OnCompanionListButtonClicked();
    void OnEnemyListButtonClicked();
    void OnStartButtonClicked();
    void OnBackButtonClicked();
    void OnSetupButtonClicked();
    void OnQuitButtonClicked();

    // A plain pointer, because the manager owns this frame and a shared one would keep both alive
    // for ever. It must be set before the frame enters the stage, as onEnter uses it.
    cBattleInfoManager* _Manager = nullptr;
    bool _IsBattleStarted = false;
    // Parent of the page on display; its size also sets that of the unit list.
    std::shared_ptr<engine::Layer> _ContentLayer;
    std::shared_ptr<engine::Node> _MapHighlight;
    std::shared_ptr<engine::Node> _RequirementHighlight;
    std::shared_ptr<engine::Node> _CompanionListHighlight;
    std::shared_ptr<engine::Node> _EnemyListHighlight;
    std::shared_ptr<engine::ControlButton> _MapButton;
    std::shared_ptr<engine::ControlButton> _RequirementButton;
    std::shared_ptr<engine::ControlButton> _CompanionListButton;
    std::shared_ptr<engine::ControlButton> _EnemyListButton;
    std::shared_ptr<engine::ControlButton> _BackButton;
    std::shared_ptr<engine::ControlButton> _QuestButton;
    std::shared_ptr<engine::ControlButton> _VIPButton;
    std::shared_ptr<engine::ControlButton> _IAPButton;
    std::shared_ptr<engine::ControlButton> _HelpButton;
    std::shared_ptr<engine::ControlButton> _SettingButton;
    std::shared_ptr<engine::ControlButton> _SetupButton;
    std::shared_ptr<engine::ControlButton> _StartButton;
    std::shared_ptr<engine::ControlButton> _QuitBattleButton;
    std::shared_ptr<engine::Label> _TitleLabel;
    std::shared_ptr<engine::Label> _LevelLabel;
};

using cBattleInfoUILoader = cLayoutLoader<cBattleInfoUI>;
