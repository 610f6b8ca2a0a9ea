/*
 * Fills two panels, one for the weapon in the character's hands and one for the weapon picked from
 * the list, and colours the second by comparison with the first. A pick in the list comes back
 * through SelectWeapon, which refreshes the selected panel and the buttons. Equipping goes through
 * the manager, which calls back to refresh the equipped panel, while discarding works directly on
 * the weapon manager after a confirmation. The manager has to set the equipped weapon before a
 * selection is shown, since the colours depend on it.
 */
#include "Classes/MainMenuSystem/WeaponEditorUIManager/WeaponEditorUI.h"

#include "Classes/Command/Prompts.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/MainMenuSystem/BarrackUIManager/GradeBanner.h"
#include "Classes/MainMenuSystem/BarrackUIManager/WeaponListUI.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/WeaponEditorUIManager/UnequipableAnimation.h"
#include "Classes/MainMenuSystem/WeaponEditorUIManager/WeaponEditorUIManager.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Classes/Misc/Notification/Notification.h"

#include <algorithm>
#include <tuple>

using QVLib::cSingleton;

namespace
{

constexpr engine::Color NEUTRAL_COLOR = engine::Black;
constexpr engine::Color BETTER_COLOR{0, 128, 0};
constexpr engine::Color WORSE_COLOR{255, 0, 0};

/// A panel shows the first of these that may use the weapon, beside the general.
constexpr std::array COMPANION_CLASS_TYPES{eClassType::Swordsman, eClassType::Priest, eClassType::Knight,
                                           eClassType::Wizard,    eClassType::Archer, eClassType::Infantry};

cWeaponManager& WeaponManager()
{
    return *cSingleton<cWeaponManager>::Instance();
}

auto GetSortKey(const cWeapon& weapon)
{
    const eWeaponType grade = weapon.GetWeaponType();
    // Tuples compare from left to right, so a later field counts only when the earlier ones tie.
    // Since true is greater than false, a new weapon of level 3 ranks above a seen one of level
    // 40, and a God weapon of level 5 above a lesser one of level 40 if both are new or both are
    // seen.
    return std::tuple(weapon.IsNew(), grade == eWeaponType::God, weapon.GetWeaponData()->GetLevel(), grade,
                      weapon.GetWeaponID());
}

QVLib::cBasicString PassiveSkillText(const cWeapon& weapon)
{
    const auto skill = weapon.GetPassiveSkill();
    return skill ? cLanguageManager::Instance()->GetPassiveSkillName(skill->GetPassiveSkillData()) : NO_VALUE_TEXT;
}

}

void cWeaponEditorUI::sPanel::Show(const cWeapon& weapon)
{
    ShowGradeBanner(*NameSlot, GetWeaponNameBG(weapon.GetWeaponType()));
    NameLabel->setText(WeaponNameText(weapon));
    LevelLabel->setText(NumberText(weapon.GetWeaponData()->GetLevel()));
    RangeLabel->setText(WeaponRangeText(weapon));
    ValueLabels.Show(weapon);
    EffectLabel->setText(PassiveSkillText(weapon));

    // Show runs again for each weapon, so the previous icon has to go first. A hit type without an
    // icon leaves the slot empty.
    AttackTypeSlot->removeAllChildren();
    if (const auto icon = GetActiveSkillHitTypeIcon(GetWeaponHitType(weapon)))
        AttackTypeSlot->addChild(icon.get());
}

void cWeaponEditorUI::sPanel::ShowClassTypeIcons(const WeaponPtr& weapon)
{
    // Both slots are emptied before the null check, which is how an empty weapon clears the icons.
    GeneralIconSlot->removeAllChildren();
    TypeIconSlot->removeAllChildren();
    if (!weapon)
        return;

    // Binds the weapon's data as the object of the member call, so that canEquip takes just a
    // class type and also serves as the predicate for find_if below.
    const auto canEquip = std::bind_front(&cWeaponData::CheckEquipablity, weapon->GetWeaponData());
    if (canEquip(eClassType::General))
        AddIntoSlot(GeneralIconSlot, GetClassTypeOnIcon(eClassType::General));
    // The order of the array decides: a weapon for both Priest and Archer shows the Priest icon
    // alone.
    if (const auto other = std::ranges::find_if(COMPANION_CLASS_TYPES, canEquip); other != COMPANION_CLASS_TYPES.end())
        AddIntoSlot(TypeIconSlot, GetClassTypeOnIcon(*other));
}

