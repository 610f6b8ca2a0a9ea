#include "Classes/Data/Data.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Core/Log.h"

#include <utility>

using QVLib::QVData::ePending;

bool cData::SaveAll()
{
    return Settle(Commit({}, ePending::Include), /*isWhole=*/true);
}

bool cData::CommitAction(const QVLib::QVData::RecordList& records)
{
    const ePending pending = _IsInBattle ? ePending::Exclude : ePending::Include;
    return Settle(Commit(records, pending), /*isWhole=*/pending == ePending::Include);
}

bool cData::SettleAlone(bool isSaved)
{
    if (isSaved || !WasChangeRefused())
        return Settle(isSaved, /*isWhole=*/false);
    engine::log("A change was refused by the row as last saved, and nothing of it was saved.");
    return false;
}

bool cData::Settle(bool isSaved, bool isWhole)
{
    if (isSaved)
    {
        _IsFailing &= !isWhole;
        return true;
    }
    engine::logError("The game could not be saved. The changes are kept for the next save.");
    if (!std::exchange(_IsFailing, true))
        QVLib::cSingleton<cGameSystem>::Instance()->TellSaveFailed(HasFailedForSpace());
    return false;
}
