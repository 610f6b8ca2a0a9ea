#pragma once

#include "Classes/Data/RangeHandler.h"
#include "Classes/Data/Skill.h"

struct sActiveSkillDOMapper : QVLib::QVData::sDataObjectMapper
{
    sActiveSkillDOMapper();
};

/// A row of the active-skill definitions.
class cActiveSkillDO : public QVLib::QVData::cRecord<sActiveSkillDOMapper>
{
public:
    using cRecord::cRecord;
};

struct sActiveSkillSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sActiveSkillSOMapper();
};

using cActiveSkillSO = cSkillRecord<sActiveSkillSOMapper>;

/// The definition of something that a unit can do on its turn.
class cActiveSkillData : public cSkillData
{
public:
    explicit cActiveSkillData(std::shared_ptr<const cActiveSkillDO> row) : cSkillData(std::move(row)) {}

    unsigned GetActiveSkillDataID() const { return _Row->Get<unsigned>("ActiveSkillDataID"); }
    eActiveSkillType GetSkillType() const { return _Row->Get<eActiveSkillType>("SkillType"); }
    eActiveSkillHitType GetHitType() const { return _Row->Get<eActiveSkillHitType>("HitType"); }
    QVLib::cBasicString GetHitEffectPath() const { return _Row->Get<QVLib::cBasicString>("HitEffectPath"); }
    QVLib::cBasicString GetHitEffectSoundPath() const { return _Row->Get<QVLib::cBasicString>("HitEffectSoundPath"); }
    float GetHitRate() const { return _Row->Get<float>("HitRate"); }
    int GetCTCost() const { return _Row->Get<int>("CT"); }
    int GetAPCost() const { return _Row->Get<int>("AP"); }

    // Factors on strength, magic and mentality, each with its increase per level.
    float GetSTR() const { return _Row->Get<float>("STR"); }
    float GetSTRLevel() const { return _Row->Get<float>("STRLevel"); }
    float GetMAG() const { return _Row->Get<float>("MAG"); }
    float GetMAGLevel() const { return _Row->Get<float>("MAGLevel"); }
    float GetMEN() const { return _Row->Get<float>("MEN"); }
    float GetMENLevel() const { return _Row->Get<float>("MENLevel"); }

    eSkillTargetType GetTargetType() const { return _Row->Get<eSkillTargetType>("TargetType"); }
    eSkillTargetingType GetTargetingType() const { return _Row->Get<eSkillTargetingType>("TargetAttribute"); }
    int GetMinRange() const { return _Row->Get<int>("MinRange"); }
    int GetMaxRange() const { return _Row->Get<int>("MaxRange"); }
    int GetAOERange() const { return _Row->Get<int>("AOERange"); }
    /// The share of the damage that those in the area take, other than the chosen target.
    float GetAOESubDamage() const { return _Row->Get<float>("AOESubDamage"); }
};

/// An owned active skill, with its own reach.
class cActiveSkill : public cSkill
{
public:
    /// A new skill, which writes its reach and its party into the row.
    cActiveSkill(std::shared_ptr<cActiveSkillData> data, std::shared_ptr<cActiveSkillSO> row, int minRange,
                 int maxRange, ePartyType party);
    cActiveSkill(std::shared_ptr<cActiveSkillData> data, std::shared_ptr<cActiveSkillSO> row);

    std::shared_ptr<cActiveSkillData> GetActiveSkillData() const
    {
        return std::static_pointer_cast<cActiveSkillData>(_Data);
    }
    unsigned GetActiveSkillID() const { return _Row->Get<unsigned>("ActiveSkillID"); }

    int GetMinRange() const { return _MinRange; }
    int GetMaxRange() const { return _MaxRange; }
    ePartyTargetType GetPartyTargetType() const { return _PartyTarget; }
    std::shared_ptr<const cRangeHandler> GetRangeHandler() const { return _RangeHandler; }
    std::shared_ptr<const cRangeHandler> GetAOERangeHandler() const { return _AOERangeHandler; }

private:
    void SetupActiveSkill(ePartyType party);

    int _MinRange = 0;
    int _MaxRange = 0;
    ePartyTargetType _PartyTarget = ePartyTargetType::None;
    std::shared_ptr<const cRangeHandler> _RangeHandler;
    std::shared_ptr<const cRangeHandler> _AOERangeHandler;
};
