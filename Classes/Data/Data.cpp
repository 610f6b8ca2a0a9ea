#include "Classes/Data/Data.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Core/Log.h"

#include <utility>

bool cData::Save(const std::shared_ptr<const QVLib::QVData::cDataObject>& record)
{
    if (cDataModel::Save(record))
    {
        _IsFailing &= record != nullptr;
        return true;
    }
    engine::logError("The game could not be saved. The changes are kept for the next save.");
    if (!std::exchange(_IsFailing, true))
        QVLib::cSingleton<cGameSystem>::Instance()->TellSaveFailed();
    return false;
}
