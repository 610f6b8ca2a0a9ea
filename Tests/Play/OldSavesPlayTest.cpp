#include "Classes/BattleSystem/BattleScript/BattleScriptLauncher.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Generated/Settings.h"
#include "Library/QVLib/Data/Sqlite.h"
#include "Tests/Support/BattleTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

using playtest::Driver;

/// Saves that earlier builds wrote, which this one must take up whole; OldSaves/README.md tells how they were made.
const std::filesystem::path OLD_SAVES = TARVO_OLD_SAVES;

/// What a save holds, by class: the units of its battle under way (none between battles) and its company, with the
/// cultists that have fallen in its life. An edit may first change it as a later build would have.
struct sOldSave
{
    const char* file;
    std::vector<unsigned> units;
    std::vector<unsigned> company;
    int fallenCultists = 0;
    const char* edit = nullptr;
};

constexpr unsigned CULTIST = 34;

/// The company of the battle saves up to the last level's. The cultists were class 32 when the saves were written.
const std::vector<unsigned> COMPANY = {11, 21, 21, 31, 51, 61, 71};
const std::vector<unsigned> LEVEL_8_UNITS = {11, 12, 21, 21, 22, 22, 31, 31, 34, 52, 52, 62, 71, 71, 72, 107};
const std::vector<unsigned> LEVEL_8_COMPANY = {11, 21, 21, 21, 31, 31, 51, 61, 71, 71};

const sOldSave OLD_SAVE_CASES[] = {
    {"level1.dat", {11, 21, 22, 31, 51, 61, 71, 72, 102, 103, 109}, COMPANY},
    {"level1-cook.dat", {11, 21, 31, 51, 61, 71, 103, 104, 109}, COMPANY},
    {"level2.dat", {11, 22, 22, 31, 51, 61, 71, 72, 82, 105, 106, 109}, COMPANY},
    {"level3.dat", {11, 22, 22, 31, 51, 61, 71, 72, 82, 107, 108}, COMPANY},
    {"level4.dat", {11, 21, 22, 31, 34, 34, 51, 52, 61, 62, 62, 71, 82, 110}, COMPANY},
    {"level5.dat", {11, 21, 22, 31, 51, 61, 62, 71, 72, 82, 112}, COMPANY, 2},
    {"level6.dat", {11, 21, 21, 22, 22, 31, 34, 51, 61, 62, 71, 72, 72, 82, 114}, COMPANY, 2},
    {"level7.dat", {11, 21, 21, 22, 31, 51, 52, 61, 71, 72, 72, 109, 116}, COMPANY, 3},
    {"level8.dat", LEVEL_8_UNITS, LEVEL_8_COMPANY, 4},
    {"company.dat", {}, {11, 21, 21, 31, 51, 61, 71, 71, 71, 81}, 4},
    // A build that no longer knew class 32 counted the cultists that fell under it apart.
    {"level8.dat", LEVEL_8_UNITS, LEVEL_8_COMPANY, 4 + 3,
     "INSERT INTO statistic (Ready, Key, Value, IsPersistent) VALUES (1, 'LIFE_DIE_COUNT_B_CLASS_34', 3, 1)"},
};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

template <class Records>
std::vector<unsigned> ClassesOf(const Records& records)
{
    std::vector<unsigned> classes;
    for (const auto& record : records)
        classes.push_back(record->GetClassData() ? record->GetClassData()->GetClassID() : 0);
    std::ranges::sort(classes);
    return classes;
}

class OldSave : public cBattleTest
{
protected:
    /// Starts the game on the save as a player who has installed this build over the old one would.
    void Resume(const sOldSave& save, const Play& then)
    {
        std::filesystem::remove_all(_DataFolder.GetPath());
        PutSave(save.file);
        if (save.edit)
            EditSave(save.edit);
        RunGame(then);
    }

    void PutSave(const char* file)
    {
        const std::string bytes = ReadFile(OLD_SAVES / file);
        ASSERT_FALSE(bytes.empty()) << file;
        _DataFolder.Write(SAVE, bytes);
    }

