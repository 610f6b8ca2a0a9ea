/*
 * Opens the player's record when it is first asked for, taking the first saved row or creating
 * one, and sets the music and effects volumes from it. Later calls share that same object.
 * SavePlayerAction hands a change of the record to cData, which saves it together with the
 * caller's records.
 */
#include "Classes/Data/GameInfoManager.h"

#include "Classes/Data/Data.h"
#include "Engine/Audio/Audio.h"

std::shared_ptr<cGameInfo> cGameInfoManager::GetGameInfo()
{
    if (_GameInfo)
        return _GameInfo;

    const auto rows = cData::Instance()->Fetch<cGameInfoSO>();
    const auto row = rows.empty() ? cData::Instance()->CreateStorageObject<cGameInfoSO>() : rows.front();
    // Nothing is kept on failure, so the next call tries to fetch or create the row again.
    if (!row)
        return nullptr;

    _GameInfo = std::make_shared<cGameInfo>(row);
    engine::Audio::instance().setMusicVolume(_GameInfo->GetBGMVolume());
    engine::Audio::instance().setEffectsVolume(_GameInfo->GetSFXVolume());
    return _GameInfo;
}

int cGameInfoManager::GetTeamLevel()
{
    const auto gameInfo = GetGameInfo();
    return gameInfo ? gameInfo->GetTeamLevel() : 0;
}

bool cGameInfoManager::SavePlayerAction(const std::function<void(cGameInfo&)>& change,
                                        const QVLib::QVData::RecordList& records)
{
    const auto gameInfo = GetGameInfo();
    // Without a record the change is not run and only the given records are saved.
    if (!gameInfo)
        return cData::Instance()->SaveAction(records);
    const std::int64_t money = gameInfo->GetMoney();
    const bool isSaved = cData::Instance()->SaveActionChange<cGameInfoSO>(
        gameInfo->GetRow(),
        [&] {
            if (change)
                change(*gameInfo);
        },
        records);
    // A change that was undone has announced a balance that is no more; nothing is changed by this but the screens.
    if (!isSaved && gameInfo->GetMoney() == money)
        gameInfo->ModifyMoney(0);
    return isSaved;
}
