/*
 * Keeps the battle's statuses in a map under their StatusID. Load rebuilds the map from the stored
 * rows, and AddStatus makes a row, fills it and enters the new status. Lookups and removals then
 * go through the shared registry helpers.
 */
#include "Classes/Data/StatusManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/Registry.h"
#include "Classes/Data/SkillEffect.h"

using QVLib::cBasicString;

void cStatusManager::Load()
{
    _Statuses.clear();
    for (const auto& row : cData::Instance()->Fetch<cStatusSO>())
    {
        if (!row->IsAlive())
            continue;
        // The constructor without an effect leaves the saved strength and remaining ticks as they
        // were.
        const auto status = std::make_shared<cStatus>(row);
        _Statuses.insert(status->GetStatusID(), status);
    }
}

std::shared_ptr<cStatus> cStatusManager::AddStatus(const std::shared_ptr<const cSkillEffect>& effect,
                                                   unsigned battleCharacterID, const cBasicString& handlerName)
{
    if (!effect || !effect->GetSkillEffectData())
        return nullptr;

    const auto row = cData::Instance()->CreateStorageObject<cStatusSO>();
    if (!row)
        return nullptr;

    // The ID must be in the row before the insert below, which takes its key from GetStatusID.
    row->Set("StatusID", row->GetUID());
    row->Set("BattleCharacterID", battleCharacterID);
    row->Set("HandlerName", handlerName);
    const auto status = std::make_shared<cStatus>(row, effect);
    return _Statuses.insert(status->GetStatusID(), status) ? status : nullptr;
}

std::shared_ptr<cStatus> cStatusManager::FindStatus(unsigned statusID) const
{
    return FindShared(_Statuses, statusID);
}

QVLib::cVector<std::shared_ptr<cStatus>> cStatusManager::FindAllStatus() const
{
    return CollectShared(_Statuses);
}

bool cStatusManager::RemoveStatus(unsigned statusID)
{
    return RemoveShared(_Statuses, statusID);
}

void cStatusManager::RemoveAllStatus()
{
    // Every row is marked while the map still holds its status; after the clear they could not be
    // reached from here.
    for (const auto& [id, status] : _Statuses)
        status->MarkZombie();
    _Statuses.clear();
}
