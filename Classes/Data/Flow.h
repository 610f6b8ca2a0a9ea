#pragma once

#include "Library/QVLib/Data/Record.h"

struct sFlowSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sFlowSOMapper();
};

/// A row of the save's flow counters.
class cFlowSO : public QVLib::QVData::cRecord<sFlowSOMapper>
{
public:
    using cRecord::cRecord;
    QV_COLUMN(QVLib::cBasicString, Tag);
    QV_COLUMN(int, Count);
};

/// Counts how often the flow script has marked one tag.
class cFlow
{
public:
    explicit cFlow(std::shared_ptr<cFlowSO> row) : _Row(std::move(row)) {}

    QVLib::cBasicString GetTag() const { return _Row->GetTag(); }
    int GetCount() const { return _Row->GetCount(); }
    void MarkTag() { _Row->SetCount(GetCount() + 1); }

    const std::shared_ptr<cFlowSO>& GetRow() const { return _Row; }

private:
    std::shared_ptr<cFlowSO> _Row;
};