std::shared_ptr<cWeaponEditorUI> cWeaponEditorUI::Create(cWeaponEditorUIManager* manager)
{
    return LoadFor(&cWeaponEditorUI::_Manager, manager);
}

void cWeaponEditorUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    // The layout contains a weapon list of its own, which Bind picks up as _WeaponList, so its
    // class has to be known to the library that reads the layout.
    RegisterClasses<cWeaponListUI>(library);
}

std::function<bool(const cWeaponEditorUI::WeaponPtr&, const cWeaponEditorUI::WeaponPtr&)> cWeaponEditorUI::
    GetSortHandler()
{
    // Greater-than puts the highest key first, so among otherwise equal weapons the higher ID
    // leads. The comparison is strict, as sorting requires, and both pointers must be set.
    return [](const WeaponPtr& first, const WeaponPtr& second) { return GetSortKey(*first) > GetSortKey(*second); };
}

std::shared_ptr<engine::Sprite> cWeaponEditorUI::GetWeaponNameBG(eWeaponType grade)
{
    return LoadGradeBanner(grade, eGradeBannerSize::Panel);
}

void cWeaponEditorUI::Bind(cLayoutBinder& layout)
{
    // The strings here and in the two panel methods are the names used in the layout, so renaming
    // one means changing the layout as well.
    BindEquipedPanel(layout);
    BindSelectedPanel(layout);
    layout.Member("_WeaponList", _WeaponList);
    layout.Member("_EquipedIconSlot", _EquipedIconSlot);
    layout.Member("_EquipButton", _EquipButton);
    layout.Member("_DiscardButton", _DiscardButton);
    layout.Member("_WeaponCountLabel", _WeaponCountLabel);
    layout.Member("_NotificationLayer", _NotificationLayer);
    layout.Member("_UnequipableSlot", _UnequipableSlot);
    layout.Button("OnCloseButtonClicked", this, &cWeaponEditorUI::OnCloseButtonClicked);
    layout.Button("OnEquipButtonClicked", this, &cWeaponEditorUI::OnEquipButtonClicked);
    layout.Button("OnDiscardButtonClicked", this, &cWeaponEditorUI::OnDiscardButtonClicked);
}

void cWeaponEditorUI::BindEquipedPanel(cLayoutBinder& layout)
{
    layout.Member("_EquipedNameSlot", _Equiped.NameSlot);
    layout.Member("_EquipedNameLabel", _Equiped.NameLabel);
    layout.Member("_EquipedAttackTypeSlot", _Equiped.AttackTypeSlot);
    layout.Member("_EquipedRangeLabel", _Equiped.RangeLabel);
    layout.Member("_EquipedGeneralIconSlot", _Equiped.GeneralIconSlot);
    layout.Member("_EquipedTypeIconSlot", _Equiped.TypeIconSlot);
    layout.Member("_EquipedEffectLabel", _Equiped.EffectLabel);
    layout.Member("_EquipedLevelLabel", _Equiped.LevelLabel);
    _Equiped.ValueLabels.Bind(layout, {"_EquipedSTRValueLabel", "_EquipedDEFValueLabel", "_EquipedTECValueLabel",
                                       "_EquipedMAGValueLabel", "_EquipedMENValueLabel"});
}

void cWeaponEditorUI::BindSelectedPanel(cLayoutBinder& layout)
{
    layout.Member("_SelectedNameSlot", _Selected.NameSlot);
    layout.Member("_SelectedNameLabel", _Selected.NameLabel);
    layout.Member("_SelectedAttackTypeSlot", _Selected.AttackTypeSlot);
    layout.Member("_SelectedRangeLabel", _Selected.RangeLabel);
    layout.Member("_SelectedGeneralIconSlot", _Selected.GeneralIconSlot);
    layout.Member("_SelectedTypeIconSlot", _Selected.TypeIconSlot);
    layout.Member("_SelectedEffectLabel", _Selected.EffectLabel);
    layout.Member("_SelectedLevelLabel", _Selected.LevelLabel);
    _Selected.ValueLabels.Bind(layout, {"_SelectedSTRValueLabel", "_SelectedDEFValueLabel", "_SelectedTECValueLabel",
                                        "_SelectedMAGValueLabel", "_SelectedMENValueLabel"});
}

