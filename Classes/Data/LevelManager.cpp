/*
 * Builds the campaign's levels by pairing each data row with a saved row, and keeps them and their
 * script counters in maps by level ID. Load fills the levels before the tags, and while doing so
 * adjusts reward claims that no longer match what the rewards pay. Missing rows are created on
 * demand, for levels during loading and for tags when they are first set or marked. Apart from the
 * claim adjustment during loading, changes stay in the rows until other code saves them.
 */
#include "Classes/Data/LevelManager.h"

#include "Classes/Data/BattleRewardDataManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/Registry.h"

#include <limits>

using QVLib::cBasicString;

namespace
{

/// Kept for development battles; it is never the campaign's last level.
constexpr unsigned ReservedLevelID = std::numeric_limits<unsigned>::max();

/// Brings the level's claims in line with what its rewards pay today, and says whether any changed.
bool TopUpClaims(cLevel& level)
{
    bool hasChanged = false;
    for (const auto& [id, reward] :
         QVLib::cSingleton<cBattleRewardDataManager>::Instance()->FindBattleReward(level.GetLevelID()))
    {
        const int paid = level.GetRewardClaim(reward->GetRewardDataID());
        const int due = reward->GetRewardMoney();
        // A claim of 0 means the reward was never collected, so it must not be paid here.
        if (paid == 0 || paid == due)
            continue;

        const auto gameInfo = QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
        // Stops before the claim is altered, so the difference is still there to be paid at a
        // later load.
        if (!gameInfo)
            break;
        // With 100 paid and 150 due, the player gets 50 and the claim becomes 150. With 200 paid
        // and 150 due, no money is taken back, but the claim still drops to 150.
        if (paid < due)
            gameInfo->ModifyMoney(due - paid);
        level.SetRewardClaim(reward->GetRewardDataID(), due);
        hasChanged = true;
    }
    return hasChanged;
}

}

void cLevelManager::Load()
{
    _Levels.clear();
    _Tags.clear();
    // The levels must come first, since LoadTags drops counters whose level is not in _Levels.
    LoadLevels();
    LoadTags();
}

void cLevelManager::LoadLevels()
{
    bool haveClaimsChanged = false;
    for (const auto& data : cData::Instance()->Fetch<cLevelDO>())
    {
        const auto levelID = data->Get<unsigned>("LevelID");
        // If a level ID occurs twice, the first data row wins and the later one is skipped. A
        // level whose saved row can be neither found nor created is left out as well.
        const auto row = _Levels.contains(levelID) ? nullptr : FindLevelStorage(levelID);
        if (!row)
            continue;

        const auto level = std::make_shared<cLevel>(data, row);
        _Levels.insert(levelID, level);
        // The call is on the right of |=, so it runs for each level even once a change has been
        // noted.
        haveClaimsChanged |= TopUpClaims(*level);
    }

    // The money and the claims must reach the save together, or the next start would pay again.
    if (haveClaimsChanged)
        cData::Instance()->SaveEverything();
}

void cLevelManager::LoadTags()
{
    for (const auto& row : cData::Instance()->Fetch<cLevelTagSO>())
    {
        if (_Levels.contains(row->GetLevelID()))
            _Tags[row->GetLevelID()].insert(row->GetTag(), row);
    }
}

std::shared_ptr<cLevelSO> cLevelManager::FindLevelStorage(unsigned levelID)
{
    for (const auto& row : cData::Instance()->Fetch<cLevelSO>())
    {
        if (row->GetLevelID() == levelID)
            return row;
    }

    // No saved row has this ID yet, so a new one is made and given the ID by which the next search
    // will find it.
    const auto row = cData::Instance()->CreateStorageObject<cLevelSO>();
    if (row)
        row->SetLevelID(levelID);
    return row;
}

std::shared_ptr<cLevel> cLevelManager::FindLevel(unsigned levelID) const
{
    return FindShared(_Levels, levelID);
}

QVLib::cVector<std::shared_ptr<cLevel>> cLevelManager::FindAllLevels() const
{
    return CollectShared(_Levels);
}

std::shared_ptr<cLevel> cLevelManager::FindStartedLevel() const
{
    // If several levels are marked as started, the first one in the map's order is returned.
    for (const auto& [id, level] : _Levels)
    {
        if (level->GetIsStarted())
            return level;
    }
    return nullptr;
}

unsigned cLevelManager::GetLastLevelID() const
{
    // Stays 0 when there are no levels besides the reserved one.
    unsigned lastID = 0;
    for (const auto& [id, level] : _Levels)
    {
        if (id != ReservedLevelID)
            lastID = std::max(lastID, id);
    }
    return lastID;
}

void cLevelManager::ResetLevel(unsigned levelID)
{
    // Clears what belongs to one battle: the counters, the started flag and the clock. The clear
    // flag and the reward claims are kept.
    RemoveAllLevelTag(levelID);
    if (const auto level = FindLevel(levelID))
    {
        level->SetIsStarted(false);
        level->ResetTimeTick();
    }
}

std::shared_ptr<cLevelTagSO> cLevelManager::FindLevelTagStorage(unsigned levelID, const cBasicString& tag)
{
    // Checked before _Tags is indexed, so that an unknown level gets no entry there.
    if (!_Levels.contains(levelID))
        return nullptr;

    auto& tags = _Tags[levelID];
    if (const auto known = FindShared(tags, tag))
        return known;

    const auto row = cData::Instance()->CreateStorageObject<cLevelTagSO>();
    if (!row)
        return nullptr;

    row->SetLevelID(levelID);
    row->SetTag(tag);
    // The new row must enter the map, or the next call for the same tag would create a second one.
    tags.insert(tag, row);
    return row;
}

void cLevelManager::MarkLevelTag(unsigned levelID, const cBasicString& tag)
{
    if (const auto row = FindLevelTagStorage(levelID, tag))
        row->SetCount(row->GetCount() + 1);
}

void cLevelManager::SetLevelTag(unsigned levelID, const cBasicString& tag, int count)
{
    if (const auto row = FindLevelTagStorage(levelID, tag))
        row->SetCount(count);
}

int cLevelManager::GetLevelTagCount(unsigned levelID, const cBasicString& tag) const
{
    // Reading creates nothing: an unknown level or tag simply counts as 0, unlike in MarkLevelTag
    // and SetLevelTag.
    const auto* tags = _Tags.find(levelID);
    const auto row = tags ? FindShared(*tags, tag) : nullptr;
    return row ? row->GetCount() : 0;
}

bool cLevelManager::RemoveAllLevelTag(unsigned levelID)
{
    const auto* tags = _Tags.find(levelID);
    if (!tags)
        return false;

    // The rows are marked before the entry is erased, because afterwards they can no longer be
    // reached through _Tags.
    for (const auto& [tag, row] : *tags)
        row->MarkZombie();
    _Tags.erase(levelID);
    return true;
}
