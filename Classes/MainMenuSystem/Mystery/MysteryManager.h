#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Containers.h"

#include <memory>

class cMainMenuSystem;
class cMysteryUI;
class cWeapon;
class cWeaponData;

/// The mystery draw, which sells a random weapon that suits the team's level.
class cMysteryManager
{
public:
    enum class eItemType
    {
        Weapon,
        CureCharge
    };

    explicit cMysteryManager(cMainMenuSystem* owner) : _Owner(owner) {}

    void SetIsActive(bool isActive);

    /// The money draw: better grades, sometimes a cure charge, and a god weapon after thirty draws without one.
    /// True when a prize was given and paid for.
    bool RandomItem();
    /// The coin draw; true likewise.
    bool CoinRandomItem();

    /// Fixes the prize of the next draw, which is paid for as usual.
    void ReservedWeapon(unsigned weaponDataID, eWeaponType grade);

    int GetMoneyRequirement() const;
    int GetCoinRequirement() const;

    /// The rolls alone. Those for money heed the misfortune counter but leave it as it is.
    static eItemType RandomItemType();
    static eWeaponType RandomWeaponType();
    static eWeaponType CoinRandomWeaponType();

private:
    void Open();
    void Close();
    void GenerateWeapon();
    void ClearWeapon();
    static bool CheckWeaponLevel(int weaponLevel, int teamLevel);

    bool RandomMoneyPrize();
    void FinishDraw();

    bool HasReservation() const { return _ReservedWeaponDataID != 0; }
    bool ClaimWeapon();
    bool RandomWeapon(eWeaponType grade) const;
    static bool RandomCureRemainder();
    bool GiveWeapon(unsigned weaponDataID, eWeaponType grade) const;
    static void ShowWeapon(const std::shared_ptr<cWeapon>& weapon);

    cMainMenuSystem* _Owner;
    std::shared_ptr<cMysteryUI> _UI;
    QVLib::cVector<std::shared_ptr<cWeaponData>> _GodCandidates;
    QVLib::cVector<std::shared_ptr<cWeaponData>> _NormalCandidates;
    eWeaponType _ReservedGrade = eWeaponType::None;
    unsigned _ReservedWeaponDataID = 0;
    /// The weapon of the draw under way, which its save writes with the price.
    mutable std::shared_ptr<cWeapon> _Drawn;
};
