#pragma once

#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/Singleton.h"

/// The one data model of the process: the game database with the save attached to it.
class cData : public QVLib::cSingleton<cData>, public QVLib::QVData::cDataModel
{
public:
    /// A save that fails keeps its changes for the next. The player is told at the first failure of a run, which only
    /// a whole save that succeeds ends, since a single record that gets through says nothing of the rest.
    bool Save(const std::shared_ptr<const QVLib::QVData::cDataObject>& record = nullptr);

    /// The record of the one row that meets the condition; empty when none or several do.
    template <class T>
    std::shared_ptr<T> FetchOnly(const QVLib::cBasicString& condition)
    {
        const auto rows = InternalFetch<T>(condition);
        return rows.size() == 1 ? rows.front() : nullptr;
    }

private:
    bool _IsFailing = false;
};
