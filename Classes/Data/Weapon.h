#pragma once

#include "Classes/Data/WeaponData.h"
#include "Library/QVLib/Data/DataModel.h"

namespace engine
{
class Sprite;
}

class cActiveSkill;
class cPassiveSkill;

struct sWeaponSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sWeaponSOMapper();
};

/// A row of the weapons in play; its two skill IDs name owned skills, not definitions.
class cWeaponSO : public QVLib::QVData::cRecord<sWeaponSOMapper>
{
public:
    using cRecord::cRecord;
    QV_COLUMN(eWeaponType, Type);
    QV_COLUMN(bool, IsOwned);
    QV_COLUMN(unsigned, NSkillID);
    QV_COLUMN(unsigned, PSkillID);
};

/// The request for a new weapon.
class cCreateWeaponInfo
{
public:
    cCreateWeaponInfo(unsigned weaponDataID, eWeaponType grade, ePartyType party, bool isOwned)
        : weaponDataID(weaponDataID), grade(grade), party(party), isOwned(isOwned)
    {
    }

    unsigned weaponDataID;
    eWeaponType grade;
    ePartyType party;
    bool isOwned;
};

/// One weapon, whose grade, bonuses and skills were rolled when it was made.
class cWeapon
{
public:
    cWeapon(std::shared_ptr<cWeaponData> data, std::shared_ptr<cWeaponSO> row, const cCreateWeaponInfo& info);
    cWeapon(std::shared_ptr<cWeaponData> data, std::shared_ptr<cWeaponSO> row);

    unsigned GetWeaponID() const { return _Row->Get<unsigned>("WeaponID"); }
    std::shared_ptr<cWeaponData> GetWeaponData() const { return _Data; }
    eWeaponType GetWeaponType() const { return _Row->GetType(); }
    std::shared_ptr<cActiveSkill> GetNormalSkill() const { return _NormalSkill; }
    std::shared_ptr<cPassiveSkill> GetPassiveSkill() const { return _PassiveSkill; }

    int GetAttribute(eAttrType attr) const { return _Row->Get<int>(GetAttributeColumn(attr)); }
    int GetStr() const { return _Row->Get<int>("Str"); }
    int GetDef() const { return _Row->Get<int>("Def"); }
    int GetTec() const { return _Row->Get<int>("Tec"); }
    int GetMag() const { return _Row->Get<int>("Mag"); }
    int GetMen() const { return _Row->Get<int>("Men"); }

    bool IsOwned() const { return _Row->GetIsOwned(); }
    void MarkOwned() { _Row->SetIsOwned(true); }
    bool IsEquipped() const { return _Row->Get<unsigned>("EquippedID") != 0; }
    /// 0 says that nobody holds the weapon.
    void MarkEquipHost(unsigned characterID) { _Row->Set("EquippedID", characterID); }
    bool IsNew() const { return _Row->Get<bool>("IsNew"); }
    void SetIsNew(bool isNew) { _Row->Set("IsNew", isNew); }

    /// A new sprite of the model on its grade's tile; empty for a grade without art.
    std::shared_ptr<engine::Sprite> GetWeaponIcon() const;

    void MarkZombie() { _Row->MarkZombie(); }
    /// The weapon's row and those of its skills, for a save.
    QVLib::QVData::RecordList GetRows() const;

private:
    void SetUpWeapon(const cCreateWeaponInfo* info);
    void SetUpMainAttribute();
    int ComputeMainAttribute(eAttrType attr) const;
    void SetUpSubAttribute();
    QVLib::cVector<eAttrType> RandomSubAttribute(std::size_t count) const;
    int ComputeSubAttribute(eAttrType attr) const;
    void AssignAttribute(eAttrType attr, int value);
    void SetUpActiveSkill(ePartyType party);
    void SetUpPassiveSkill(ePartyType party);

    std::shared_ptr<cWeaponData> _Data;
    std::shared_ptr<cActiveSkill> _NormalSkill;
    std::shared_ptr<cPassiveSkill> _PassiveSkill;
    std::shared_ptr<cWeaponSO> _Row;
};