    void EditSave(const char* edit)
    {
        const QVLib::QVData::Connection save = QVLib::QVData::OpenDatabase(_DataFolder.PathOf(SAVE));
        ASSERT_TRUE(QVLib::QVData::sqlite3_key(save, Settings::DatabasePassPhrase));
        ASSERT_TRUE(QVLib::QVData::Execute(save, edit));
    }

    static constexpr char SAVE[] = "Data/data.dat";
};

}

TEST_F(OldSave, ResumesEachBattleWithEveryUnitAndEveryCharacter)
{
    for (const sOldSave& save : OLD_SAVE_CASES)
    {
        SCOPED_TRACE(save.file);
        Resume(save, [&](Driver& game) {
            const auto company = QVLib::cSingleton<cCharacterManager>::Instance()->FindAllCharacters();
            EXPECT_EQ(ClassesOf(company), save.company);
            for (const auto& character : company)
                EXPECT_TRUE(character->GetWeapon()) << character->GetCharacterID();
            EXPECT_EQ(Statistics().GetClassLifeDieCount(CULTIST, ePartyType::Enemy), save.fallenCultists);
            if (save.units.empty())
            {
                EXPECT_EQ(QVLib::cSingleton<cLevelManager>::Instance()->FindStartedLevel(), nullptr);
                return;
            }
            AwaitResumeOffer();
            EXPECT_EQ(ClassesOf(BattleCharacters().FindAllBattleCharacter()), save.units);
            game.tap("cDialogBox > OK");
            PlayUntilPlayerTurn();
        });
    }
}

namespace
{

/// An edit of an old save that makes it name a record of the game data that this build does not know.
struct sUnknownRecord
{
    const char* edit;
    const char* named;
};

class OldSaveNamingAnUnknownRecord : public OldSave, public testing::WithParamInterface<sUnknownRecord>
{
};

}

TEST_P(OldSaveNamingAnUnknownRecord, StopsTheStartNamingItAndIsLeftAsItWas)
{
    PutSave("level4.dat");
    EditSave(GetParam().edit);
    const std::string before = _DataFolder.Read(SAVE);

    Game().launch();
    const std::string stop = std::string("The saved game names ") + GetParam().named + ", which this build";
    Game().waitForText(stop);
    Game().tapAt({568, 384});
    Game().wait(2);
    EXPECT_THAT(Game().takeProblems(),
                testing::Contains(testing::AllOf(testing::HasSubstr(stop), testing::HasSubstr("left as it was"),
                                                 testing::HasSubstr(_DataFolder.PathOf(SAVE)))));
    EXPECT_FALSE(screen::shows("cTitleScreen"));
    EXPECT_FALSE(cBattleScriptLauncher::GetLiveBattle());
    // The cultists' move to their new class is taken back with the rest.
    EXPECT_TRUE(_DataFolder.Read(SAVE) == before);
}

INSTANTIATE_TEST_SUITE_P(
    , OldSaveNamingAnUnknownRecord,
    testing::Values(
        sUnknownRecord{"UPDATE battle_character SET ClassID = 36 WHERE ClassID = 82", "class 36"},
        sUnknownRecord{"UPDATE character SET ClassID = 41 WHERE ClassID = 31", "class 41"},
        sUnknownRecord{"UPDATE weapon SET WeaponDataID = 4099 WHERE UID = (SELECT MAX(UID) FROM weapon)",
                       "weapon 4099"},
        sUnknownRecord{
            "UPDATE active_skill SET ActiveSkillDataID = 9901 WHERE UID = (SELECT MIN(UID) FROM active_skill)",
            "skill 9901"},
        sUnknownRecord{"UPDATE passive_skill SET PassiveSkillDataID = 9902 WHERE UID = (SELECT MIN(UID) FROM "
                       "passive_skill)",
                       "passive skill 9902"},
        sUnknownRecord{"UPDATE level SET LevelID = 40 WHERE LevelID = 8", "level 40"}));
