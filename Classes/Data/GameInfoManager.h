#pragma once

#include "Classes/Data/GameInfo.h"
#include "Library/QVLib/Data/DataModel.h"

#include <functional>

/// Opens the player's record on first use and keeps it.
class cGameInfoManager
{
public:
    /// Empty when the save can neither give nor create the row.
    std::shared_ptr<cGameInfo> GetGameInfo();
    /// 0 without a record.
    int GetTeamLevel();

    /// The save of an action that changes the player's record: makes CHANGE to it and saves it with these records, as
    /// cData::SaveActionChange does. In a battle only CHANGE goes, onto the row as it was last saved.
    bool SavePlayerAction(const std::function<void(cGameInfo&)>& change = nullptr,
                          const QVLib::QVData::RecordList& records = {});

private:
    std::shared_ptr<cGameInfo> _GameInfo;
};
