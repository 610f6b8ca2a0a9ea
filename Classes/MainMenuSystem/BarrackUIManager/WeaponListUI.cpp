/*
 * Shows a set of weapons in pages of cells, narrowed by a tab for the weapon's model. Refresh, the
 * tabs and the page buttons go through ShowPage, which sets the page and calls the predicate form
 * of Filter; that is where cells are filled and the page is brought into range. Filtering works on
 * a copy of _Weapons, so changing the tab needs no new data. Bind and OnLoaded have to run first,
 * as they supply the cells and the lit tab.
 */
#include "Classes/MainMenuSystem/BarrackUIManager/WeaponListUI.h"

#include "Classes/Data/Weapon.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackItem.h"
#include "Classes/Misc/ItemScrollView/ItemScrollView.h"
#include "Classes/Misc/Layout/NumberText.h"

#include <algorithm>

namespace
{

struct sTabNames
{
    eWeaponModelType ModelType;
    const char* Button;
    const char* OnSprite;
    const char* Selector;
};

// The None row is the tab for all weapons: as a filter, None lets every model through.
constexpr sTabNames TAB_NAMES[] = {
    {eWeaponModelType::Staff, "_StaffButton", "_StaffOnSprite", "OnStaffClicked"},
    {eWeaponModelType::Sword, "_SwordButton", "_SwordOnSprite", "OnSwordClicked"},
    {eWeaponModelType::Bastard, "_BastardButton", "_BastardOnSprite", "OnBastardClicked"},
    {eWeaponModelType::Mace, "_MaceButton", "_MaceOnSprite", "OnMaceClicked"},
    {eWeaponModelType::Bow, "_BowButton", "_BowOnSprite", "OnBowClicked"},
    {eWeaponModelType::Lance, "_LanceButton", "_LanceOnSprite", "OnLanceClicked"},
    {eWeaponModelType::None, "_AllButton", "_AllOnSprite", "OnAllClicked"},
};

void FillCell(cBarrackItem& cell, const cWeapon& weapon)
{
    const auto data = weapon.GetWeaponData();
    const eAttrType mainAttr = GetWeaponMainAttrType(data->GetWeaponModelType());
    cell.setTag(static_cast<int>(weapon.GetWeaponID()));
    cell.SetWeaponIcon(weapon.GetWeaponIcon());
    cell.SetWeaponName(data->GetWeaponDataID(), weapon.GetWeaponType());
    cell.SetWeaponLevel(data->GetLevel());
    // A main attribute that is not a combat one is shown as 0 and not asked of the weapon.
    cell.SetMainAttribute(mainAttr, IsCombatAttribute(mainAttr) ? weapon.GetAttribute(mainAttr) : 0);
    cell.SetWeaponType(weapon.GetWeaponType());
    cell.SetIsNew(weapon.IsNew());
}

}

std::shared_ptr<cWeaponListUI> cWeaponListUI::Create(Weapons weapons)
{
    const auto list = Load();
    if (list)
        list->Refresh(std::move(weapons));
    return list;
}

void cWeaponListUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cItemScrollView, cBarrackItem>(library);
}

void cWeaponListUI::Bind(cLayoutBinder& layout)
{
    for (const sTabNames& names : TAB_NAMES)
    {
        sTab& tab = _Tabs[names.ModelType];
        layout.Member(names.Button, tab.Button);
        layout.Member(names.OnSprite, tab.OnSprite);
        layout.Button(names.Selector, [this, modelType = names.ModelType] { OnTabClicked(modelType); });
    }
    for (const char* name : {"_Item0", "_Item1", "_Item2", "_Item3"})
        layout.OnMember<cBarrackItem>(name, std::bind_front(&cWeaponListUI::AddCell, this));

    layout.Member("_CurrentPageLabel", _CurrentPageLabel);
    layout.Member("_TotalPageLabel", _TotalPageLabel);
    layout.Member("_PageDownButton", _PageDownButton);
    layout.Member("_PageUpButton", _PageUpButton);
    layout.Button("OnPageUp", this, &cWeaponListUI::OnPageUp);
    layout.Button("OnPageDown", this, &cWeaponListUI::OnPageDown);
}

void cWeaponListUI::OnLoaded()
{
    // MarkTab hides the old mark through this pointer, so it needs a first sprite before a tab is
    // marked.
    _FilterMark = _Tabs[eWeaponModelType::None].OnSprite;
}

