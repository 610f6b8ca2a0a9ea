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

    /// Makes CHANGE to the player's row and saves it with these records, and what cData::SaveTogether takes along with
    /// them. In a battle the row is written as it was last saved with only CHANGE made to it: the turn's other changes
    /// wait for the save at the next turn's start.
    void Save(const std::function<void(cGameInfo&)>& change = nullptr, const QVLib::QVData::RecordList& records = {});

private:
    std::shared_ptr<cGameInfo> _GameInfo;
};
