#pragma once

#include "Classes/Data/Attributes.h"
#include "Library/QVLib/Data/Record.h"

struct sWeaponDOMapper : QVLib::QVData::sDataObjectMapper
{
    sWeaponDOMapper();
};

/// A row of the weapon definitions.
class cWeaponDO : public QVLib::QVData::cRecord<sWeaponDOMapper>
{
public:
    using cRecord::cRecord;
    QV_READ_ONLY_COLUMN(unsigned, WeaponBaseID);
};

struct sWeaponBaseDOMapper : QVLib::QVData::sDataObjectMapper
{
    sWeaponBaseDOMapper();
};

/// What the weapons of one family share at every level.
class cWeaponBaseDO : public QVLib::QVData::cRecord<sWeaponBaseDOMapper>
{
public:
    using cRecord::cRecord;
};

/// The definition of a weapon: a family at a level.
class cWeaponData
{
public:
    cWeaponData(std::shared_ptr<const cWeaponBaseDO> base, std::shared_ptr<const cWeaponDO> row)
        : _Base(std::move(base)), _Row(std::move(row))
    {
    }

    unsigned GetWeaponDataID() const { return _Row->Get<unsigned>("WeaponDataID"); }
    int GetLevel() const { return _Row->Get<int>("Level"); }
    int GetPrice() const { return _Row->Get<int>("Price"); }
    /// A god weapon is always made at the top grade.
    bool IsGod() const { return _Row->Get<bool>("IsGod"); }
    unsigned GetPassiveSkillID() const { return _Row->Get<unsigned>("DefaultPSkillID"); }

    // Base attributes are steps on the growth curve, not points.
    int GetAttribute(eAttrType attr) const { return _Base->Get<int>(GetAttributeColumn(attr)); }
    int GetStr() const { return _Base->Get<int>("Str"); }
    int GetDef() const { return _Base->Get<int>("Def"); }
    int GetTec() const { return _Base->Get<int>("Tec"); }
    int GetMag() const { return _Base->Get<int>("Mag"); }
    int GetMen() const { return _Base->Get<int>("Men"); }
    eAttrType GetMainAttribute1() const { return _Base->Get<eAttrType>("MainAttr1"); }
    eAttrType GetMainAttribute2() const { return _Base->Get<eAttrType>("MainAttr2"); }

    /// The ID of a skill definition.
    unsigned GetNormalSkillID() const { return _Base->Get<unsigned>("NSkillID"); }
    int GetMinRange() const { return _Base->Get<int>("MinRange"); }
    int GetMaxRange() const { return _Base->Get<int>("MaxRange"); }
    eWeaponModelType GetWeaponModelType() const { return _Base->Get<eWeaponModelType>("ModelType"); }
    bool CheckEquipablity(eClassType classType) const;
    /// Empty for a model without a picture.
    QVLib::cBasicString GetIconPath() const;
    /// Empty for a kind without a picture.
    static QVLib::cBasicString IconPathOf(eWeaponModelType kind);
    /// The picture of every kind of weapon.
    static std::vector<QVLib::cBasicString> AllIconPaths();

private:
    std::shared_ptr<const cWeaponBaseDO> _Base;
    std::shared_ptr<const cWeaponDO> _Row;
};
