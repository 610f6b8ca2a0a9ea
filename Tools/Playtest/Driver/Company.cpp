/*
 * Fills the managers of a loaded game with sample records. fill() sets the team's level and
 * purses, then recruits companions with their weapons, and enterMenus() saves the result and moves
 * on to the main menu. The enlist() functions make battle units from a character or from a bare
 * class, and teach() adds a skill to one. The records go into shared singletons, so they stay
 * there for whatever runs next in the process.
 */
#include "Tools/Playtest/Driver/Company.h"

#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleNonPlayer.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/Misc/CharacterList/CharacterCompartor.h"
#include "Tools/Playtest/Driver/Driver.h"

using QVLib::cSingleton;

namespace playtest::company
{

namespace
{

// fill() walks these three lists with one index. Their lengths of 6, 7 and 4 differ, so the
// combinations shift: index 0 is class 21 with SSR and God, and index 6 is class 21 again with A
// and Fine.
constexpr std::array recruitableClasses{21u, 31u, 51u, 61u, 71u, 81u};
constexpr std::array ranks{eRank::SSR, eRank::A, eRank::R, eRank::B, eRank::SR, eRank::C, eRank::A};
constexpr std::array grades{eWeaponType::God, eWeaponType::Rare, eWeaponType::Fine, eWeaponType::Common};
constexpr std::size_t companionCount = 12;
constexpr int coins = 48'250;
constexpr int gems = 640;

/// A weapon's ID is its level in thousands, plus the tens of the classes that carry it.
unsigned addWeapon(unsigned classID, eWeaponType grade, ePartyType party, bool isOwned)
{
    // For class 21 at team level 7 this is 7000 + 20 = 7020, and 7021 for the God grade.
    const unsigned dataID = teamLevel * 1000 + classID / 10 * 10 + (grade == eWeaponType::God ? 1 : 0);
    return cSingleton<cWeaponManager>::Instance()->AddWeapon({dataID, grade, party, isOwned})->GetWeaponID();
}

}

std::shared_ptr<cCharacter> recruit(unsigned classID, eRank rank, eWeaponType grade)
{
    QVLib::cBasicString name1;
    QVLib::cBasicString name2;
    cLanguageManager::Instance()->GenerateCharacterName(name1, name2);
    // The character takes the team's present level, while its weapon follows the constant
    // teamLevel. The two agree once fill() has set the level.
    const int level = cSingleton<cGameInfoManager>::Instance()->GetTeamLevel();
    const unsigned weaponID = addWeapon(classID, grade, ePartyType::Player, /*isOwned=*/true);
    return cSingleton<cCharacterManager>::Instance()->AddCharacter({classID, name1, name2, rank, level, weaponID, ""});
}

std::vector<std::shared_ptr<cCharacter>> fill()
{
    const auto gameInfo = cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
    // Has to come before the companions, because recruit() reads the team's level.
    gameInfo->SetTeamLevel(teamLevel);
    gameInfo->ModifyCoin(coins);
    gameInfo->ModifyMoney(gems);

    for (std::size_t index = 0; index < companionCount; ++index)
    {
        const unsigned classID = recruitableClasses[index % recruitableClasses.size()];
        const auto companion = recruit(classID, ranks[index % ranks.size()], grades[index % grades.size()]);
        companion->SetIsFavorite(index == 4);
        companion->SetIsDead(index == 1);
        // A spare of the next grade, which nobody carries as its ID is dropped. Index 3 carries
        // Common, and its spare wraps round to God.
        addWeapon(classID, grades[(index + 1) % grades.size()], ePartyType::Player, /*isOwned=*/true);
    }
    return cSingleton<cCharacterManager>::Instance()->FindAllCharacters(CharacterCompartor<cCharacter>);
}

cMainMenuSystem& enterMenus(Driver& driver)
{
    fill();
    cData::Instance()->SaveEverything();
    const auto game = QVLib::cSingleton<cGameSystem>::Instance();
    game->GoMainState();
    // The change of state needs some ticks, so the menu system is fetched and dereferenced only
    // after a second of game time.
    driver.wait(1);
    return *game->GetMainMenuSystem();
}

std::shared_ptr<cBattleCharacter> enlist(const std::shared_ptr<cCharacter>& character)
{
    return cSingleton<cBattleCharacterManager>::Instance()->AddBattlePlayer(character);
}

std::shared_ptr<cBattleCharacter> enlist(unsigned classID, ePartyType party)
{
    cCreateBattleNonPlayerInfo info{.ClassID = classID, .Party = party, .Rank = eRank::A, .Level = teamLevel};
    cLanguageManager::Instance()->GenerateCharacterName(info.Name1, info.Name2);
    // Not marked as owned, unlike the weapons that recruit() and fill() hand out.
    info.WeaponID = addWeapon(classID, eWeaponType::Fine, party, /*isOwned=*/false);
    info.StatusSkill = info.SuperSkill = info.UltimateSkill = info.PassiveSkill = 1;
    return cSingleton<cBattleCharacterManager>::Instance()->AddBattleNonPlayer(info);
}

void teach(cBattleCharacter& unit, unsigned skillDataID)
{
    const auto skill = cSingleton<cSkillManager>::Instance()->GenerateActiveSkill(skillDataID, unit.GetParty());
    skill->LevelUp(/*levelCap=*/1);
    // The skill's own data names the slot, so a caller needs to know nothing but the ID.
    unit.SetActiveSkill(skill->GetActiveSkillData()->GetSkillType(), skill);
}

bool saveWhatWaits()
{
    const auto& battle = QVLib::cSingleton<cGameSystem>::Instance()->GetBattleSystem();
    // With no battle, or one that is not under way, the whole save is written instead.
    return battle && battle->IsUnderWay() ? battle->SaveTurn() : cData::Instance()->SaveEverything();
}

}
