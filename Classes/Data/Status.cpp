/*
 * Ties one stored status row to the definition of its effect. Both constructors end in
 * SetUpStatus: a new status first copies the effect's numbers into the row, while a loaded one
 * keeps what the row holds. After that the row answers for the strength and the countdown, and
 * OneTick writes each step back to it.
 */
#include "Classes/Data/Status.h"

#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillEffectDataManager.h"

sStatusSOMapper::sStatusSOMapper()
    : sStorageObjectMapper("`data`.`status`", {Integer("StatusID"), Integer("BattleCharacterID"),
                                               Integer("SkillEffectDataID"), Real("HitRate"), Real("HitPower"),
                                               Integer("Duration"), Integer("TickLeft"), Text("HandlerName")})
{
}

cStatus::cStatus(std::shared_ptr<cStatusSO> row, const std::shared_ptr<const cSkillEffect>& effect)
    : _Row(std::move(row))
{
    SetUpStatus(effect);
}

cStatus::cStatus(std::shared_ptr<cStatusSO> row) : cStatus(std::move(row), nullptr) {}

void cStatus::SetUpStatus(const std::shared_ptr<const cSkillEffect>& effect)
{
    if (effect && effect->GetSkillEffectData())
    {
        _Row->Set("SkillEffectDataID", effect->GetSkillEffectData()->GetSkillEffectDataID());
        _Row->Set("HitRate", effect->GetHitRate());
        _Row->Set("HitPower", effect->GetHitPower());
        _Row->SetDuration(effect->GetDuration());
        // The countdown starts at the full duration: with 3, OneTick returns 2, 1, 0 and then
        // stays at 0.
        _Row->SetTickLeft(effect->GetDuration());
    }
    // Read back from the row, so that new and loaded statuses find their definition in the same
    // way.
    const auto effectDataID = _Row->Get<unsigned>("SkillEffectDataID");
    _EffectData = QVLib::cSingleton<cSkillEffectDataManager>::Instance()->FindSkillEffectData(effectDataID);
}

int cStatus::OneTick()
{
    if (GetTickLeft() > 0)
        _Row->SetTickLeft(GetTickLeft() - 1);
    return GetTickLeft();
}
