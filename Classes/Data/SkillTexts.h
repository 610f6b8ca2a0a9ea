/*
 * Declares the functions that turn skills and their definitions into display text. The name
 * functions need only a definition, so they also work where no skill exists yet, while the price
 * functions start from a skill.
 */
#pragma once

#include "Library/QVLib/String.h"

#include <memory>

/* Forward declarations are enough here, as the classes appear only inside shared_ptr parameters. */
class cActiveSkill;
class cActiveSkillData;
class cPassiveSkill;
class cPassiveSkillData;

QVLib::cBasicString GetActiveSkillNameString(const std::shared_ptr<const cActiveSkillData>& data);
QVLib::cBasicString GetActiveSkillHitTypeString(const std::shared_ptr<const cActiveSkillData>& data);
QVLib::cBasicString GetActiveSkillLackAPString();
QVLib::cBasicString GetActiveSkillOutOfRangeString(const std::shared_ptr<const cActiveSkill>& skill);
QVLib::cBasicString GetActiveSkillLearnPriceString(const std::shared_ptr<const cActiveSkill>& skill);
QVLib::cBasicString GetActiveSkillLevelPriceString(const std::shared_ptr<const cActiveSkill>& skill);

QVLib::cBasicString GetPassiveSkillNameString(const std::shared_ptr<const cPassiveSkillData>& data);
QVLib::cBasicString GetPassiveSkillLearnPriceString(const std::shared_ptr<const cPassiveSkill>& skill);
QVLib::cBasicString GetPassiveSkillLevelPriceString(const std::shared_ptr<const cPassiveSkill>& skill);
