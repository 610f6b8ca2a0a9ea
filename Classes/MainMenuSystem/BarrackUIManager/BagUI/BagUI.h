/*
 * Declares a screen that joins a weapon list to a detail sheet through one selected ID, which the
 * private discard steps read when the button is pressed.
 */
#pragma once

#include "Classes/MainMenuSystem/BarrackUIManager/WeaponSheet.h"

class cWeaponListUI;

/// Lists the spare weapons and discards the selected one; no menu leads here.
class cBagUI : public cLayoutScreen<cBagUI>
{
public:
    static constexpr auto CLASS_NAME = "cBagUI";

    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    void onEnter() override;
    void Refresh();
    void SelectWeapon(unsigned weaponID);

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnDiscardButtonClicked();

    void DiscardSelectedWeapon();
    void RefreshClassTypeIcon(const cWeapon& weapon);
    void ClearWeaponInfo();

    std::shared_ptr<cWeaponListUI> _WeaponList;
    std::shared_ptr<engine::ControlButton> _DiscardButton;
    cWeaponSheet _Sheet;
    // Zero means that nothing has been selected yet; SelectWeapon is the only writer.
    unsigned _SelectedWeaponID = 0;
};

using cBagUILoader = cLayoutLoader<cBagUI>;
