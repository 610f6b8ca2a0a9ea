/*
 * Keeps a scrolling list of character entries next to a sheet with the name, class and values of
 * one character. The entries are held twice, in the scroll view that shows them and in a map that
 * finds them by id, and the methods that add or remove entries change both. The layout has to be
 * bound first, since the bound nodes are used without a null check. A touch on the list brings out
 * the names of the entries, and its end or cancellation hides them again.
 */
#include "Classes/Misc/CharacterList/CharacterRoster.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Misc/CharacterList/CharacterInfoSlot.h"
#include "Classes/Misc/CharacterList/CharacterItemUI.h"
#include "Classes/Misc/ItemScrollView/ItemScrollView.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

namespace
{

/// Ahead of the entries' buttons, which swallow their touches.
constexpr int LIST_TOUCH_PRIORITY = 0;

}

void cCharacterRoster::RegisterRosterClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cCharacterItemUI, cCharacterInfoSlot, cItemScrollView>(library);
}

// Not an override, so a derived screen has to call it itself; until then the node members are
// null.
void cCharacterRoster::BindRoster(cLayoutBinder& layout)
{
    layout.Member("_HeaderLayer", _HeaderLayer);
    layout.Member("_CureRemainderLabel", _CureRemainderLabel);
    layout.Member("_CoinLabel", _CoinLabel);
    layout.Member("_MoneyLabel", _MoneyLabel);
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_TypeNameLabel", _TypeNameLabel);
    layout.Member("_CureButton", _CureButton);
    layout.Member("_STAValueLabel", _STAValueLabel);
    layout.Member("_STRValueLabel", _STRValueLabel);
    layout.Member("_DEFValueLabel", _DEFValueLabel);
    layout.Member("_TECValueLabel", _TECValueLabel);
    layout.Member("_MAGValueLabel", _MAGValueLabel);
    layout.Member("_MENValueLabel", _MENValueLabel);
    layout.Member("_MOVValueLabel", _MOVValueLabel);
    layout.Member("_CTValueLabel", _CTValueLabel);
    layout.Member("_APValueLabel", _APValueLabel);
    layout.Member("_FireButton", _FireButton);
    layout.Member("_ItemScrollView", _ItemScrollView);
    layout.Member("_HelpScreen", _HelpScreen);
    layout.Member("_ClassIconSlot", _ClassIconSlot);
    layout.Member("_PortraitSlot", _PortraitSlot);
    layout.Member("_HPLabel", _HPLabel);
    layout.Button("OnHelpClicked", this, &cCharacterRoster::OnHelpClicked);
}

void cCharacterRoster::OnRosterLoaded()
{
    // Reads _ItemScrollView, so it can run only after BindRoster has filled that member.
    _ItemScrollView->setTouchPriority(LIST_TOUCH_PRIORITY);
}

void cCharacterRoster::AddItem(unsigned id, const std::shared_ptr<cCharacterItemUI>& item)
{
    // Keeps null out of the map, which lets the loops over _Items call each entry without a check.
    if (!item)
        return;
    _ItemScrollView->AddItem(item);
    _Items.insert(id, item);
}

std::shared_ptr<cCharacterItemUI> cCharacterRoster::GetItem(unsigned id) const
{
    // The lookup yields a pointer to the stored shared pointer, or null for an unknown id. The
    // caller gets a copy and so shares ownership of the entry.
    const auto* item = _Items.find(id);
    return item ? *item : nullptr;
}

void cCharacterRoster::RemoveItem(unsigned id)
{
    // The view is told by pointer, not by id, and that pointer comes from the map, so the map has
    // to give up its entry last.
    _ItemScrollView->RemoveItem(GetItem(id));
    _Items.erase(id);
}

void cCharacterRoster::RemoveAllItem()
{
    _ItemScrollView->RemoveAllItem();
    _Items.clear();
}

bool cCharacterRoster::IsItemScrollViewDragging() const
{
    return _ItemScrollView->isDragging();
}

void cCharacterRoster::ShowAllCharacterName()
{
    for (const auto& [id, item] : _Items)
        item->ShowNameLabel();
}

void cCharacterRoster::HideAllCharacterName()
{
    for (const auto& [id, item] : _Items)
        item->HideNameLabel();
}

// Serves cCharacter and cBattleCharacter, which need no common base for this, only getters of the
// same names.
template <class Character>
void cCharacterRoster::ShowSheetOf(const Character& character)
{
    const auto& language = cLanguageManager::Instance();
    _NameLabel->setText(language->GetCharacterName(character.GetName1(), character.GetName2()));
    // A character without class data leaves the class name, the badge and the portrait as they
    // are.
    if (const auto classData = character.GetClassData())
    {
        _TypeNameLabel->setText(language->GetClassName(classData->GetClassID()));
        SetClassTypeIcon(GetClassTypeOnIcon(classData->GetClassType()));
        FitImageIntoSlot(_PortraitSlot, classData->GetIconPath());
    }

    const auto& equations = QVLib::cSingleton<cEquationCenter>::Instance();
    _STAValueLabel->setText(NumberText(character.GetSta()));
    _STRValueLabel->setText(NumberText(character.GetStr()));
    _DEFValueLabel->setText(NumberText(character.GetDef()));
    _TECValueLabel->setText(NumberText(character.GetTec()));
    _MAGValueLabel->setText(NumberText(character.GetMag()));
    _MENValueLabel->setText(NumberText(character.GetMen()));
    _MOVValueLabel->setText(NumberText(character.GetMov()));
    // The seven values above appear as the character returns them; these two rates are first
    // converted for display by the equation centre.
    _CTValueLabel->setText(NumberText(equations->DisplayCTRate(character.GetCTRate())));
    _APValueLabel->setText(NumberText(equations->DisplayAPRate(character.GetAPRate())));
}

void cCharacterRoster::ShowSheet(const cCharacter& character)
{
    ShowSheetOf(character);
}

void cCharacterRoster::ShowSheet(const cBattleCharacter& unit)
{
    ShowSheetOf(unit);
}

void cCharacterRoster::SetClassTypeIcon(const std::shared_ptr<engine::Sprite>& icon)
{
    FitIntoSlot(_ClassIconSlot, icon);
}

// ShowSheet does not touch the HP label, so the HP has to be set separately when another character
// is shown.
void cCharacterRoster::SetHPValue(int hp)
{
    _HPLabel->setText(NumberText(hp));
}

void cCharacterRoster::ShowHelp(std::function<void()> onClosed)
{
    _HelpScreen->setVisible(true);
    // Replaces a callback still waiting from an earlier call, which then does not run.
    _OnHelpClosed = std::move(onClosed);
}

void cCharacterRoster::OnHelpClicked()
{
    _HelpScreen->setVisible(false);
    // The member is emptied before the call, so the callback may itself open the help again with a
    // new callback without losing it.
    if (const auto onClosed = std::exchange(_OnHelpClosed, nullptr))
        onClosed();
}

bool cCharacterRoster::onTouchBegan(const engine::Touch& touch)
{
    // A touch outside the list is turned down before any name appears.
    if (!engine::isUnderPoint(*_ItemScrollView, touch.location))
        return false;
    ShowAllCharacterName();
    return true;
}

void cCharacterRoster::onTouchEnded(const engine::Touch&)
{
    HideAllCharacterName();
}

void cCharacterRoster::onTouchCancelled(const engine::Touch&)
{
    HideAllCharacterName();
}
