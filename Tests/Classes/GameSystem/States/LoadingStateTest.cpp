#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Node.h"
#include "Generated/Settings.h"
#include "Library/QVLib/Data/Sqlite.h"
#include "Tests/Support/MarketTest.h"
#include "Tests/Support/Program.h"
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

namespace fs = std::filesystem;

/// A copy of the installed game, whose resources link to the built ones but for one file, which is missing or damaged.
class cDamagedInstallation
{
public:
    cDamagedInstallation()
    {
        const fs::path built = fs::path(BuiltProgram("playtest")).parent_path();
        fs::create_directories(_Folder.GetPath() / "bin");
        fs::copy_file(built / "playtest", _Folder.GetPath() / "bin/playtest");
        for (const char* file : {"libtarvo.so", "tarvo.jar"})
            fs::create_symlink(built / file, _Folder.GetPath() / "bin" / file);
        _Shipped = built.parent_path() / "resources";
    }

    /// Bytes of none make the file missing.
    void Damage(const fs::path& file, const std::optional<std::string>& bytes)
    {
        const fs::path resources = _Folder.GetPath() / "resources";
        fs::remove_all(resources);
        // Each folder on the way to the file is made, and the rest is linked, so that nothing shipped is written.
        fs::path folder;
        for (const fs::path& step : file)
        {
            fs::create_directories(resources / folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(_Shipped / folder))
            {
                if (entry.path().filename() != step)
                    fs::create_symlink(entry.path(), resources / folder / entry.path().filename());
            }
            folder /= step;
        }
        if (bytes)
            _Folder.Write((fs::path("resources") / file).string(), *bytes);
    }

    /// Plays a few seconds from the start on the save in the folder, drawing from the first frame as a window does.
    sProgramResult Run(const fs::path& dataFolder) const
    {
        const std::string script =
            _Folder.Write("wait.txt", "picture " + (_Folder.GetPath() / "first.png").string() + "\nframes 300\n");
        return RunProgram({(_Folder.GetPath() / "bin/playtest").string(), "script", script, "--data", dataFolder});
    }

private:
    cTemporaryFolder _Folder;
    fs::path _Shipped;
};

}

TEST_F(StartUp, StopsAtAFileThatTheInstallationHasLostOrDamagedAndLeavesTheSave)
{
    struct sCase
    {
        const char* File;
        /// None for a file that is missing, from the installation and from the data folder that it was installed in.
        std::optional<std::string> Bytes;
    };
    const sCase cases[] = {
        {"Data/zem.dat", std::nullopt},
        {"Data/zem.dat", ""},
        {"Language/language.dat", "SQLite format 3"},
        {"Language/text_en.dat", std::nullopt},
        {"Script/main.zem", std::nullopt},
        {"Script/base.zem", "not enciphered"},
        {"Shader/Character.fsh", "not a shader"},
        {"Shader/Character.vsh", std::nullopt},
        {"Fonts/Lato-Bold.ttf", "not a font"},
        {"Fonts/Lato-Bold.ttf", std::nullopt},
        {"UI/CCB/MainMenu.ccbi", std::nullopt},
        {"UI/CCB/MainMenu.ccbi", "<not a layout"},
        {"Data/data.info", "not the tables of a save"},
        {"Data/data.info", std::nullopt},
    };
    MakeSave();
    cDamagedInstallation installation;
    for (const auto& [file, bytes] : cases)
    {
        SCOPED_TRACE(file);
        installation.Damage(file, bytes);
        if (!bytes)
            fs::remove(_DataFolder.PathOf(file));
        const std::string saveBefore = _DataFolder.Read(SAVE);
        const sProgramResult result = installation.Run(_DataFolder.GetPath());
        EXPECT_NE(result.ExitCode, 0);
        // Named as installed, which installing again restores, and not by its copy in the data folder.
        EXPECT_THAT(result.Output,
                    testing::HasSubstr(" without " + std::string(file) + ", which is missing or damaged"));
        EXPECT_THAT(result.Output, testing::Not(testing::HasSubstr("saved game")));
        EXPECT_TRUE(_DataFolder.Read(SAVE) == saveBefore);
    }
}

