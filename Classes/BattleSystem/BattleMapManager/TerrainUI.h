/*
 * Declares a panel that is driven from outside: it is created for a map manager, told separately
 * which cell and which unit to show, and reports its back button to that manager. The bound
 * members stay empty until the layout is loaded.
 */
#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cBattleCharacter;
class cBattleGrid;
class cBattleMapManager;
class cCharacterInfoBox;

/// The panel that shows an inspected cell: its picture, its modifiers and the unit on it.
class cTerrainUI : public cLayoutScreen<cTerrainUI>
{
public:
    static constexpr auto CLASS_NAME = "cTerrainUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/TerrainUI.ccbi";

    static std::shared_ptr<cTerrainUI> Create(cBattleMapManager* manager);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    void ShowGridTerrainInfo(const std::shared_ptr<const cBattleGrid>& grid);
    void SetIsShowCharacterInfo(bool isShow, const std::shared_ptr<const cBattleCharacter>& unit);

    void onEnter() override;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnBackButtonClicked();

    // A raw pointer that does not own the manager, which therefore has to outlive the panel.
    cBattleMapManager* _Manager = nullptr;
    std::shared_ptr<engine::Label> _NormalDefenseLabel;
    std::shared_ptr<engine::Label> _MagicDefenseLabel;
    std::shared_ptr<engine::Label> _DodgeRateLabel;
    std::shared_ptr<engine::Label> _CureRateLabel;
    std::shared_ptr<engine::ControlButton> _BackButton;
    std::shared_ptr<engine::Layer> _GridSpriteSlot;
    // May be empty, so code that uses the box tests it first.
    std::shared_ptr<cCharacterInfoBox> _CharacterInfoBox;
};

using cTerrainUILoader = cLayoutLoader<cTerrainUI>;
