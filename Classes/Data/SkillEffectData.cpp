/*
 * Names the skill-effect table and the columns that the getters of cSkillEffectData read.
 */
#include "Classes/Data/SkillEffectData.h"

sSkillEffectDOMapper::sSkillEffectDOMapper()
    : sDataObjectMapper("`main`.`skill_effect`", {Integer("EffectDataID"), Text("Handler"), Text("TriggerPath"),
                                                  Text("IconPath"), Real("Power"), Text("InfoID")})
{
}
