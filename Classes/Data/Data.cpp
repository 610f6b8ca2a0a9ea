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

bool cData::Settle(bool isSaved, bool isWhole)
{
    if (isSaved)
    {
        _IsFailing &= !isWhole;
        return true;
    }
    engine::logError("The game could not be saved. The changes are kept for the next save.");
    if (!std::exchange(_IsFailing, true))
        QVLib::cSingleton<cGameSystem>::Instance()->TellSaveFailed();
    return false;
}
