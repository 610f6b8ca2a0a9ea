/*
 * Fills and empties one reusable cell of the weapon list. Bind connects the labels, slots and
 * button that the setters write to, and Clear blanks the cell so that nothing of an earlier weapon
 * remains. The cell knows its weapon only by its tag, which the caller sets and OnClicked hands
 * back.
 */
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackItem.h"

#include "Classes/Data/LanguageManager.h"
#include "Classes/MainMenuSystem/BarrackUIManager/GradeBanner.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"

void cBarrackItem::Bind(cLayoutBinder& layout)
{
    layout.Member("_IconSlot", _IconSlot);
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_LevelLabel", _LevelLabel);
    layout.Member("_TypeNameLabel", _TypeNameLabel);
    layout.Member("_AttributeLabel", _AttributeLabel);
    layout.Member("_NameLabelSlot", _NameLabelSlot);
    layout.Member("_NewIcon", _NewIcon);
    layout.Member("_SelectingSprite", _SelectingSprite);
    layout.Button("OnClicked", this, &cBarrackItem::OnClicked);
}

void cBarrackItem::Clear()
{
    // A blank cell that is clicked reports -1, which the weapon list ignores.
    setTag(EMPTY_TAG);
    for (const auto& label : {_NameLabel, _TypeNameLabel, _AttributeLabel, _LevelLabel})
        label->setText("");
    _NameLabelSlot->removeAllChildren();
    _IconSlot->removeAllChildren();
    SetIsNew(false);
    SetIsSelected(false);
}

void cBarrackItem::SetWeaponIcon(const std::shared_ptr<engine::Sprite>& icon)
{
    FitIntoSlot(_IconSlot, icon);
    if (icon)
        icon->setPosition(icon->contentSize().centre());
}

void cBarrackItem::SetWeaponName(unsigned weaponDataID, eWeaponType grade)
{
    _NameLabel->setText(cLanguageManager::Instance()->GetWeaponName(weaponDataID, grade));
}

void cBarrackItem::SetWeaponLevel(int level)
{
    _LevelLabel->setText(NumberText(level));
}

void cBarrackItem::SetMainAttribute(eAttrType attr, int value)
{
    _TypeNameLabel->setText(cLanguageManager::Instance()->GetAttributeTypeName(attr));
    _AttributeLabel->setText(NumberText(value));
}

void cBarrackItem::SetWeaponType(eWeaponType grade)
{
    // ShowGradeBanner empties the slot first, so a change of grade replaces the banner rather than
    // stacking a second one.
    ShowGradeBanner(*_NameLabelSlot, GetWeaponNameBG(grade));
}

std::shared_ptr<engine::Sprite> cBarrackItem::GetWeaponNameBG(eWeaponType grade)
{
    return LoadGradeBanner(grade, eGradeBannerSize::Cell);
}

void cBarrackItem::OnClicked()
{
    // The tag is read at the moment of the click, so a cell refilled for another weapon needs no
    // new callback.
    if (_ClickCallback)
        _ClickCallback(tag());
}
