#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Library/QVLib/Data/Sqlite.h"
#include "Tests/Support/ScriptedGameTest.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using playtest::Driver;

namespace
{

constexpr char SAVE[] = "Data/data.dat";

/// Makes file permissions bind even when the tests run as root.
void DropCapabilities()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
}

class StartUp : public cScriptedGameTest
{
protected:
    std::string MakeSave()
    {
        RunGame([](Driver&) {});
        return _DataFolder.Read(SAVE);
    }

    void ExpectStopNaming(const std::string& what)
    {
        const std::string saveBefore = _DataFolder.Read(SAVE);
        Game().launch();
        Game().waitForText(what);
        Game().tapAt({568, 384});
        Game().wait(2);
        EXPECT_THAT(Game().takeProblems(), testing::Contains(testing::HasSubstr(what)));
        EXPECT_FALSE(screen::shows("cTitleScreen"));
        EXPECT_TRUE(Game().server().requestsTo("inviteCode.php").empty());
        EXPECT_TRUE(_DataFolder.Read(SAVE) == saveBefore);
    }

    void ExpectSaveRefused() { ExpectStopNaming(_DataFolder.PathOf(SAVE)); }
};

}

TEST_F(StartUp, CreatesTheHeroOnceAndSavesHim)
{
    RunGameAndKill([](Driver&) { EXPECT_NE(GameInfo().GetMainCharacterID(), 0u); });
    StartGame();
    const auto company = QVLib::cSingleton<cCharacterManager>::Instance()->FindAllCharacters();
    ASSERT_EQ(company.size(), 1u);
    const cCharacter& hero = *company.front();
    EXPECT_EQ(hero.GetCharacterID(), GameInfo().GetMainCharacterID());
    EXPECT_EQ(hero.GetRank(), eRank::SSR);
    EXPECT_TRUE(hero.GetIsFavorite());
    EXPECT_TRUE(hero.GetWeapon());
}

TEST_F(StartUp, StopsAtASaveWithADamagedPage)
{
    std::string save = MakeSave();
    save[save.size() / 2] ^= 1;
    _DataFolder.Write(SAVE, save);
    ExpectSaveRefused();
}

TEST_F(StartUp, StopsAtASaveThatHasLostItsTail)
{
    const std::string save = MakeSave();
    _DataFolder.Write(SAVE, save.substr(0, save.size() / 2));
    ExpectSaveRefused();
}

TEST_F(StartUp, StopsAtASaveUnderAnotherKey)
{
    using namespace QVLib::QVData;
    const Connection save = OpenDatabase(_DataFolder.Write(SAVE, ""));
    ASSERT_TRUE(sqlite3_key(save, "another pass phrase") && Execute(save, "CREATE TABLE precious(x)"));
    ExpectSaveRefused();
}

TEST_F(StartUp, StopsAtASaveThatCannotBeWritten)
{
    MakeSave();
    std::filesystem::permissions(_DataFolder.PathOf(SAVE), std::filesystem::perms::owner_read);
    DropCapabilities();
    ExpectSaveRefused();
}

TEST_F(StartUp, StopsAtASaveWhoseFolderTakesNoJournal)
{
    using std::filesystem::perms;
    MakeSave();
    std::filesystem::permissions(_DataFolder.PathOf("Data"), perms::owner_read | perms::owner_exec);
    DropCapabilities();
    ExpectStopNaming(_DataFolder.PathOf("Data"));
    std::filesystem::permissions(_DataFolder.PathOf("Data"), perms::owner_all);
}

TEST_F(StartUp, StopsWithoutAFolderForTheSave)
{
    _DataFolder.Write("Data", "a file in the folder's place");
    ExpectStopNaming("folder for the saved game");
}

TEST_F(StartUp, NeedsNoServer)
{
    const auto reachMainMenu = [](Driver& game) {
        game.tap("OnClicked");
        game.waitUntil([] { return GameSystem().GetMainMenuSystem() != nullptr; }, "the main menu");
    };
    _Options.waitsForReplies = false;
    _Options.serverPages["inviteCode.php"] = shell::always({.body = "", .isSilent = true});
    RunGame(reachMainMenu);

    _Options.waitsForReplies = true;
    Game().server().stop();
    reachMainMenu(StartGame());
    Game().waitUntil([] { return !screen::shows("cBlockingLayer") || screen::shows("cDialogBox"); }, "no blocker");
}

TEST_F(StartUp, ResumesAStartedLevelWithoutAskingTheFlowScript)
{
    RunGame([](Driver&) {
        QVLib::cSingleton<cLevelManager>::Instance()->FindLevel(1)->SetIsStarted(true);
        GameSystem().Save();
    });
    SetFlowScript("flow:OnGameLoaded(function() asked = true end)");
    Game().launch();
    Game().waitUntil([] { return GameSystem().GetBattleSystem() != nullptr; }, "the battle");
    EXPECT_EQ(Lua("return flow:GetBattleLevel()"), "1");
    EXPECT_EQ(Lua("return asked"), "nil");
}