void cWeaponEditorUI::OnLoaded()
{
    // Runs after Bind has filled the members, because both the list and the slot for the sign are
    // used here.
    _WeaponList->RegisterSelectedHandler([this](unsigned weaponID) { SelectWeapon(weaponID); });
    _UnequipableAnimation = cUnequipableAnimation::Create();
    if (_UnequipableAnimation)
        _UnequipableSlot->addChild(_UnequipableAnimation.get());
}

// Needs the manager's character ID, which Activate stores before it adds the screen to the
// container. The list is filtered and filled first, then the panel is emptied, so that a character
// with no fitting spare weapon sees no leftover selection.
void cWeaponEditorUI::onEnter()
{
    Layer::onEnter();
    const auto character = _Manager->FindCharacter();
    if (!character)
        return;

    const auto classData = character->GetClassData();
    // A character without class data is treated as class None instead of stopping the screen from
    // filling.
    const eWeaponModelType modelType = GetWeaponModelType(classData ? classData->GetClassType() : eClassType::None);
    _WeaponList->Filter(modelType);
    RefreshItemList();
    RefreshSelectedWeaponInfo(nullptr);
    SelectFirstWeaponOf(modelType);
}

void cWeaponEditorUI::onExit()
{
    // The new marks are cleared on leaving and not on entering, so the list that onEnter sorts can
    // still put new weapons on top.
    cData::Instance()->SaveAction(WeaponManager().ClearNewWeapon());
    Layer::onExit();
}

void cWeaponEditorUI::FirstWeapon(unsigned weaponID)
{
    _WeaponList->FirstWeapon(weaponID);
}

void cWeaponEditorUI::SelectWeapon(unsigned weaponID)
{
    // Stored before the check, so an ID of 0 drops the selection and OnEquipButtonClicked then
    // does nothing. The panel itself stays as it was.
    _SelectedWeaponID = weaponID;
    if (weaponID == 0)
        return;
    RefreshSelectedWeaponInfo(WeaponManager().FindWeapon(weaponID));
    _WeaponList->SelectWeapon(weaponID);
}

// Without a match nothing is selected, and the panel stays hidden as onEnter left it.
void cWeaponEditorUI::SelectFirstWeaponOf(eWeaponModelType modelType)
{
    for (const auto& weapon : WeaponManager().FindUnequippedWeapon())
    {
        if (weapon->GetWeaponData()->GetWeaponModelType() == modelType)
        {
            SelectWeapon(weapon->GetWeaponID());
            return;
        }
    }
}

void cWeaponEditorUI::RefreshItemList()
{
    _WeaponList->Refresh(WeaponManager().FindUnequippedWeapon(GetSortHandler()));
    // Has to follow the refresh, because the number shown is the list's own count.
    RefreshWeaponCount();
}

void cWeaponEditorUI::RefreshWeaponCount()
{
    const int cap = cSingleton<cEquationCenter>::Instance()->GetMaxWeaponCount();
    // With 12 weapons in the list and a cap of 50 the label reads "12/50".
    _WeaponCountLabel->setText(QVLib::MakeFormatString("%d/%d", _WeaponList->GetWeaponCount(), cap));
}

void cWeaponEditorUI::RefreshEquipedWeaponInfo(const WeaponPtr& weapon)
{
    if (!weapon)
        return;
    const auto icon = weapon->GetWeaponIcon();
    FitIntoSlot(_EquipedIconSlot, icon);
    if (!icon)
        return;
    _Equiped.Show(*weapon);
    RefreshEquipedClassTypeIcon(weapon);
    // GetComparisonColor measures the selected weapon against this one, so it has to be in place
    // before a selection is shown.
    _EquipedWeapon = weapon;
}

