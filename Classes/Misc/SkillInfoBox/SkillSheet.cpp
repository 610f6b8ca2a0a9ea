/*
 * Fills the labels of a screen from an active or a passive skill. Bind has to run first, because
 * both Show methods write to the labels without checking them. Each sets the labels that differ
 * between the two kinds and then leaves the info text, the effect and the level cap to
 * ShowDescription. Only an active skill needs a wielder, from whose attributes its power is
 * predicted at the skill's current level.
 */
#include "Classes/Misc/SkillInfoBox/SkillSheet.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Label.h"
#include "Engine/Scene/Sprite.h"

namespace
{

constexpr char PASSIVE_ICON[] = "UI/CCB/Ui_wepon_info_P.png";

int PredictPower(const cSkillSheet::sWielder& wielder, const cActiveSkillData& data, int level)
{
    const auto& equations = QVLib::cSingleton<cEquationCenter>::Instance();
    // A Life skill draws on Men alone; the other kinds add a physical and a magical part.
    if (data.GetHitType() == eActiveSkillHitType::Life)
        return static_cast<int>(equations->MentalPower(wielder.Men, data.GetMEN(), data.GetMENLevel(), level));
    const float physical = equations->PhysicalPower(wielder.Str, data.GetSTR(), data.GetSTRLevel(), level);
    const float magical = equations->MagicalPower(wielder.Mag, data.GetMAG(), data.GetMAGLevel(), level);
    // Each part is cut to a whole number before the sum: 10.6 and 5.7 give 15, not 16.
    return static_cast<int>(physical) + static_cast<int>(magical);
}

/// A skill without a cap of its own rises with the team, as far as the last level.
int GetLevelCap(const cSkill& skill)
{
    // A full level of zero or less counts as no cap.
    if (skill.GetFullLevel() > 0)
        return skill.GetFullLevel();
    return static_cast<int>(QVLib::cSingleton<cLevelManager>::Instance()->GetLastLevelID());
}

}

void cSkillSheet::Bind(cLayoutBinder& layout)
{
    layout.Member("_SkillNameLabel", _SkillNameLabel);
    layout.Member("_HitTypeLabel", _HitTypeLabel);
    layout.Member("_RangeLabel", _RangeLabel);
    layout.Member("_DescLabel", _DescLabel);
    layout.Member("_EffectLabel", _EffectLabel);
    layout.Member("_EffectRangeLabel", _EffectRangeLabel);
    layout.Member("_HitRangeLabel", _HitRangeLabel);
    layout.Member("_HitPowerLabel", _HitPowerLabel);
    layout.Member("_SkillLevelLabel", _SkillLevelLabel);
    layout.Member("_HitTypeSlot", _HitTypeSlot);
    layout.Member("_MaxLevelLabel", _MaxLevelLabel);
}

bool cSkillSheet::Show(const std::shared_ptr<const cActiveSkill>& skill, const sWielder& wielder)
{
    // Neither the skill nor its data may be null here, as both are used unchecked.
    const auto data = skill->GetActiveSkillData();
    const eActiveSkillHitType hitType = data->GetHitType();
    _SkillNameLabel->setText(cLanguageManager::Instance()->GetActiveSkillName(data));
    _SkillLevelLabel->setText(PositiveNumberText(skill->GetLevel()));
    FitIntoSlot(_HitTypeSlot, GetActiveSkillHitTypeIcon(hitType));
    _RangeLabel->setText(QVLib::MakeFormatString("%d - %d", data->GetMinRange(), data->GetMaxRange()));
    // This relies on the order of the enum, where the known kinds lie from Physical to Life. By
    // now the name, level, icon and range are set; on false, the power, hit range and description
    // keep what they showed before.
    if (hitType < eActiveSkillHitType::Physical || hitType > eActiveSkillHitType::Life)
        return false;

    _HitPowerLabel->setText(NumberText(PredictPower(wielder, *data, skill->GetLevel())));
    _HitRangeLabel->setText(PositiveNumberText(data->GetAOERange()));
    ShowDescription(*skill, *data);
    return true;
}

void cSkillSheet::Show(const std::shared_ptr<const cPassiveSkill>& skill)
{
    const auto data = skill->GetPassiveSkillData();
    _SkillNameLabel->setText(cLanguageManager::Instance()->GetPassiveSkillName(data));
    _SkillLevelLabel->setText(PositiveNumberText(skill->GetLevel()));
    FitImageIntoSlot(_HitTypeSlot, PASSIVE_ICON);
    // These labels are overwritten so that a sheet that showed an active skill before does not
    // keep its numbers.
    for (const auto& label : {_HitRangeLabel, _HitPowerLabel, _RangeLabel})
        label->setText(NO_VALUE_TEXT);
    ShowDescription(*skill, *data);
}

void cSkillSheet::ShowDescription(const cSkill& skill, const cSkillData& data)
{
    const auto& language = cLanguageManager::Instance();
    const auto effect = skill.GetSkillEffect();
    // A skill may have no effect, and an effect no data. The text then falls back to the
    // placeholder, and without an effect the range is passed on as 0.
    const auto effectData = effect ? effect->GetSkillEffectData() : nullptr;
    _DescLabel->setText(language->GetText(data.GetInfo()));
    _EffectLabel->setText(effectData ? language->GetText(effectData->GetInfo()) : NO_VALUE_TEXT);
    _EffectRangeLabel->setText(PositiveNumberText(effect ? effect->GetAOERange() : 0));
    _MaxLevelLabel->setText(NumberText(GetLevelCap(skill)));
}
