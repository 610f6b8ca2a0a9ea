#pragma once

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Library/QVLib/Data/Record.h"

struct sBattleCharacterSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sBattleCharacterSOMapper();
};

/// The saved row of a battle unit: everything that a resumed battle needs to rebuild it.
class cBattleCharacterSO : public QVLib::QVData::cRecord<sBattleCharacterSOMapper>
{
public:
    using cRecord::cRecord;

    /// The column that holds the equipped skill of a type other than the weapon's normal skill.
    static const char* GetSkillColumn(eActiveSkillType type);

    QV_COLUMN(unsigned, BattleCharacterID);
    QV_COLUMN(unsigned, ClassID);
    QV_COLUMN(int, CharacterID);
    QV_COLUMN(QVLib::cBasicString, Name1);
    QV_COLUMN(QVLib::cBasicString, Name2);
    QV_COLUMN(int, Level);
    QV_COLUMN(int, MaxHP);
    QV_COLUMN(int, HP);
    QV_COLUMN(int, Sta);
    QV_READ_ONLY_COLUMN(int, MaxAP);
    QV_COLUMN(int, AP);
    QV_COLUMN(int, TimeTick);
    QV_COLUMN(int, PositionX);
    QV_COLUMN(int, PositionY);
    QV_COLUMN(ePartyType, Party);
    QV_COLUMN(unsigned, WeaponID);
    QV_COLUMN(unsigned, PassiveSkillID);
    QV_COLUMN(float, Poison);
    QV_COLUMN(float, Regen);
    QV_COLUMN(QVLib::cBasicString, Tag);
    QV_COLUMN(bool, IsAIOn);
    QV_COLUMN(int, AIOnTimer);
    QV_COLUMN(bool, AIMovable);
    QV_COLUMN(bool, AIActionable);
    QV_COLUMN(QVLib::cBasicString, AITargetArea);
    QV_COLUMN(eAIType, AIType);
    QV_COLUMN(int, TotalDamage);
    QV_COLUMN(eRank, Rank);
    QV_COLUMN(int, Order);
    QV_COLUMN(bool, IsFacingFlip);
};
