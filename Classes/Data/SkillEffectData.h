#pragma once

#include "Library/QVLib/Data/Record.h"

struct sSkillEffectDOMapper : QVLib::QVData::sDataObjectMapper
{
    sSkillEffectDOMapper();
};

/// A row of the skill-effect table.
class cSkillEffectDO : public QVLib::QVData::cRecord<sSkillEffectDOMapper>
{
public:
    using cRecord::cRecord;
};

/// What an effect does, by the name of its handler, and how it is shown.
class cSkillEffectData
{
public:
    explicit cSkillEffectData(std::shared_ptr<const cSkillEffectDO> row) : _Row(std::move(row)) {}

    unsigned GetSkillEffectDataID() const { return _Row->Get<unsigned>("EffectDataID"); }
    QVLib::cBasicString GetHandlerName() const { return _Row->Get<QVLib::cBasicString>("Handler"); }
    QVLib::cBasicString GetTriggerPath() const { return _Row->Get<QVLib::cBasicString>("TriggerPath"); }
    QVLib::cBasicString GetIconPath() const { return _Row->Get<QVLib::cBasicString>("IconPath"); }
    float GetPower() const { return _Row->Get<float>("Power"); }
    /// The key of the description.
    QVLib::cBasicString GetInfo() const { return _Row->Get<QVLib::cBasicString>("InfoID"); }

private:
    std::shared_ptr<const cSkillEffectDO> _Row;
};
