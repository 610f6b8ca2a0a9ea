/*
 * Loads the weapon definitions and the stored weapons, and is where weapons are made, found and
 * removed. Definitions and weapons sit in separate maps, and each weapon shares ownership of its
 * definition. Queries collect a map into a fresh list and strike out what does not fit, so the
 * maps stay unchanged. Making or removing a weapon also reaches into the skill manager, which
 * holds the skills.
 */
#include "Classes/Data/WeaponManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/SkillManager.h"
#include "Library/QVLib/Format.h"

void cWeaponManager::Load()
{
    LoadWeaponData();
    // Must follow the definitions, since each stored weapon looks up its own there.
    LoadWeapons();
}

void cWeaponManager::LoadWeaponData()
{
    _WeaponData.clear();
    for (const auto& row : cData::Instance()->Fetch<cWeaponDO>())
    {
        const auto condition = QVLib::MakeFormatString("WeaponBaseID = %u", row->GetWeaponBaseID());
        // A weapon row whose family is not found is left out, so a cWeaponData made here has both
        // of its rows.
        if (const auto base = cData::Instance()->FetchOnly<cWeaponBaseDO>(condition))
        {
            const auto data = std::make_shared<cWeaponData>(base, row);
            _WeaponData.insert(data->GetWeaponDataID(), data);
        }
    }
}

void cWeaponManager::LoadWeapons()
{
    _Weapons.clear();
    for (const auto& row : cData::Instance()->Fetch<cWeaponSO>())
    {
        // A stored weapon whose definition is gone is not loaded.
        if (const auto data = FindWeaponData(row->Get<unsigned>("WeaponDataID")))
        {
            const auto weapon = std::make_shared<cWeapon>(data, row);
            _Weapons.insert(weapon->GetWeaponID(), weapon);
        }
    }
}

std::shared_ptr<cWeaponData> cWeaponManager::FindWeaponData(unsigned weaponDataID) const
{
    return FindShared(_WeaponData, weaponDataID);
}

QVLib::cVector<std::shared_ptr<cWeaponData>> cWeaponManager::FindWeaponDataByLevel(int level) const
{
    auto definitions = FindAllWeaponData();
    definitions.remove_if([&](const auto& data) { return data->GetLevel() != level; });
    return definitions;
}

QVLib::cVector<std::shared_ptr<cWeaponData>> cWeaponManager::FindAllWeaponData() const
{
    return CollectShared(_WeaponData);
}

std::shared_ptr<cWeapon> cWeaponManager::AddWeapon(const cCreateWeaponInfo& info)
{
    const auto data = FindWeaponData(info.weaponDataID);
    // The definition is checked first, so that an unknown weapon ID creates no row.
    const auto row = data ? cData::Instance()->CreateStorageObject<cWeaponSO>() : nullptr;
    if (!row)
        return nullptr;

    // The row's unique ID becomes the weapon's ID, and has to be set before the insert that uses
    // it as the key.
    row->Set("WeaponID", row->GetUID());
    const auto weapon = std::make_shared<cWeapon>(data, row, info);
    weapon->SetIsNew(true);
    _Weapons.insert(weapon->GetWeaponID(), weapon);
    return weapon;
}

bool cWeaponManager::RemoveWeapon(unsigned weaponID)
{
    const auto weapon = FindWeapon(weaponID);
    if (!weapon)
        return false;

    // The skills go first, while the weapon can still be asked for their IDs; a weapon without a
    // passive skill skips that step.
    if (const auto skill = weapon->GetNormalSkill())
        QVLib::cSingleton<cSkillManager>::Instance()->RemoveActiveSkill(skill->GetActiveSkillID());
    if (const auto skill = weapon->GetPassiveSkill())
        QVLib::cSingleton<cSkillManager>::Instance()->RemovePassiveSkill(skill->GetPassiveSkillID());
    return RemoveShared(_Weapons, weaponID);
}

std::shared_ptr<cWeapon> cWeaponManager::FindWeapon(unsigned weaponID) const
{
    return FindShared(_Weapons, weaponID);
}

QVLib::cVector<std::shared_ptr<cWeapon>> cWeaponManager::FindAllWeapons() const
{
    return CollectShared(_Weapons);
}

QVLib::cVector<std::shared_ptr<cWeapon>> cWeaponManager::FindNonOwnedWeapon() const
{
    auto weapons = FindAllWeapons();
    // Strikes out the owned weapons, leaving those that do not belong to the player.
    weapons.remove_if([](const auto& weapon) { return weapon->IsOwned(); });
    return weapons;
}

QVLib::cVector<std::shared_ptr<cWeapon>> cWeaponManager::FindUnequippedWeapon(
    const Comparison<cWeapon>& comparison) const
{
    auto weapons = FindAllWeapons();
    weapons.remove_if([](const auto& weapon) { return !weapon->IsOwned() || weapon->IsEquipped(); });
    return SortShared(std::move(weapons), comparison);
}

QVLib::QVData::RecordList cWeaponManager::ClearNewWeapon()
{
    QVLib::QVData::RecordList changed;
    for (const auto& [id, weapon] : _Weapons)
    {
        // The flag has to be tested before it is cleared below. The front row is the weapon's own;
        // skill rows are left out because only IsNew changes.
        if (weapon->IsNew())
            changed.push_back(weapon->GetRows().front());
        weapon->SetIsNew(false);
    }
    return changed;
}
