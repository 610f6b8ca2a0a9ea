#pragma once

#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/Singleton.h"

#include <functional>
#include <memory>

/// The one data model of the process: the game database with the save attached to it.
///
/// Each action of the player ends in one save, after all of its changes, which names every record that it changed:
/// SaveAction, or SaveActionChange for an action that changes a record which a battle's turn may have changed too. A
/// save writes the records that it names with what failed saves left waiting, all of them or none, and what it fails
/// to write waits for SaveWaiting or the next save. A changed record that a save leaves out is a fault that the log
/// reports, unless a battle's turn may have changed it: while a battle's cBattleSaveScope lives, the changes of a turn
/// wait for the save at the next turn's start, from which a killed battle resumes.
class cData : public QVLib::cSingleton<cData>, private QVLib::QVData::cDataModel
{
public:
    using cDataModel::AttachDataModel;
    using cDataModel::AttachDataModelWithHeader;
    using cDataModel::CreateStorageObject;
    using cDataModel::DetachDataModel;
    using cDataModel::Fetch;
    using cDataModel::FindUnknownReference;
    using cDataModel::InternalFetch;
    using cDataModel::IsSetUp;
    using cDataModel::SetUp;
    using cDataModel::Shutdown;

    /// The save of one action of the player, made once after all of its changes: writes these records, which are
    /// every one that it changed, with what failed saves left waiting.
    bool SaveAction(const QVLib::QVData::RecordList& records);
    /// The save of an action that changes RECORD: runs CHANGE once, which makes every change of the action, and saves
    /// RECORD with these records as SaveAction does. In a battle only what CHANGE did to RECORD goes, onto the row as
    /// last saved: the turn's other changes of the record wait with it for the save at the next turn's start. A change
    /// that the row as saved cannot take is undone, in RECORD and in these records, and nothing of it is written.
    template <class T>
    bool SaveActionChange(const std::shared_ptr<T>& record, const std::function<void()>& change,
                          QVLib::QVData::RecordList records)
    {
        if (!_BattleScope)
        {
            change();
            records.push_back(record);
            return SaveAction(records);
        }
        const bool isSaved = CommitChangeAlone(record, change, records);
        records.push_back(record);
        ReportUnlisted(records);
        return SettleAlone(isSaved);
    }

    /// Writes every change: the start's, and the game's between battles. In a battle the changes of a turn are only
    /// written at a turn's start, so there this is a fault: the battle saves through its scope.
    bool SaveEverything();
    /// Writes on their own the changes that failed saves left waiting. The game calls it every few seconds while a save
    /// has failed, and as it is paused or closed. A failure here is not told again.
    bool SaveWaiting();
    /// Whether a save has failed since the last that wrote everything.
    bool HasFailed() const { return _IsFailing; }
    /// Whether the save holds every record as the game does.
    using cDataModel::IsAllSaved;
    /// Whether the last save of an action failed because the row as saved could not take its change, which was
    /// undone: nothing of the action was kept.
    using cDataModel::WasChangeRefused;

    /// The record of the one row that meets the condition; empty when none or several do.
    template <class T>
    std::shared_ptr<T> FetchOnly(const QVLib::cBasicString& condition)
    {
        const auto rows = InternalFetch<T>(condition);
        return rows.size() == 1 ? rows.front() : nullptr;
    }

private:
    friend class cBattleSaveScope;

    /// Logs as a fault every changed record that a save of these records leaves out, but for those that a battle's
    /// turn may have changed, while one is under way.
    void ReportUnlisted(const QVLib::QVData::RecordList& records);
    bool Settle(bool isSaved, bool isWhole);
    /// A change that the row as saved refused is no failure of the disk, and the player is not told of it.
    bool SettleAlone(bool isSaved);

    class cBattleSaveScope* _BattleScope = nullptr;
    bool _IsFailing = false;
};

/// A battle under way, as the save sees it. While it lives, the changes of a turn wait for the save at the next turn's
/// start. A battle holds one from its making until its win is kept or it is left; there is never more than one.
class cBattleSaveScope
{
public:
    cBattleSaveScope();
    ~cBattleSaveScope();
    cBattleSaveScope(const cBattleSaveScope&) = delete;
    cBattleSaveScope& operator=(const cBattleSaveScope&) = delete;

    /// Writes every change that waits: the battle's records before it begins, and the autosave at each turn's start,
    /// from which a killed battle resumes.
    bool SaveTurn();
};
