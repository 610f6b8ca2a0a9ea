/*
 * Keeps the running instances of one status on one unit from arrival to end. A new effect is
 * checked, may be warded off and is then made into a status by the status manager, while a loaded
 * status skips these steps. Both go through Begin, which records, applies and shows it, and End
 * takes all of that back.
 */
#include "Classes/BattleSystem/BattleStatus/BattleStatus.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusIconManager.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/SkillEffectData.h"
#include "Classes/Data/SkillNames.h"
#include "Classes/Data/Status.h"
#include "Classes/Data/StatusManager.h"

#include <utility>

namespace
{

QVLib::cBasicString GetIconPath(const cStatus& status)
{
    const auto data = status.GetSkillEffectData();
    return data ? data->GetIconPath() : "";
}

}

cBattleStatus::cBattleStatus(cBattleSystem* battle, std::shared_ptr<cBattleCharacter> target)
    : _BattleSystem(battle), _Target(std::move(target))
{
}

bool cBattleStatus::AddStatus(const EffectPtr& effect, bool animate, const QVLib::cBasicString& statusName)
{
    // The ward comes last because it casts a status on the target, which an invalid effect must
    // not set off.
    if (!effect || !IsValidSkillEffect(effect) || IsWardedOff())
        return false;

    const unsigned targetID = _Target->GetBattleCharacterID();
    return Begin(QVLib::cSingleton<cStatusManager>::Instance()->AddStatus(effect, targetID, statusName), animate);
}

bool cBattleStatus::LoadStatus(const StatusPtr& status)
{
    return Begin(status, false);
}

void cBattleStatus::UpdateStatus()
{
    // GetStatus returns a copy, so End can erase from _Statuses while the loop runs. Update comes
    // before the tick, so a status still acts on the pass that ends it.
    for (const StatusPtr& status : GetStatus())
    {
        Update(status);
        if (status->OneTick() == 0)
            End(status);
    }
}

void cBattleStatus::RemoveAllStatus()
{
    for (const StatusPtr& status : GetStatus())
        End(status);
}

bool cBattleStatus::IsCountingDown() const
{
    return std::ranges::any_of(_Statuses, [](const StatusPtr& status) { return status->GetTickLeft() >= 0; });
}

bool cBattleStatus::IsWardedOff() const
{
    if (!IsDebuff())
        return false;
    // Cast before the flag is read, so that the answer takes in whatever the cast changes.
    _BattleSystem->GetBattleStatusManager()->CastStatus(SKILL_NAME_DEBUFF_PROOF, _Target, _Target);
    return _Target->IsDebuffProof();
}

bool cBattleStatus::Begin(const StatusPtr& status, bool animate)
{
    if (!status)
        return false;
    _Statuses.push_back(status);
    OnAddStatus(status, animate);
    AddStatusIcon(status);
    return true;
}

void cBattleStatus::End(const StatusPtr& status)
{
    OnRemoveStatus(status);
    RemoveStatusIcon(status);
    QVLib::cSingleton<cStatusManager>::Instance()->RemoveStatus(status->GetStatusID());
    // The reference passed in must not point into _Statuses, or erasing would alter the pointer it
    // compares with.
    std::erase(_Statuses, status);
}

void cBattleStatus::AddStatusIcon(const StatusPtr& status)
{
    _BattleSystem->GetBattleStatusIconManager()->AddStatusIcon(_Target->GetBattleCharacterID(), GetIconPath(*status),
                                                               IsDebuff());
}

void cBattleStatus::RemoveStatusIcon(const StatusPtr& status)
{
    _BattleSystem->GetBattleStatusIconManager()->RemoveStatusIcon(_Target->GetBattleCharacterID(),
                                                                  GetIconPath(*status));
}
