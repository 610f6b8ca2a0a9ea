#include "Classes/Data/Data.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Core/Log.h"

#include <utility>

bool cData::SaveAction(const QVLib::QVData::RecordList& records)
{
    if (!_BattleScope)
        return SaveWhole();
    if (records.empty())
        engine::logError("An action in a battle saved no record: the turn's changes wait for its next start.");
    return Settle(CommitRecords(records), /*isWhole=*/false);
}

bool cData::SaveEverything()
{
    if (_BattleScope)
        engine::logError("Everything was saved in a battle, between the saves at its turns' starts.");
    return SaveWhole();
}

bool cData::SaveWaiting()
{
    // The player has been told already, and the changes go on waiting for the next try.
    const bool isWhole = !_BattleScope;
    return (isWhole ? CommitEverything() : CommitWaitingChanges()) && Settle(true, isWhole);
}

bool cData::SaveWhole()
{
    return Settle(CommitEverything(), /*isWhole=*/true);
}

bool cData::SettleAlone(bool isSaved)
{
    if (isSaved || !WasChangeRefused())
        return Settle(isSaved, /*isWhole=*/false);
    engine::log("A change was refused by the row as last saved, and nothing of it was kept.");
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

cBattleSaveScope::cBattleSaveScope()
{
    cData& data = *cData::Instance();
    if (data._BattleScope)
        engine::logError("A battle began while another was under way.");
    data._BattleScope = this;
}

cBattleSaveScope::~cBattleSaveScope()
{
    cData& data = *cData::Instance();
    if (data._BattleScope == this)
        data._BattleScope = nullptr;
}

bool cBattleSaveScope::SaveTurn()
{
    return cData::Instance()->SaveWhole();
}
