#pragma once

#include "Classes/BattleSystem/BattleCharacter.h"

class cCharacter;

/// A battle unit that stands for one of the player's own characters.
class cBattlePlayer : public cBattleCharacter
{
public:
    /// Fills a new row from the character; with no character given, the row is a loaded one and names its own.
    cBattlePlayer(std::shared_ptr<cBattleCharacterSO> row, std::shared_ptr<cCharacter> character);

    void Destroy(bool hasDied) override;

private:
    void CopyCharacterToRow();
    void EquipCharacterWeapon();
    void EquipCharacterActiveSkills(eActiveSkillType type);
    void EquipCharacterPassiveSkills();

    std::shared_ptr<cCharacter> _Character;
};
