#pragma once

#include "Classes/BattleSystem/BattleCharacter.h"

/// What a level script says about a unit that it wants created.
struct cCreateBattleNonPlayerInfo
{
    unsigned ClassID = 0;
    QVLib::cBasicString Name1 = "";
    QVLib::cBasicString Name2 = "";
    ePartyType Party{};
    eRank Rank{};
    int Level = 0;
    int Sta = 0;
    int Str = 0;
    int Def = 0;
    int Tec = 0;
    int Mag = 0;
    int Men = 0;
    unsigned WeaponID = 0;
    // A skill choice is 0 for none, 1 for the class's first candidate and 2 for its second.
    int StatusSkill = 0;
    int SuperSkill = 0;
    int UltimateSkill = 0;
    int PassiveSkill = 0;
    QVLib::cBasicString Tag = "";
};

/// A battle unit made for the level, whose weapon and skills live only as long as it does.
class cBattleNonPlayer : public cBattleCharacter
{
public:
    cBattleNonPlayer(std::shared_ptr<cBattleCharacterSO> row, const cCreateBattleNonPlayerInfo& info);
    explicit cBattleNonPlayer(std::shared_ptr<cBattleCharacterSO> loadedRow);

    void Destroy(bool hasDied) override;

private:
    void ComputeAttributes(const cCreateBattleNonPlayerInfo& info);
    void GenerateActiveSkills(const cCreateBattleNonPlayerInfo& info);
    void GeneratePassiveSkill(int choice);
    void EquipSkillsOfRow();
};
