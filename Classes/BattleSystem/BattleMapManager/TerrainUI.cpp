/*
 * Loads the terrain panel from its layout, fills it for a cell and passes the back button on to
 * the map manager. Binding connects the labels, the picture slot and the nested character box with
 * their members. The manager supplies the cell pictures and, through its battle system, the status
 * icons and the debug setting, so it must be set before the panel enters the scene.
 */
#include "Classes/BattleSystem/BattleMapManager/TerrainUI.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusIconManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/CharacterInfoBox/CharacterInfoBox.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Library/QVLib/Format.h"

namespace
{
void ShowPercentage(engine::Label& label, float share)
{
    label.setText(QVLib::MakeFormatString("%+d%%", static_cast<int>(share * 100.0f)));
}
}

std::shared_ptr<cTerrainUI> cTerrainUI::Create(cBattleMapManager* manager)
{
    const auto panel = LoadFor(&cTerrainUI::_Manager, manager, eLayoutArea::Visible);
    if (panel)
        panel->setPosition(engine::director().visibleOrigin());
    return panel;
}

void cTerrainUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cCharacterInfoBox>(library);
}

void cTerrainUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_NormalDefenseLabel", _NormalDefenseLabel);
    layout.Member("_MagicDefenseLabel", _MagicDefenseLabel);
    layout.Member("_DodgeRateLabel", _DodgeRateLabel);
    layout.Member("_CureRateLabel", _CureRateLabel);
    layout.Member("_BackButton", _BackButton);
    layout.Member("_GridSpriteSlot", _GridSpriteSlot);
    layout.Member("_CharacterInfoBox", _CharacterInfoBox);
    layout.Button("OnBackButtonClicked", this, &cTerrainUI::OnBackButtonClicked);
}

void cTerrainUI::OnLoaded()
{
    SetIsShowCharacterInfo(false, nullptr);
}

void cTerrainUI::onEnter()
{
    cLayoutScreen::onEnter();
    if (_CharacterInfoBox)
        _CharacterInfoBox->SetIsShowDebugInfo(_Manager->GetBattleSystem()->GetIsShowDebugInfo());
    // Hidden again on each entry, so a panel that is shown a second time does not start with the
    // unit of the last visit.
    SetIsShowCharacterInfo(false, nullptr);
}

// Needs a grid and bound labels. It leaves the character box alone, which has its own setter.
void cTerrainUI::ShowGridTerrainInfo(const std::shared_ptr<const cBattleGrid>& grid)
{
    FitIntoSlot(_GridSpriteSlot, _Manager->GetGridSprite(grid->GetPosition()));
    ShowPercentage(*_NormalDefenseLabel, grid->GetNormalDefence());
    ShowPercentage(*_MagicDefenseLabel, grid->GetMagicDefence());
    ShowPercentage(*_DodgeRateLabel, grid->GetDodgeRate());
    ShowPercentage(*_CureRateLabel, grid->GetFeature().HPModifier);
}

// Hiding needs no unit, so callers may pass nullptr with false. A layout without the box turns the
// call into a no-op.
void cTerrainUI::SetIsShowCharacterInfo(bool isShow, const std::shared_ptr<const cBattleCharacter>& unit)
{
    if (!_CharacterInfoBox)
        return;

    _CharacterInfoBox->setVisible(isShow);
    if (!isShow || !unit)
        return;

    // Buff and debuff icons are kept by the battle system and looked up by the unit's battle ID.
    const auto icons = _Manager->GetBattleSystem()->GetBattleStatusIconManager();
    const unsigned id = unit->GetBattleCharacterID();
    _CharacterInfoBox->UpdateInfo(unit, icons->GetBuffIcon(id), icons->GetDebuffIcon(id), false);
}

void cTerrainUI::OnBackButtonClicked()
{
    _Manager->OnTerrainBack();
}
