/*
 * Builds the display texts for skills from language entries, filled in with values of a skill or
 * its definition. Names and hit types are looked up by number, while prices and the range message
 * are formatted into a template. Active and passive skills share the two price helpers. The
 * pointers passed in must not be null.
 */
#include "Classes/Data/SkillTexts.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/PassiveSkill.h"

using QVLib::cBasicString;

namespace
{

cBasicString DescribeLearnPrice(const cBasicString& name, const cSkillData& data)
{
    return cLanguageManager::Instance()->FormatText("SKILL_LEARN", name, data.GetLearnPrice());
}

cBasicString DescribeLevelPrice(const cSkill& skill, const cSkillData& data)
{
    // Shows the level to be reached, not the present one: a skill at level 2 is described with 3.
    return cLanguageManager::Instance()->FormatText("SKILL_LEVELUP", skill.GetLevel() + 1, data.GetLevelPrice());
}

}

cBasicString GetActiveSkillNameString(const std::shared_ptr<const cActiveSkillData>& data)
{
    return cLanguageManager::Instance()->GetNumberedText("SKILL_NAME_%d", data->GetActiveSkillDataID());
}

cBasicString GetActiveSkillHitTypeString(const std::shared_ptr<const cActiveSkillData>& data)
{
    return cLanguageManager::Instance()->GetNumberedText("HIT_TYPE_%d", data->GetHitType());
}

cBasicString GetActiveSkillLackAPString()
{
    return cLanguageManager::Instance()->GetText("SKILL_LACK_AP");
}

cBasicString GetActiveSkillOutOfRangeString(const std::shared_ptr<const cActiveSkill>& skill)
{
    // The format itself is a language entry, so every translation has to take the minimum range
    // first and the maximum second.
    const cBasicString format = cLanguageManager::Instance()->GetText("SKILL_OUT_OF_RANGE");
    return QVLib::MakeFormatString(format, skill->GetMinRange(), skill->GetMaxRange());
}

cBasicString GetActiveSkillLearnPriceString(const std::shared_ptr<const cActiveSkill>& skill)
{
    const auto data = skill->GetActiveSkillData();
    return DescribeLearnPrice(GetActiveSkillNameString(data), *data);
}

cBasicString GetActiveSkillLevelPriceString(const std::shared_ptr<const cActiveSkill>& skill)
{
    return DescribeLevelPrice(*skill, *skill->GetActiveSkillData());
}

cBasicString GetPassiveSkillNameString(const std::shared_ptr<const cPassiveSkillData>& data)
{
    // Passive skills have their own key prefix, so passive skill 12 does not get the name of
    // active skill 12.
    return cLanguageManager::Instance()->GetNumberedText("PASSIVE_SKILL_NAME_%d", data->GetPassiveSkillDataID());
}

cBasicString GetPassiveSkillLearnPriceString(const std::shared_ptr<const cPassiveSkill>& skill)
{
    const auto data = skill->GetPassiveSkillData();
    return DescribeLearnPrice(GetPassiveSkillNameString(data), *data);
}

cBasicString GetPassiveSkillLevelPriceString(const std::shared_ptr<const cPassiveSkill>& skill)
{
    return DescribeLevelPrice(*skill, *skill->GetPassiveSkillData());
}
