#pragma once

#include "Classes/MainMenuSystem/BarrackUIManager/WeaponSheet.h"
#include "Classes/MainMenuSystem/PurseLabels.h"
#include "Library/QVLib/Data/DataModel.h"

class cWeaponData;
class cWeaponListUI;

/// Sells, for coins, a common weapon of every definition whose level the team has reached; no menu leads here.
class cShopUI : public cLayoutScreen<cShopUI>
{
public:
    static constexpr auto CLASS_NAME = "cShopUI";

    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    void onEnter() override;
    /// Each call adds one more offer of every definition.
    void Refresh();
    void SelectWeapon(unsigned weaponID);

private:
    static bool CheckWeaponBuyable(const cWeaponData& data);
    /// Puts a new weapon on offer, and returns its rows.
    static QVLib::QVData::RecordList CreateWeapon(const cWeaponData& data);

    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnBuyButtonClicked();

    void ShowPursesAndOffers();
    void RefreshClassTypeIcon(const cWeapon& weapon);

    cPurseLabels _PurseLabels;
    std::shared_ptr<cWeaponListUI> _WeaponList;
    std::shared_ptr<engine::ControlButton> _BuyButton;
    std::shared_ptr<engine::Label> _PriceLabel;
    cWeaponSheet _Sheet;
    unsigned _SelectedWeaponID = 0;
};

using cShopUILoader = cLayoutLoader<cShopUI>;
