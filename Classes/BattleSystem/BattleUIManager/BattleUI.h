#pragma once

#include "Classes/BattleSystem/CharacterInfoBox/CharacterInfoBox.h"

class cBattleUIManager;

/// The battle HUD: the turn's buttons, the function buttons with their menu, and the selected unit's info box.
class cBattleUI : public cLayoutScreen<cBattleUI>
{
public:
    static constexpr auto CLASS_NAME = "cBattleUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/BattleUI.ccbi";

    cBattleUI();
    ~cBattleUI() override;

    static std::shared_ptr<cBattleUI> Create(cBattleUIManager* manager);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    void ShowBattleControllableLayer(bool isShow);
    void ShowBattleFunctionLayer(bool isShow);
    /// Without a character the box keeps what it showed last.
    void SetIsShowCharacterInfo(bool isShow, const std::shared_ptr<const cBattleCharacter>& character,
                                const cCharacterInfoBox::IconPaths& buffs, const cCharacterInfoBox::IconPaths& debuffs);
    void SetIsAIOn(bool isOn);
    void ExpandMenu();
    /// Replaces the HUD by the skip button, which stays in front of everything else.
    void ShowSkipButton();
    void SetIsEnableAI(bool isEnabled);
    void SetIsEnableIAPCure(bool isEnabled);
    void SetIsShowBack(bool isShow);
    /// How far up from the display's bottom the hint reaches while it is shown.
    float GetHintHeight() const;

private:
    using ButtonPtr = std::shared_ptr<engine::ControlButton>;

    void Bind(cLayoutBinder& layout) override;
    void BindButtons(cLayoutBinder& layout);
    void OnLoaded() override;

    void OnAIButtonClicked();
    void OnSpeedButtonClicked();
    void OnSkipClicked();
    void ReplaceButton(engine::ControlButton& shown, engine::ControlButton& replacement);

    cBattleUIManager* _Manager = nullptr;
    ButtonPtr _IAPButton;
    ButtonPtr _AIOnButton;
    ButtonPtr _AIOffButton;
    ButtonPtr _BattleInfoButton;
    ButtonPtr _TerrainButton;
    ButtonPtr _PauseButton;
    ButtonPtr _TurnOverButton;
    ButtonPtr _CureButton;
    ButtonPtr _BackButton;
    std::shared_ptr<engine::Layer> _ControllableLayer;
    std::shared_ptr<cCharacterInfoBox> _CharacterInfoBox;
    std::shared_ptr<engine::Layer> _FunctionLayer;
    std::shared_ptr<engine::Layer> _BattleUILayer;
    ButtonPtr _SkipButton;
    std::shared_ptr<engine::Node> _MoveHint;
    std::shared_ptr<engine::Node> _TargetHint;
    std::array<ButtonPtr, 3> _SpeedButtons;
    bool _IsControllableLayerShown = true;
    std::size_t _SpeedIndex;
};

using cBattleUILoader = cLayoutLoader<cBattleUI>;
