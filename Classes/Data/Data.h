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
    /// Writes these records in one transaction, all of them or none, and tells of a failure as Save does. Outside a
    /// battle every other change goes along: there it can only be what a refused save left of an earlier action, half
    /// of which the game info among these records would otherwise take to disk. In a battle the rest waits for the
    /// save at the start of the next turn, from which a resumed battle replays.
    bool SaveTogether(const QVLib::QVData::RecordList& records);
    /// Makes CHANGE to RECORD and saves it with these records as SaveTogether does. In a battle only CHANGE, made to
    /// the row as it was last saved, goes with them: the turn's other changes of the record wait with it for the save
    /// at the next turn's start, from which a killed battle resumes.
    template <class T>
    bool SaveChange(const std::shared_ptr<T>& record, const std::function<void(const std::shared_ptr<T>&)>& change,
                    QVLib::QVData::RecordList others)
    {
        if (IsInBattle())
            return Settle(SaveChangeAlone(record, change, std::move(others)), /*isWhole=*/false);
        change(record);
        others.push_back(record);
        return SaveTogether(others);
    }

    /// Whether a level has been started and not yet left.
    static bool IsInBattle();

    /// The record of the one row that meets the condition; empty when none or several do.
    template <class T>
    std::shared_ptr<T> FetchOnly(const QVLib::cBasicString& condition)
    {
        const auto rows = InternalFetch<T>(condition);
        return rows.size() == 1 ? rows.front() : nullptr;
    }

private:
    bool Settle(bool isSaved, bool isWhole);

    bool _IsFailing = false;
};
