#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/Data/Record.h"

class cSkillEffect;

/// What the definitions of active and passive skills have in common.
class cSkillData
{
public:
    explicit cSkillData(std::shared_ptr<const QVLib::QVData::cDataObject> row) : _Row(std::move(row)) {}

    QVLib::cBasicString GetIconPath() const { return _Row->Get<QVLib::cBasicString>("IconPath"); }
    /// The key of the description.
    QVLib::cBasicString GetInfo() const { return _Row->Get<QVLib::cBasicString>("InfoID"); }
    /// 0 or less sets no limit.
    int GetMasterLevel() const { return _Row->Get<int>("MasterLevel"); }
    /// In money.
    int GetLearnPrice() const { return _Row->Get<int>("LearnPrice"); }
    /// In coin.
    int GetLevelPrice() const { return _Row->Get<int>("LevelPrice"); }

    unsigned GetEffectID() const { return _Row->Get<unsigned>("EffectID"); }
    eSkillTargetType GetEffectTargetType() const { return _Row->Get<eSkillTargetType>("EffectTargetType"); }
    float GetEffectHitRate() const { return _Row->Get<float>("EffectHitRate"); }
    float GetEffectHitRateLevel() const { return _Row->Get<float>("EffectHitRateLevel"); }
    float GetEffectHitPower() const { return _Row->Get<float>("EffectHitPower"); }
    float GetEffectHitPowerLevel() const { return _Row->Get<float>("EffectHitPowerLevel"); }
    int GetEffectAOERange() const { return _Row->Get<int>("EffectAOERange"); }
    int GetEffectDuration() const { return _Row->Get<int>("EffectDuration"); }
    int GetEffectDurationLevel() const { return _Row->Get<int>("EffectDurationLevel"); }

protected:
    std::shared_ptr<const QVLib::QVData::cDataObject> _Row;
};

/// What the saved rows of active and passive skills have in common.
class cSkillSO : public QVLib::QVData::cStorageObject
{
public:
    using cStorageObject::cStorageObject;
    QV_COLUMN(int, Level);
    QV_COLUMN(bool, IsLearnt);
    QV_COLUMN(bool, IsEquipped);
    QV_COLUMN(ePartyType, HostPartyType);
};

/// Ties a skill row to the mapper of its table.
template <class Mapper>
class cSkillRecord : public cSkillSO
{
public:
    cSkillRecord(int count, char** values, char** names) : cSkillSO(count, values, names, _Mapper.GetColumns()) {}

    static inline Mapper _Mapper;
};

/// A skill that somebody owns: its level, its marks and its effect at that level.
class cSkill
{
public:
    /// 0 until the skill has been learnt.
    int GetLevel() const { return _Row->GetLevel(); }
    QVLib::cBasicString GetIconPath() const { return _Data->GetIconPath(); }
    int GetFullLevel() const { return _Data->GetMasterLevel(); }
    bool IsFullLevel() const;
    bool IsUpgradable(int levelCap) const;
    /// The first level also marks the skill learnt.
    bool LevelUp(int levelCap);

    bool IsLearnt() const { return _Row->GetIsLearnt(); }
    void MarkLearnt(bool isLearnt) { _Row->SetIsLearnt(isLearnt); }
    bool IsEquipped() const { return _Row->GetIsEquipped(); }
    void MarkEquipped(bool isEquipped) { _Row->SetIsEquipped(isEquipped); }

    /// Empty for a skill without an effect.
    std::shared_ptr<cSkillEffect> GetSkillEffect() const { return _Effect; }

    void MarkZombie() { _Row->MarkZombie(); }
    const std::shared_ptr<cSkillSO>& GetRow() const { return _Row; }

protected:
    cSkill(std::shared_ptr<cSkillData> data, std::shared_ptr<cSkillSO> row)
        : _Data(std::move(data)), _Row(std::move(row))
    {
    }

    void SetupEffect(ePartyType party);

    std::shared_ptr<cSkillData> _Data;
    std::shared_ptr<cSkillSO> _Row;

private:
    std::shared_ptr<cSkillEffect> _Effect;
};
