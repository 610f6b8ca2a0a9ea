/*
 * Sets the data singletons up and drops them around each test, so that tests in one process share
 * no records in memory. SetUp switches deciphering on, copies the content into the test's folder
 * and loads the managers. A restart drops the singletons and loads from the same files, so only
 * what was saved comes back. Edits to a database run between those two halves. The helpers that
 * add characters and weapons go through the managers and need the data open.
 */
#include "Tests/Support/GameDataTest.h"

#include "Classes/Data/BattleCheckerInfoManager.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/FlowManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/LoginRewardDataManager.h"
#include "Classes/Data/SkillEffectDataManager.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/StatusManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Engine/Core/Files.h"
#include "Generated/Settings.h"
#include "Library/QVLib/ByteArray.h"
#include "Shell/Host/Installation.h"

namespace
{

constexpr unsigned MainClassID = 11;
constexpr unsigned FirstSwordID = 1010;

// The key is assigned with decryption off, because it is what deciphering itself works with. The
// settings belong to the class and not to an object, so a restart need not repeat them.
void SwitchDecipheringOn()
{
    QVLib::cByteArray key;
    key.AssignData(Settings::ContentKey, Settings::ContentKeyLength, /*decrypt=*/false);
    QVLib::cByteArray::SetAutoCrypto(QVLib::eByteArrayCrypto::AES);
    QVLib::cByteArray::SetAutoKey(key);
}

// The fold over the comma runs from left to right, so the singletons are dropped in the order in
// which they are named.
template <class... Singletons>
void Forget()
{
    (QVLib::cSingleton<Singletons>::Instance().reset(), ...);
}

unsigned AddOwnedWeapon(unsigned weaponDataID)
{
    const auto weapon = The<cWeaponManager>().AddWeapon({weaponDataID, eWeaponType::Fine, ePartyType::Player, true});
    // A weapon that could not be added gives ID 0, which stands for no weapon.
    return weapon ? weapon->GetWeaponID() : 0;
}

}

void cGameDataTest::SetUp()
{
    SwitchDecipheringOn();
    InstallContent();
    OpenData();
}

void cGameDataTest::TearDown()
{
    CloseData();
}

void cGameDataTest::InstallContent()
{
    for (const char* folder : {"Data", "Language"})
    {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(shell::resourceFolder() / folder, _DataFolder.GetPath() / folder,
                              recursive | overwrite_existing);
    }
}

void cGameDataTest::OpenData()
{
    // A failed assertion leaves this function at once, so no manager loads from tables that did
    // not open.
    ASSERT_TRUE(The<cLanguageManager>().SetUp(_DataFolder.PathOf("Language")));
    ASSERT_TRUE(The<cData>().SetUp(_DataFolder.PathOf("Data"), "zem", Settings::DatabasePassPhrase));
    ASSERT_TRUE(The<cData>().AttachDataModel("data", ""));

    The<cFlowManager>().Load();
    The<cLevelManager>().Load();
    The<cStatisticManager>().Load();
    The<cClassDataManager>().Load();
    The<cSkillManager>().Load();
    The<cWeaponManager>().Load();
    The<cCharacterManager>().Load();
    The<cLoginRewardDataManager>().SetUp();
}

void cGameDataTest::CloseData()
{
    // The managers go in the reverse of their loading order, with the data and the texts last.
    // Four that OpenData does not name are dropped as well, since they would otherwise carry old
    // records into the next start. A new manager must be added here too.
    Forget<cStatusManager, cBattleCheckerInfoManager, cLoginRewardDataManager, cCharacterManager, cWeaponManager,
           cSkillManager, cSkillEffectDataManager, cClassDataManager, cStatisticManager, cLevelManager, cFlowManager,
           cGameInfoManager, cData, cLanguageManager>();
    // The search paths are global to the process and would outlast the test's folder.
    engine::files::setSearchPaths({});
}

void cGameDataTest::Restart()
{
    CloseData();
    OpenData();
}

void cGameDataTest::SaveAndRestart()
{
    // An expectation and not an assertion: a failed save is reported, and the restart still takes
    // place.
    EXPECT_TRUE(The<cData>().SaveEverything());
    Restart();
}

void cGameDataTest::EditGameData(const char* sql)
{
    EditDatabase("Data/zem.dat", sql);
}

void cGameDataTest::EditSave(const char* sql)
{
    EditDatabase("Data/data.dat", sql);
}

void cGameDataTest::EditDatabase(const char* file, const char* sql)
{
    // The singletons are dropped first, so that none keeps records from before the edit. Changes
    // not yet saved are lost, as in a restart.
    CloseData();
    EditDatabaseFile(_DataFolder.PathOf(file), sql);
    OpenData();
}

void EditDatabaseFile(const std::filesystem::path& file, const char* sql)
{
    using namespace QVLib::QVData;

    const Connection connection = OpenDatabase(file.string());
    // The key has to be given before the first statement, or SQLite cannot read the enciphered
    // pages.
    ASSERT_TRUE(sqlite3_key(connection, Settings::DatabasePassPhrase));
    ASSERT_TRUE(Execute(connection, sql)) << GetLastError(connection);
}

std::shared_ptr<cGameInfo> cGameDataTest::GameInfo()
{
    return The<cGameInfoManager>().GetGameInfo();
}

std::shared_ptr<cCharacter> cGameDataTest::AddMainCharacter()
{
    const auto character =
        The<cCharacterManager>().AddCharacter({MainClassID, The<cLanguageManager>().GetMainCharacterNameKey(), "",
                                               eRank::SSR, AddOwnedWeapon(FirstSwordID), MAIN_CHARACTER_TAG});
    // The game info refers to the main character by ID, which is known only once the character has
    // been added.
    GameInfo()->SetMainCharacterID(character->GetCharacterID());
    return character;
}

std::shared_ptr<cCharacter> cGameDataTest::AddRecruit(unsigned classID, eRank rank, unsigned weaponDataID)
{
    return The<cCharacterManager>().AddCharacter({classID, "CHARACTER_NAME_1_1", "CHARACTER_NAME_2_1", rank,
                                                  GameInfo()->GetTeamLevel(), AddOwnedWeapon(weaponDataID), ""});
}
