/*
 * Builds the description from which a character is created. One constructor takes the team's level
 * and leaves the points at 0; the other takes a given level and draws random points, but only once
 * the class's skills have been copied.
 */
#include "Classes/Data/CreateCharacterInfo.h"

#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Library/QVLib/Math.h"
#include "Library/QVLib/Random.h"

using QVLib::cBasicString;

namespace
{

constexpr int LargestOffset = 2;

}

cCreateCharacterInfo::cCreateCharacterInfo(unsigned classID, cBasicString name1, cBasicString name2, eRank rank,
                                           unsigned weaponID, cBasicString tag)
    : classID(classID), name1(std::move(name1)), name2(std::move(name2)), rank(rank), isUpgradable(true),
      level(QVLib::cSingleton<cGameInfoManager>::Instance()->GetTeamLevel()), weaponID(weaponID), tag(std::move(tag))
{
    CopyClassSkills();
}

cCreateCharacterInfo::cCreateCharacterInfo(unsigned classID, cBasicString name1, cBasicString name2, eRank rank,
                                           int level, unsigned weaponID, cBasicString tag)
    : classID(classID), name1(std::move(name1)), name2(std::move(name2)), rank(rank), isUpgradable(false), level(level),
      weaponID(weaponID), tag(std::move(tag))
{
    if (CopyClassSkills())
        DrawPoints();
}

bool cCreateCharacterInfo::CopyClassSkills()
{
    const auto classData = QVLib::cSingleton<cClassDataManager>::Instance()->FindClassData(classID);
    // An unknown class or an empty first name leaves the skill IDs at 0, and the second
    // constructor then draws no points either.
    if (!classData || name1.empty())
        return false;

    activeSkillDataIDs = {classData->GetStatus1ID(), classData->GetStatus2ID(), classData->GetSSkill1ID(),
                          classData->GetSSkill2ID(), classData->GetUSkill1ID(), classData->GetUSkill2ID()};
    passiveSkillDataIDs = {classData->GetPSkill1ID(), classData->GetPSkill2ID()};
    return true;
}

void cCreateCharacterInfo::DrawPoints()
{
    // The sum never strays further than the remaining draws can make up for, so it ends at 0.
    int bound = LargestOffset * static_cast<int>(points.size());
    int sum = 0;
    for (int& offset : points)
    {
        // With six points the bound runs 10, 8, 6, 4, 2, 0. If the first five offsets add up to 2,
        // the last draw is repeated until it gives -2.
        bound -= LargestOffset;
        do
        {
            offset = QVLib::RandomRange(-LargestOffset, LargestOffset);
        } while (QVLib::Abs(sum + offset) > bound);
        sum += offset;
    }
}
