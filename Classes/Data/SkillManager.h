/*
 * Declares the registry of skills in two parallel halves, one for active and one for passive
 * skills. In each half the definitions are keyed by data ID and the skills by their own ID, so the
 * two numbers must not be mixed up. Load has to run before a Generate method can succeed, since it
 * fills the definitions.
 */
#pragma once

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/PassiveSkill.h"

/// Owns every skill definition and every skill that a character, a weapon or a battle unit holds.
class cSkillManager
{
public:
    /// Asks for the range of the skill's definition.
    static constexpr int DefaultRange = -1;

    // Clears the maps before reading, so a skill pointer obtained earlier is no longer the object
    // found by ID.
    void Load();

    std::shared_ptr<cActiveSkillData> FindActiveSkillData(unsigned dataID) const;
    std::shared_ptr<cActiveSkill> FindActiveSkill(unsigned skillID) const;
    // Null when the data ID is unknown or no row can be made.
    std::shared_ptr<cActiveSkill> GenerateActiveSkill(unsigned dataID, ePartyType party, int minRange = DefaultRange,
                                                      int maxRange = DefaultRange);
    void MarkActiveSkillLearnt(unsigned skillID, bool isLearnt);
    void MarkActiveSkillEquipped(unsigned skillID, bool isEquipped);
    bool RemoveActiveSkill(unsigned skillID);

    std::shared_ptr<cPassiveSkillData> FindPassiveSkillData(unsigned dataID) const;
    std::shared_ptr<cPassiveSkill> FindPassiveSkill(unsigned skillID) const;
    std::shared_ptr<cPassiveSkill> GeneratePassiveSkill(unsigned dataID, ePartyType party);
    void MarkPassiveSkillLearnt(unsigned skillID, bool isLearnt);
    void MarkPassiveSkillEquipped(unsigned skillID, bool isEquipped);
    bool RemovePassiveSkill(unsigned skillID);

private:
    QVLib::cHashMap<unsigned, std::shared_ptr<cActiveSkillData>> _ActiveSkillData;
    QVLib::cHashMap<unsigned, std::shared_ptr<cActiveSkill>> _ActiveSkills;
    QVLib::cHashMap<unsigned, std::shared_ptr<cPassiveSkillData>> _PassiveSkillData;
    QVLib::cHashMap<unsigned, std::shared_ptr<cPassiveSkill>> _PassiveSkills;
};
