/*
 * Offers unowned weapons for coins. An offer is a real weapon in the weapon manager that is not
 * yet marked as owned, so the list shows what FindNonOwnedWeapon returns and buying changes that
 * mark. Entering the scene creates offers and saves them; a click in the list sets the selected
 * ID, and the buy button pays, marks the weapon, replaces the offer and saves.
 */
#include "Classes/MainMenuSystem/BarrackUIManager/ShopUI/ShopUI.h"

#include "Classes/Command/Prompts.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/MainMenuSystem/BarrackUIManager/WeaponListUI.h"
#include "Classes/MainMenuSystem/ItemPageView/ItemPageView.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/Misc/Layout/NumberText.h"

#include <algorithm>
#include <iterator>

using QVLib::cSingleton;

void cShopUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cItemPageView, cWeaponListUI>(library);
}

void cShopUI::Bind(cLayoutBinder& layout)
{
    _PurseLabels.Bind(layout);
    layout.Member("_WeaponList", _WeaponList);
    layout.Member("_BuyButton", _BuyButton);
    layout.Member("_PriceLabel", _PriceLabel);
    _Sheet.Bind(layout);
    layout.Button("OnBuyButtonClicked", this, &cShopUI::OnBuyButtonClicked);
}

void cShopUI::OnLoaded()
{
    _WeaponList->RegisterSelectedHandler([this](unsigned weaponID) { SelectWeapon(weaponID); });
}

void cShopUI::onEnter()
{
    Layer::onEnter();
    Refresh();
}

void cShopUI::Refresh()
{
    // Rows are gathered over the loop so that one SaveAction stores the new offers together.
    QVLib::QVData::RecordList offers;
    for (const auto& data : cSingleton<cWeaponManager>::Instance()->FindAllWeaponData())
    {
        if (CheckWeaponBuyable(*data))
            std::ranges::copy(CreateWeapon(*data), std::back_inserter(offers));
    }
    ShowPursesAndOffers();
    cData::Instance()->SaveAction(offers);
}

bool cShopUI::CheckWeaponBuyable(const cWeaponData& data)
{
    // The comparison includes equality: at team level 5 a level 5 weapon is offered and a level 6
    // one is not.
    return PlayerInfo().GetTeamLevel() >= data.GetLevel();
}

QVLib::QVData::RecordList cShopUI::CreateWeapon(const cWeaponData& data)
{
    const auto offer = cSingleton<cWeaponManager>::Instance()->AddWeapon(
        {data.GetWeaponDataID(), eWeaponType::Common, ePartyType::Player, /*isOwned=*/false});
    return offer ? offer->GetRows() : QVLib::QVData::RecordList{};
}

void cShopUI::ShowPursesAndOffers()
{
    _PurseLabels.Refresh();
    _WeaponList->Refresh(cSingleton<cWeaponManager>::Instance()->FindNonOwnedWeapon());
}

void cShopUI::SelectWeapon(unsigned weaponID)
{
    _SelectedWeaponID = weaponID;
    const auto weapon = cSingleton<cWeaponManager>::Instance()->FindWeapon(weaponID);
    if (!weapon)
        return;
    const auto data = weapon->GetWeaponData();
    _Sheet.Show(QVLib::MakeFormatString("%d (LV%d)", weaponID, data->GetLevel()), *weapon);
    RefreshClassTypeIcon(*weapon);
    _PriceLabel->setText(NumberText(data->GetPrice()));
}

void cShopUI::RefreshClassTypeIcon(const cWeapon& weapon)
{
    _Sheet.ShowClasses(weapon, [](eClassType, bool canEquip) {
        return WrapEngineObject(engine::Sprite::load(canEquip ? "UI/ClassTypeOn.png" : "UI/ClassTypeOff.png"));
    });
}

void cShopUI::OnBuyButtonClicked()
{
    if (_SelectedWeaponID == 0)
        return;
    _Sheet.ClearNameAndValues();
    const auto weapon = cSingleton<cWeaponManager>::Instance()->FindWeapon(_SelectedWeaponID);
    if (!weapon)
        return;
    // Payment comes before MarkOwned, so a refusal leaves the weapon on offer and still selected.
    if (!PlayerInfo().ModifyCoin(-weapon->GetWeaponData()->GetPrice()))
    {
        PushAlert("Not enough coins.");
        return;
    }
    weapon->MarkOwned();
    // Back to no selection, so a second press cannot charge for the weapon that has just been
    // sold.
    _SelectedWeaponID = 0;
    // One offer of the same definition takes the place of the sold one. Refresh is not used here
    // because it would add an offer of every definition within the team's level.
    QVLib::QVData::RecordList changed = CreateWeapon(*weapon->GetWeaponData());
    std::ranges::copy(weapon->GetRows(), std::back_inserter(changed));
    changed.push_back(PlayerInfo().GetRow());
    ShowPursesAndOffers();
    cData::Instance()->SaveAction(changed);
}
