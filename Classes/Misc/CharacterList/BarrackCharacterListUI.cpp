/*
 * Shows the selected character's rank, favourite state, weapon and skills beside the roster, and
 * passes button clicks to a manager. Data comes in through the setters, which only change nodes;
 * requests go out through IBarrackCharacterListManager. A click changes nothing on the page by
 * itself: the result appears when a setter is called again. The layout has to be loaded first,
 * since the setters use the bound nodes without checking them.
 */
#include "Classes/Misc/CharacterList/BarrackCharacterListUI.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

// One prefix names three nodes: "_PSkill" binds "_PSkillSlot", "_PSkillLevelLabel" and
// "_PSkillLevel". Note that the last one is the backing, not the text.
void cBarrackCharacterListUI::sSkillSlot::Bind(cLayoutBinder& layout, const std::string& prefix)
{
    layout.Member(prefix + "Slot", Slot);
    layout.Member(prefix + "LevelLabel", LevelLabel);
    layout.Member(prefix + "Level", LevelBacking);
}

// All four skill setters end here. Without a skill the backing is hidden and the level counts as
// 0, which PositiveNumberText writes as "--".
void cBarrackCharacterListUI::sSkillSlot::Show(const cSkill* skill) const
{
    FitImageIntoSlot(Slot, skill ? skill->GetIconPath() : "");
    LevelBacking->setVisible(skill != nullptr);
    LevelLabel->setText(PositiveNumberText(skill ? skill->GetLevel() : 0));
}

std::shared_ptr<cBarrackCharacterListUI> cBarrackCharacterListUI::Create(IBarrackCharacterListManager* manager)
{
    return LoadFor(&cBarrackCharacterListUI::_Manager, manager);
}

void cBarrackCharacterListUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterRosterClasses(library);
}

void cBarrackCharacterListUI::Bind(cLayoutBinder& layout)
{
    // The roster binds its own share of the nodes; the lines below add only what this page has on
    // top.
    BindRoster(layout);
    layout.Member("_LevelLabel", _LevelLabel);
    layout.Member("_RankLayer", _RankLayer);
    layout.Member("_FavoriteIcon", _FavoriteIcon);
    layout.Member("_FavoriteOnButton", _FavoriteOnButton);
    layout.Member("_FavoriteOffButton", _FavoriteOffButton);
    layout.Member("_WeaponSlot", _WeaponSlot);
    layout.Member("_WeaponLevelLabel", _WeaponLevelLabel);
    // These prefixes have to match the node names in the layout, as the full names are put
    // together from them.
    _PSkill.Bind(layout, "_PSkill");
    _Status.Bind(layout, "_Status");
    _SSkill.Bind(layout, "_SSkill");
    _USkill.Bind(layout, "_USkill");
    // The strings are the names by which the layout refers to the handlers, so renaming a method
    // does not change them.
    layout.Button("OnCureButtonClicked", this, &cBarrackCharacterListUI::OnCureButtonClicked);
    layout.Button("OnFireButtonClicked", this, &cBarrackCharacterListUI::OnFireButtonClicked);
    layout.Button("OnFavoriteButtonClicked", this, &cBarrackCharacterListUI::OnFavoriteButtonClicked);
    layout.Button("OnCloseButtonClicked", this, &cBarrackCharacterListUI::OnCloseButtonClicked);
    layout.Button("OnWeaponButtonClicked", this, &cBarrackCharacterListUI::OnWeaponButtonClicked);
    layout.Button("OnSkillButtonClicked", this, &cBarrackCharacterListUI::OnSkillButtonClicked);
}

void cBarrackCharacterListUI::SetRank(eRank rank)
{
    // The old badge goes first, or badges would pile up. A rank without a badge leaves the layer
    // empty.
    _RankLayer->removeAllChildren();
    if (const auto badge = GetRankTypeIcon(rank))
        _RankLayer->addChild(badge.get());
}

// Exactly one of the two buttons is visible after each call, so the pair looks like a single
// switch.
void cBarrackCharacterListUI::SetIsFavorite(bool isFavorite)
{
    _FavoriteIcon->setVisible(isFavorite);
    _FavoriteOnButton->setVisible(isFavorite);
    _FavoriteOffButton->setVisible(!isFavorite);
}

void cBarrackCharacterListUI::SetIsEnableFavoriteButton(bool isEnabled)
{
    // Both buttons are set, the hidden one too, so the state still holds after SetIsFavorite swaps
    // them.
    _FavoriteOnButton->setEnabled(isEnabled);
    _FavoriteOffButton->setEnabled(isEnabled);
}

// The icon comes from the weapon itself but the level from its weapon data, which a weapon passed
// here must have. No weapon gives level 0, shown as "--".
void cBarrackCharacterListUI::SetWeapon(const std::shared_ptr<const cWeapon>& weapon)
{
    FitIntoSlot(_WeaponSlot, weapon ? weapon->GetWeaponIcon() : nullptr);
    _WeaponLevelLabel->setText(PositiveNumberText(weapon ? weapon->GetWeaponData()->GetLevel() : 0));
}

void cBarrackCharacterListUI::SetPSkill(const std::shared_ptr<const cPassiveSkill>& skill)
{
    _PSkill.Show(skill.get());
}

void cBarrackCharacterListUI::SetStatus(const std::shared_ptr<const cActiveSkill>& skill)
{
    _Status.Show(skill.get());
}

void cBarrackCharacterListUI::SetSSkill(const std::shared_ptr<const cActiveSkill>& skill)
{
    _SSkill.Show(skill.get());
}

void cBarrackCharacterListUI::SetUSkill(const std::shared_ptr<const cActiveSkill>& skill)
{
    _USkill.Show(skill.get());
}

void cBarrackCharacterListUI::OnCureButtonClicked()
{
    // The manager may be null, in which case this click and the others below do nothing.
    if (_Manager)
        _Manager->Cure();
}

void cBarrackCharacterListUI::OnFireButtonClicked()
{
    if (_Manager)
        _Manager->Fire();
}

void cBarrackCharacterListUI::OnFavoriteButtonClicked()
{
    // Asks for a switch without saying to which state, so the manager has to know the present one.
    if (_Manager)
        _Manager->SwitchFavorite();
}

void cBarrackCharacterListUI::OnCloseButtonClicked()
{
    // The page does not close itself; it asks the manager to deactivate it.
    if (_Manager)
        _Manager->SetIsActive(false);
}

void cBarrackCharacterListUI::OnWeaponButtonClicked()
{
    if (_Manager)
        _Manager->ShowWeaponEditor();
}

void cBarrackCharacterListUI::OnSkillButtonClicked()
{
    if (_Manager)
        _Manager->ShowSkillEditor();
}
