#pragma once

#include "Library/QVLib/Data/Record.h"

class cSkillEffect;
class cSkillEffectData;

struct sStatusSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sStatusSOMapper();
};

/// A row of the statuses that battle units carry.
class cStatusSO : public QVLib::QVData::cRecord<sStatusSOMapper>
{
public:
    using cRecord::cRecord;
    QV_COLUMN(int, Duration);
    QV_COLUMN(int, TickLeft);
};

/// A status on a unit as it is saved; its strength was fixed when it was cast.
class cStatus
{
public:
    /// A new status, which writes the effect's values into the row.
    cStatus(std::shared_ptr<cStatusSO> row, const std::shared_ptr<const cSkillEffect>& effect);
    explicit cStatus(std::shared_ptr<cStatusSO> row);

    unsigned GetStatusID() const { return _Row->Get<unsigned>("StatusID"); }
    unsigned GetHostID() const { return _Row->Get<unsigned>("BattleCharacterID"); }
    QVLib::cBasicString GetHandlerName() const { return _Row->Get<QVLib::cBasicString>("HandlerName"); }
    /// Empty when the tables no longer define the effect.
    std::shared_ptr<cSkillEffectData> GetSkillEffectData() const { return _EffectData; }
    float GetHitRate() const { return _Row->Get<float>("HitRate"); }
    float GetHitPower() const { return _Row->Get<float>("HitPower"); }
    int GetDuration() const { return _Row->GetDuration(); }
    int GetTickLeft() const { return _Row->GetTickLeft(); }

    /// Counts one clock pass down and returns the passes left; a negative count stays as it is.
    int OneTick();

    void MarkZombie() { _Row->MarkZombie(); }

private:
    void SetUpStatus(const std::shared_ptr<const cSkillEffect>& effect);

    std::shared_ptr<cStatusSO> _Row;
    std::shared_ptr<cSkillEffectData> _EffectData;
};
