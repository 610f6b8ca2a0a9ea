#pragma once

#include "Library/QVLib/Data/Record.h"

struct sStatisticSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sStatisticSOMapper();
};

/// A row of the save's counters.
class cStatisticSO : public QVLib::QVData::cRecord<sStatisticSOMapper>
{
public:
    using cRecord::cRecord;
    QV_COLUMN(QVLib::cBasicString, Key);
    QV_COLUMN(int, Value);
    QV_COLUMN(bool, IsPersistent);
};

/// A named counter: of the whole game when it is persistent, else of the running battle.
class cStatistic
{
public:
    explicit cStatistic(std::shared_ptr<cStatisticSO> row) : _Row(std::move(row)) {}

    QVLib::cBasicString GetKey() const { return _Row->GetKey(); }
    int GetValue() const { return _Row->GetValue(); }
    bool GetIsPersistent() const { return _Row->GetIsPersistent(); }
    const std::shared_ptr<cStatisticSO>& GetRow() const { return _Row; }

    void AddValue(unsigned amount);
    /// Leaves a persistent counter alone.
    void Reset();

private:
    std::shared_ptr<cStatisticSO> _Row;
};