void cWeaponListUI::AddCell(const std::shared_ptr<cBarrackItem>& cell)
{
    _Cells.push_back(cell);
    cell->RegisterClicked([this](int tag) {
        // Blank cells carry a negative tag and are ignored. The handler is looked up at the click,
        // so it may be registered after the cells are bound.
        if (tag >= 0 && _SelectedHandler)
            _SelectedHandler(static_cast<unsigned>(tag));
    });
}

void cWeaponListUI::Refresh(Weapons weapons)
{
    _Weapons = std::move(weapons);
    ShowPage(0);
}

void cWeaponListUI::Filter(eWeaponModelType modelType)
{
    // Only stores the filter; the cells follow at the next Refresh or page change.
    _ModelFilter = modelType;
    if (modelType != eWeaponModelType::None)
        MarkTab(modelType);
}

void cWeaponListUI::Filter(const Predicate& passes)
{
    Weapons matches = _Weapons;
    matches.remove_if(std::not_fn(passes));
    // Pages count from 0. If PAGE_SIZE is 4, 9 matches give 8 / 4 = 2, so three pages, and 8
    // matches give 7 / 4 = 1; the maximum with 0 keeps an empty result on page 0.
    _LastPage = std::max(static_cast<int>(matches.size()) - 1, 0) / PAGE_SIZE;
    // Callers may ask for a page outside the range, such as -1 from OnPageUp on page 0. The clamp
    // also keeps the start below from running past the end of the matches.
    _Page = std::clamp(_Page, 0, _LastPage);

    auto match = matches.begin() + _Page * PAGE_SIZE;
    for (const auto& cell : _Cells)
    {
        // Cleared even if it will be hidden, so that FindCell cannot find the old weapon by a
        // leftover tag.
        cell->Clear();
        cell->setVisible(match != matches.end());
        if (match != matches.end())
            FillCell(*cell, **match++);
    }
    UpdatePageNumber();
}

void cWeaponListUI::SelectWeapon(unsigned weaponID)
{
    if (_SelectedCell)
        _SelectedCell->SetIsSelected(false);
    // Only cells on the current page are searched; for a weapon elsewhere this becomes empty and
    // nothing is marked.
    _SelectedCell = FindCell(weaponID);
    if (_SelectedCell)
        _SelectedCell->SetIsSelected(true);
}

void cWeaponListUI::RemoveWeapon(unsigned weaponID)
{
    _Weapons.remove_if([weaponID](const auto& weapon) { return weapon->GetWeaponID() == weaponID; });
    // Asking for the same page is enough, as the clamp steps back when the last page has lost its
    // only weapon.
    ShowPage(_Page);
}

void cWeaponListUI::FirstWeapon(unsigned weaponID)
{
    ShowPage(FindCell(weaponID) ? 0 : _Page);
}

void cWeaponListUI::OnTabClicked(eWeaponModelType modelType)
{
    _ModelFilter = modelType;
    ShowPage(0);
    MarkTab(modelType);
}

void cWeaponListUI::OnPageUp()
{
    ShowPage(_Page - 1);
    PlayTimeline("PageUp");
}

void cWeaponListUI::OnPageDown()
{
    ShowPage(_Page + 1);
    PlayTimeline("PageDown");
}

void cWeaponListUI::ShowPage(int page)
{
    _Page = page;
    Filter([this](const std::shared_ptr<cWeapon>& weapon) {
        return _ModelFilter == eWeaponModelType::None || weapon->GetWeaponData()->GetWeaponModelType() == _ModelFilter;
    });
}

void cWeaponListUI::UpdatePageNumber()
{
    // An empty list thus reads as page 1 of 1.
    _CurrentPageLabel->setText(NumberText(_Page + 1));
    _TotalPageLabel->setText(NumberText(_LastPage + 1));
    _PageUpButton->setEnabled(_Page > 0);
    _PageDownButton->setEnabled(_Page < _LastPage);
}

void cWeaponListUI::MarkTab(eWeaponModelType modelType)
{
    // Indexing with [] instead would insert an empty tab for an unknown model.
    const auto tab = _Tabs.find(modelType);
    if (tab == _Tabs.end())
        return;
    _FilterMark->setVisible(false);
    _FilterMark = tab->second.OnSprite;
    _FilterMark->setVisible(true);
}

std::shared_ptr<cBarrackItem> cWeaponListUI::FindCell(unsigned weaponID) const
{
    const auto cell = std::ranges::find(_Cells, static_cast<int>(weaponID), &cBarrackItem::tag);
    return cell != _Cells.end() ? *cell : nullptr;
}
