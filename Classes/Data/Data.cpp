#include "Classes/Data/Data.h"

#include "Classes/Data/LevelManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Core/Log.h"

#include <utility>

bool cData::Save(const std::shared_ptr<const QVLib::QVData::cDataObject>& record)
{
    return Settle(cDataModel::Save(record), /*isWhole=*/record == nullptr);
}

bool cData::SaveTogether(const QVLib::QVData::RecordList& records)
{
    const bool isInBattle = IsInBattle();
    return Settle(isInBattle ? cDataModel::SaveTogether(records) : SaveAlong(records), /*isWhole=*/!isInBattle);
}

bool cData::IsInBattle()
{
    return QVLib::cSingleton<cLevelManager>::Instance()->FindStartedLevel() != nullptr;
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
