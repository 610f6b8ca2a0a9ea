/*
 * Keeps the list of battle conditions in step with their stored rows. Load rebuilds the list from
 * storage, new conditions get a row first and then an entry, and the removals go through
 * RemoveWhere, which treats row and entry together.
 */
#include "Classes/Data/BattleCheckerInfoManager.h"

#include "Classes/Data/Data.h"

using QVLib::cBasicString;

void cBattleCheckerInfoManager::Load()
{
    // Without this, a second load would list each condition twice.
    _Infos.clear();
    for (const auto& row : cData::Instance()->Fetch<cBattleCheckerInfoSO>())
    {
        if (row->IsAlive())
            AddBattleCheckerInfo(row);
    }
}

std::shared_ptr<cBattleCheckerInfo> cBattleCheckerInfoManager::AddBattleCheckerInfo(
    const std::shared_ptr<cBattleCheckerInfoSO>& row)
{
    return _Infos.emplace_back(std::make_shared<cBattleCheckerInfo>(row));
}

std::shared_ptr<cBattleCheckerInfo> cBattleCheckerInfoManager::AddBattleCheckerInfo(
    unsigned levelID, eBattleCheckerType type, const cBasicString& name,
    const std::shared_ptr<const cBattleCheckerParamInfo>& params, const cBasicString& descKey)
{
    const auto row = cData::Instance()->CreateStorageObject<cBattleCheckerInfoSO>();
    // Without a row nothing joins the list, and the caller gets null.
    if (!row)
        return nullptr;

    row->Set("LevelID", levelID);
    row->Set("Type", type);
    // Null params are allowed and leave the four parameter columns unset.
    if (params)
    {
        row->Set("Param1", params->param1);
        row->Set("Param2", params->param2);
        row->Set("Param3", params->param3);
        row->Set("Param4", params->param4);
    }
    row->Set("Name", name);
    row->Set("DescKey", descKey);
    return AddBattleCheckerInfo(row);
}

QVLib::cVector<std::shared_ptr<cBattleCheckerInfo>> cBattleCheckerInfoManager::FindBattleCheckerInfo(
    unsigned levelID) const
{
    // Filters a copy, so the manager's list stays whole; the infos in it are still shared with the
    // manager.
    auto infos = _Infos;
    infos.remove_if([&](const auto& info) { return info->GetLevelID() != levelID; });
    return infos;
}

void cBattleCheckerInfoManager::RemoveBattleCheckerInfo(unsigned levelID)
{
    RemoveWhere([&](const cBattleCheckerInfo& info) { return info.GetLevelID() == levelID; });
}

void cBattleCheckerInfoManager::RemoveBattleCheckerInfo(unsigned levelID, const cBasicString& name)
{
    RemoveWhere([&](const cBattleCheckerInfo& info) { return info.GetLevelID() == levelID && info.GetName() == name; });
}

void cBattleCheckerInfoManager::RemoveAllBattleCheckerInfo()
{
    RemoveWhere([](const cBattleCheckerInfo&) { return true; });
}

void cBattleCheckerInfoManager::RemoveWhere(const std::function<bool(const cBattleCheckerInfo&)>& matches)
{
    // The rows are marked before the entries go, because the entries are the way to the rows. The
    // predicate runs twice for an entry and must give the same answer both times.
    for (const auto& info : _Infos)
    {
        if (matches(*info))
            info->MarkZombie();
    }
    _Infos.remove_if([&](const auto& info) { return matches(*info); });
}
