#pragma once

#include "Classes/Data/GameInfo.h"

/// Opens the player's record on first use and keeps it.
class cGameInfoManager
{
public:
    /// Empty when the save can neither give nor create the row.
    std::shared_ptr<cGameInfo> GetGameInfo();
    /// 0 without a record.
    int GetTeamLevel();

    /// Saves the player's row, and what cData::SaveTogether takes along with it.
    void Save();

private:
    std::shared_ptr<cGameInfo> _GameInfo;
};
