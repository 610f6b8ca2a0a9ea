#pragma once

#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/Singleton.h"

/// The one data model of the process: the game database with the save attached to it.
class cData : public QVLib::cSingleton<cData>, public QVLib::QVData::cDataModel
{
public:
    /// The record of the one row that meets the condition; empty when none or several do.
    template <class T>
    std::shared_ptr<T> FetchOnly(const QVLib::cBasicString& condition)
    {
        const auto rows = InternalFetch<T>(condition);
        return rows.size() == 1 ? rows.front() : nullptr;
    }
};
