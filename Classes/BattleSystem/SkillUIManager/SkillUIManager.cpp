/*
 * Links the skill panel to the map, the battle manager and the action point display. SetIsShow
 * stores who acts on whom and offers the host's skills; a chosen skill, whether by default or by a
 * press, arrives in OnSkill, which shows its prediction, its description and whether it can be
 * used. OnOK announces the choice and closes the panel. A selected skill ID of 0 means that
 * nothing is chosen. Activate puts the panel into the battle layer and has to run before it can be
 * seen.
 */
#include "Classes/BattleSystem/SkillUIManager/SkillUIManager.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/BattleSystem/SkillUIManager/SkillUI.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Misc/Layout/NumberText.h"

#include <algorithm>

cSkillUIManager::cSkillUIManager(cBattleSystem* battle)
    : _BattleSystem(battle), _SkillUI(RequireScreen(cSkillUI::Create(this, battle->GetBattleUIManager())))
{
}

void cSkillUIManager::Activate()
{
    _BattleSystem->GetBattleLayer()->AddChild(_SkillUI);
    _SkillUI->setVisible(false);
}

void cSkillUIManager::SetIsShow(bool isShow, unsigned hostID, unsigned targetID)
{
    _SkillUI->setVisible(isShow);
    // The panel must not hide the unit whose skill is chosen, nor its target, on the map's last rows.
    const auto map = _BattleSystem->GetBattleMapManager();
    // Reported on hiding as well as on showing, and before KeepInView, so that the map already
    // knows the covered part when it is asked to bring both units into view.
    if (map)
        map->SetCoveredBottom(cBattleMapManager::eCover::SkillPanel,
                              cBattleMapManager::GetHeightAboveBottom(_SkillUI->GetPanel()));
    // Hiding ends before the two IDs are stored, so a caller may pass 0 for both, as OnOK does.
    if (!isShow)
        return _SkillUI->ClearSkill();
    if (map)
        map->KeepInView({hostID, targetID});

    // These three must be set before the loop. AddSkill may choose a skill at once and so call
    // OnSkill, which reads the target and sets the selected ID; a reset after the loop would wipe
    // out that default choice.
    _HostID = hostID;
    _TargetID = targetID;
    _SelectedSkillID = 0;
    const auto host = BattleCharacters().FindBattleCharacter(hostID);
    if (!host)
        return;

    using enum eActiveSkillType;
    // The type's value is also the slot number, so a skill the host lacks leaves its own slot
    // empty and the others keep their places.
    for (const eActiveSkillType type : {Normal, Status, Super, Ultimate})
    {
        const auto skill = host->GetActiveSkill(type);
        if (!skill)
            continue;
        const unsigned skillID = skill->GetActiveSkillID();
        _SkillUI->AddSkill(skillID, skill->GetActiveSkillData()->GetIconPath(), static_cast<unsigned>(type),
                           BattleCharacters().IsTargetable(skillID, targetID));
    }
}

void cSkillUIManager::OnSkill(unsigned skillID)
{
    // ShowPrediction reads the member and takes no argument, so the ID has to be stored first.
    _SelectedSkillID = skillID;
    const auto target = BattleCharacters().FindBattleCharacter(_TargetID);
    if (!ShowPrediction() || !target)
        return;

    _BattleSystem->GetBattleMapManager()->GoBattleMapSkillState(skillID, target->GetPosition());
    if (const auto skill = Skills().FindActiveSkill(skillID))
    {
        ShowDescription(*skill);
        ShowUsability(skill);
    }
}

// Writes the labels only when the battle manager can give a preview. On false the panel keeps its
// texts, and OnSkill goes no further.
bool cSkillUIManager::ShowPrediction()
{
    int power = 0;
    float hitRate = 0;
    float criticalRate = 0;
    bool isHealing = false;
    if (!_BattleSystem->GetBattleManager()->PreviewSkillResult(_SelectedSkillID, _TargetID, power, hitRate,
                                                               criticalRate, isHealing))
        return false;

    _SkillUI->SetPowerLabel(power);
    // Limits what is displayed, not the preview itself: a hit rate of 1.2 reads 100%, and one of
    // -0.1 reads 0%.
    _SkillUI->SetHitRateLabel(std::clamp(hitRate, 0.0f, 1.0f));
    _SkillUI->SetCriticalRateLabel(std::clamp(criticalRate, 0.0f, 1.0f));
    _SkillUI->SetIsHealing(isHealing);
    return true;
}

void cSkillUIManager::ShowDescription(const cActiveSkill& skill)
{
    _SkillUI->SetSkillName(cLanguageManager::Instance()->GetActiveSkillName(skill.GetActiveSkillData()));

    const auto effect = skill.GetSkillEffect();
    if (!effect || !effect->GetSkillEffectData())
        return _SkillUI->SetBuffLabel(NO_VALUE_TEXT);
    _SkillUI->SetBuffLabel(GetText(effect->GetSkillEffectData()->GetInfo()));
    _SkillUI->SetIsSelfTargetBuff(effect->GetPartyTargetType() == ePartyTargetType::Self);
}

// Enables OK if the skill can be used on the target, and otherwise gives one reason. If the host
// cannot pay, the lack of action points is named even when the target is out of range too.
void cSkillUIManager::ShowUsability(const std::shared_ptr<const cActiveSkill>& skill)
{
    const bool isTargetable = BattleCharacters().IsTargetable(skill->GetActiveSkillID(), _TargetID);
    if (!isTargetable)
    {
        const auto host = BattleCharacters().FindBattleCharacter(_HostID);
        if (!host)
            return;
        const auto& language = cLanguageManager::Instance();
        const bool canPay = host->IsActiveSkillEnable(skill->GetActiveSkillID());
        _SkillUI->SetWarningLabel(canPay ? language->GetActiveSkillOutOfRange(skill)
                                         : language->GetActiveSkillLackAP());
    }
    _SkillUI->SetOkButtonEnable(isTargetable);

    // Reached for unusable skills as well, so the player sees the cost that goes with the warning.
    _BattleSystem->GetCTBManager()->PreviewAPCost(skill);
    _BattleSystem->GetCTBManager()->SetIsShowAPCost(true);
}

void cSkillUIManager::OnOK()
{
    // Also stops a second press, since the ID is cleared below once the choice has been announced.
    if (_SelectedSkillID == 0)
        return;
    // Dispatched while the ID is still set: a handler receives this manager and gets the choice
    // from GetSelectedSkillID, which would give 0 after the next line.
    Dispatch<sBattleSkillSelectedEvent>(*this);
    _SelectedSkillID = 0;
    SetIsShow(false, 0, 0);
    _BattleSystem->GetCTBManager()->SetIsShowAPCost(false);
}
