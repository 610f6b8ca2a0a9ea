#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cWeapon;

/// Shows one prize of the mystery draw, above everything else, until the player takes it.
class cMysteryResultUI : public cLayoutScreen<cMysteryResultUI>
{
public:
    static constexpr auto CLASS_NAME = "cMysteryResultUI";

    void RefreshWeapon(const std::shared_ptr<cWeapon>& weapon);
    void RefreshCureRemainder();

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnOKClicked();

    std::shared_ptr<engine::Label> _DescLabel;
    std::shared_ptr<engine::Label> _WeaponNameLabel;
    std::shared_ptr<engine::Layer> _IconSlot;
};

using cMysteryResultUILoader = cLayoutLoader<cMysteryResultUI>;
