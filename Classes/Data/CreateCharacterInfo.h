#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/String.h"

#include <array>

/// Describes a character to create; its skills are those of its class.
class cCreateCharacterInfo
{
public:
    /// An upgradable character at the team's level.
    cCreateCharacterInfo(unsigned classID, QVLib::cBasicString name1, QVLib::cBasicString name2, eRank rank,
                         unsigned weaponID, QVLib::cBasicString tag);
    /// A fixed character, whose attributes vary a little at random.
    cCreateCharacterInfo(unsigned classID, QVLib::cBasicString name1, QVLib::cBasicString name2, eRank rank, int level,
                         unsigned weaponID, QVLib::cBasicString tag);

    /// The order of `points`.
    static constexpr std::array Attributes = {eAttrType::Sta, eAttrType::Str, eAttrType::Def,
                                              eAttrType::Tec, eAttrType::Mag, eAttrType::Men};

    unsigned classID;
    QVLib::cBasicString name1;
    QVLib::cBasicString name2;
    eRank rank;
    bool isUpgradable;
    int level;
    std::array<int, Attributes.size()> points{};
    unsigned weaponID;
    /// Two status, two super and two ultimate skills; 0 is none.
    std::array<unsigned, 6> activeSkillDataIDs{};
    std::array<unsigned, 2> passiveSkillDataIDs{};
    QVLib::cBasicString tag;

private:
    bool CopyClassSkills();
    void DrawPoints();
};