TEST_F(StartUp, ANewPlayerIsToldOfTheDamagedInstallationAndOfNoSave)
{
    cDamagedInstallation installation;
    installation.Damage("Data/data.info", "not the tables of a save");
    const sProgramResult result = installation.Run(_DataFolder.GetPath());
    EXPECT_NE(result.ExitCode, 0);
    EXPECT_THAT(result.Output, testing::HasSubstr("cannot start without Data/data.info, which is missing or damaged"));
    EXPECT_THAT(result.Output, testing::Not(testing::HasSubstr("saved game")));
    EXPECT_FALSE(_DataFolder.Has(SAVE));
}

TEST_F(StartUp, UncoversTheLoadingPictureInSixteenEqualSteps)
{
    Game().launch();
    Game().waitFor("cLoadingUI");
    const engine::Node* mask = screen::find("_LoadingMask");
    ASSERT_TRUE(mask);
    for (int done = 0; done <= 16; ++done)
    {
        EXPECT_FLOAT_EQ(mask->scaleY(), 1 - done / 16.f) << done << " steps done";
        Game().step();
    }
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

TEST_F(StartUp, StopsAtASaveThatHasLostATable)
{
    using namespace QVLib::QVData;
    MakeSave();
    const Connection save = OpenDatabase(_DataFolder.PathOf(SAVE));
    ASSERT_TRUE(sqlite3_key(save, Settings::DatabasePassPhrase) && Execute(save, "DROP TABLE weapon"));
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
    ExpectStopNaming("The folder of the saved game cannot be written to:\n" + _DataFolder.PathOf("Data"));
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

using DamagedTavern = cMarketTest;

TEST_F(DamagedTavern, NamesItsScriptAndStaysShutAndTheSaveIsLeftAsItWas)
{
    constexpr char TAVERN_SCRIPT[] = "Script/tavern.zem";
    _Overlay.Write(TAVERN_SCRIPT, "not enciphered");
    auto& game = StartGame();
    EnterMainMenu(game, {1000, 10}, 1);
    QVLib::cSingleton<cGameSystem>::Instance()->Save();
    const std::string save = _DataFolder.Read(SAVE);

    game.tap("OnTavernButtonClicked");
    game.waitForText(std::string(TAVERN_SCRIPT) + ", which is missing or damaged");
    game.wait(1);
    EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr(TAVERN_SCRIPT)));
    EXPECT_FALSE(screen::shows("cTavernUI"));
    EXPECT_TRUE(_DataFolder.Read(SAVE) == save);
}

using DamagedScreen = cMarketTest;

TEST_F(DamagedScreen, BetweenBattlesIsNamedWhereItOpensAndTheSaveIsLeftAsItWas)
{
    struct sCase
    {
        const char* File;
        /// Makes the damaged bytes from the shipped ones.
        std::function<std::string(const std::string&)> Damage;
        const char* Button;
        const char* WhatStops;
        const char* Screen;
    };
    const sCase cases[] = {
        {"UI/CCB/TavernUI.ccbi", [](const std::string&) { return "\x89 not a layout \xff"; }, "OnTavernButtonClicked",
         "The tavern cannot open", "cTavernUI"},
        {"UI/CCB/BarrackCharacterListUI.ccbi",
         [](const std::string& whole) { return whole.substr(0, whole.size() / 2); },
         "OnBarrackCharacterListButtonClicked", "The company cannot open", "cBarrackCharacterListUI"},
        {"UI/CCB/MysteryUI.ccbi", [](const std::string&) { return ""; }, "OnMysteryButtonClicked",
         "The shrine cannot open", "cMysteryUI"},
    };
    auto& game = StartGame();
    EnterMainMenu(game, {1000, 10}, 1);
    QVLib::cSingleton<cGameSystem>::Instance()->Save();
    const std::string save = _DataFolder.Read(SAVE);

    for (const auto& [file, damage, button, whatStops, screen] : cases)
    {
        SCOPED_TRACE(file);
        _Overlay.Write(file, damage(engine::files::read(file).value()));
        game.tap(button);
        game.waitForText(std::string(whatStops) + " without " + file + ", which is missing or damaged");
        EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr(file)));
        game.tap("MessageBox > OK");
        EXPECT_FALSE(screen::shows(screen));
        std::filesystem::remove(_Overlay.PathOf(file));
    }
    EXPECT_TRUE(_DataFolder.Read(SAVE) == save);
}
