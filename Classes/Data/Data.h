#pragma once

#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/Singleton.h"

/// The one data model of the process: the game database with the save attached to it.
///
/// Every change reaches the disk in a commit of all or none, and what a commit fails to write waits for the next. A
/// commit between the player's actions writes every change that waits. Inside a battle's scope, the changes of a turn
/// wait for the save at the next turn's start, from which a killed battle resumes, and an action's commit writes its
/// own records alone.
class cData : public QVLib::cSingleton<cData>, public QVLib::QVData::cDataModel
{
public:
    /// Writes every change that waits. The player is told at the first failure of a run of them, which only a commit
    /// of everything that succeeds ends.
    bool SaveAll();
    /// Commits what one action of the player changed in these records, and tells of a failure as SaveAll does. Outside
    /// a battle every other change that waits goes along: it can only be what a refused save left of an earlier
    /// action, half of which the player's record among these would otherwise take to disk. In a battle the rest
    /// waits for the save at the start of the next turn.
    bool CommitAction(const QVLib::QVData::RecordList& records);
    /// Runs CHANGE once on RECORD and commits it with these records as CommitAction does. In a battle only what
    /// CHANGE did goes with them, made to the row as it was last saved: the turn's other changes of the record wait
    /// with it for the save at the next turn's start. A change that the row as saved cannot take writes nothing.
    template <class T>
    bool CommitActionChange(const std::shared_ptr<T>& record, const std::function<void()>& change,
                            QVLib::QVData::RecordList others)
    {
        if (_IsInBattle)
            return SettleAlone(CommitChangeAlone(record, change, others));
        change();
        others.push_back(record);
        return CommitAction(others);
    }

    /// A battle opens its scope as it starts or resumes, and closes it where its win is kept or it is left.
    void OpenBattleScope() { _IsInBattle = true; }
    void CloseBattleScope() { _IsInBattle = false; }
    bool IsInBattleScope() const { return _IsInBattle; }

    /// The record of the one row that meets the condition; empty when none or several do.
    template <class T>
    std::shared_ptr<T> FetchOnly(const QVLib::cBasicString& condition)
    {
        const auto rows = InternalFetch<T>(condition);
        return rows.size() == 1 ? rows.front() : nullptr;
    }

private:
    bool Settle(bool isSaved, bool isWhole);
    /// A change that the row as saved refused is no failure of the disk, and the player is not told of it.
    bool SettleAlone(bool isSaved);

    bool _IsInBattle = false;
    bool _IsFailing = false;
};