void cWeaponEditorUI::RefreshSelectedWeaponInfo(const WeaponPtr& weapon)
{
    // False for an empty weapon, so the colour function below dereferences the weapon only when
    // there is one.
    const bool canEquip = _Manager->CheckEquipability(weapon);
    _Selected.ValueLabels.SetColors(
        [&](eAttrType attr) { return canEquip ? GetComparisonColor(*weapon, attr) : NEUTRAL_COLOR; });
    _EquipButton->setEnabled(canEquip);
    _DiscardButton->setEnabled(weapon != nullptr);
    if (_UnequipableAnimation)
    {
        // The sign is a disabled button of its own, which would show the faded equip button through it.
        _UnequipableAnimation->setVisible(weapon && !canEquip);
        // Exactly one of the two is visible. With no weapon selected the sign is hidden and the
        // equip button shows, though disabled.
        _EquipButton->setVisible(!_UnequipableAnimation->isVisible());
    }

    if (weapon)
        ShowSelectedPanel(weapon);
    else
        HideSelectedPanel();
}

engine::Color cWeaponEditorUI::GetComparisonColor(const cWeapon& weapon, eAttrType attr) const
{
    // A stat that the weapon lacks, shown as "--", is worse than any that the held one has.
    const int value = weapon.GetAttribute(attr);
    // Empty hands count as 0 in each stat: against them a value of 12 is green and a value of 0
    // stays neutral.
    const int heldValue = _EquipedWeapon ? _EquipedWeapon->GetAttribute(attr) : 0;
    if (value == heldValue)
        return NEUTRAL_COLOR;
    return value > heldValue ? BETTER_COLOR : WORSE_COLOR;
}

void cWeaponEditorUI::ShowSelectedPanel(const WeaponPtr& weapon)
{
    _Selected.Show(*weapon);
    RefreshSelectedClassTypeIcon(weapon);
    // Only the change from hidden to shown is animated. Picking another weapon while the panel is
    // open just replaces its contents.
    if (!_IsSelectedInfoShown)
        PlayTimeline("ShowSelectedInfo");
    _IsSelectedInfoShown = true;
}

void cWeaponEditorUI::HideSelectedPanel()
{
    // Comes first because it blanks the name label, which the loop below then sets to the no-value
    // text.
    ClearWeaponInfo();
    _Selected.NameSlot->removeAllChildren();
    for (const auto& label : {_Selected.NameLabel, _Selected.RangeLabel, _Selected.LevelLabel})
        label->setText(NO_VALUE_TEXT);
    PlayTimeline("HideSelectedInfo");
    _IsSelectedInfoShown = false;
}

void cWeaponEditorUI::ClearWeaponInfo()
{
    _Selected.NameLabel->setText("");
    _Selected.ValueLabels.Clear();
    RefreshSelectedClassTypeIcon(nullptr);
}

void cWeaponEditorUI::OnCloseButtonClicked()
{
    _Manager->Close();
}

void cWeaponEditorUI::OnEquipButtonClicked()
{
    if (_SelectedWeaponID == 0)
        return;
    // The manager refreshes the equipped panel during this call, so _EquipedWeapon is already up
    // to date when the notification reads it.
    _Manager->EquipWeapon(_SelectedWeaponID);
    RefreshSelectedWeaponInfo(nullptr);
    // The weapon just equipped leaves the list and the one taken off joins it, so the list is
    // built anew.
    RefreshItemList();

    if (const auto notification = cNotification::Create())
    {
        notification->SetWeapon(_EquipedWeapon);
        // A second quick change replaces the notice on display instead of stacking another on it.
        _NotificationLayer->removeAllChildren();
        _NotificationLayer->addChild(notification.get());
    }
}

void cWeaponEditorUI::OnDiscardButtonClicked()
{
    if (const auto weapon = WeaponManager().FindWeapon(_SelectedWeaponID))
    {
        // The ID is captured by value, so the answer applies to the weapon that was asked about
        // even if the selection has changed since.
        PushConfirmation(cLanguageManager::Instance()->GetDiscardMessage(weapon),
                         WhileAlive([this, weaponID = _SelectedWeaponID] { Discard(weaponID); }));
    }
}

void cWeaponEditorUI::Discard(unsigned weaponID)
{
    // Looked up again because the weapon may have gone while the question was open. The local
    // pointer also keeps the object alive past its removal, for GetRows at the end.
    const auto weapon = WeaponManager().FindWeapon(weaponID);
    if (!weapon)
        return;
    WeaponManager().RemoveWeapon(weaponID);
    _WeaponList->RemoveWeapon(weaponID);
    RefreshSelectedWeaponInfo(nullptr);
    RefreshWeaponCount();
    cData::Instance()->SaveAction(weapon->GetRows());
}
