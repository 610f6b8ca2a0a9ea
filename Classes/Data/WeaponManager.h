#pragma once

#include "Classes/Data/Registry.h"
#include "Classes/Data/Weapon.h"

/// Owns the weapon definitions and every weapon in play, the enemies' too.
class cWeaponManager
{
public:
    void Load();

    std::shared_ptr<cWeaponData> FindWeaponData(unsigned weaponDataID) const;
    QVLib::cVector<std::shared_ptr<cWeaponData>> FindWeaponDataByLevel(int level) const;
    QVLib::cVector<std::shared_ptr<cWeaponData>> FindAllWeaponData() const;

    std::shared_ptr<cWeapon> AddWeapon(const cCreateWeaponInfo& info);
    /// Removes the weapon's skills with it.
    bool RemoveWeapon(unsigned weaponID);

    std::shared_ptr<cWeapon> FindWeapon(unsigned weaponID) const;
    QVLib::cVector<std::shared_ptr<cWeapon>> FindAllWeapons() const;
    QVLib::cVector<std::shared_ptr<cWeapon>> FindNonOwnedWeapon() const;
    /// The player's weapons that nobody holds.
    QVLib::cVector<std::shared_ptr<cWeapon>> FindUnequippedWeapon(const Comparison<cWeapon>& comparison = {}) const;

    /// Marks every weapon seen, and returns the rows of those that were new.
    QVLib::QVData::RecordList ClearNewWeapon();

private:
    void LoadWeaponData();
    void LoadWeapons();

    QVLib::cHashMap<unsigned, std::shared_ptr<cWeapon>> _Weapons;
    QVLib::cHashMap<unsigned, std::shared_ptr<cWeaponData>> _WeaponData;
};
