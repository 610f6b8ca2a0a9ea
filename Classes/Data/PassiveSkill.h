#pragma once

#include "Classes/Data/Skill.h"

struct sPassiveSkillDOMapper : QVLib::QVData::sDataObjectMapper
{
    sPassiveSkillDOMapper();
};

/// A row of the passive-skill definitions.
class cPassiveSkillDO : public QVLib::QVData::cRecord<sPassiveSkillDOMapper>
{
public:
    using cRecord::cRecord;
};

struct sPassiveSkillSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sPassiveSkillSOMapper();
};

using cPassiveSkillSO = cSkillRecord<sPassiveSkillSOMapper>;

/// The definition of a lasting gift.
class cPassiveSkillData : public cSkillData
{
public:
    explicit cPassiveSkillData(std::shared_ptr<const cPassiveSkillDO> row) : cSkillData(std::move(row)) {}

    unsigned GetPassiveSkillDataID() const { return _Row->Get<unsigned>("PassiveSkillDataID"); }
};

/// An owned passive skill.
class cPassiveSkill : public cSkill
{
public:
    /// A new skill, which writes its party into the row.
    cPassiveSkill(std::shared_ptr<cPassiveSkillData> data, std::shared_ptr<cPassiveSkillSO> row, ePartyType party);
    cPassiveSkill(std::shared_ptr<cPassiveSkillData> data, std::shared_ptr<cPassiveSkillSO> row);

    std::shared_ptr<cPassiveSkillData> GetPassiveSkillData() const
    {
        return std::static_pointer_cast<cPassiveSkillData>(_Data);
    }
    unsigned GetPassiveSkillID() const { return _Row->Get<unsigned>("PassiveSkillID"); }

private:
    void SetupPassiveSkill(ePartyType party) { SetupEffect(party); }
};
