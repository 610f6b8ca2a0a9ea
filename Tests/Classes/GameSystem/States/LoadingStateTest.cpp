#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Node.h"
#include "Generated/Settings.h"
#include "Library/QVLib/Data/Sqlite.h"
#include "Tests/Support/DamagedInstallation.h"
#include "Tests/Support/MarketTest.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/ScriptedGameTest.h"

#include <dlfcn.h>
#include <fstream>
#include <linux/capability.h>
#include <mutex>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using playtest::Driver;

namespace
{

/// The salt of each key that has been derived from a pass phrase in this process, and the thread that derived it.
struct sDerivation
{
    std::string Salt;
    std::thread::id Thread;
};
std::mutex DerivationsMutex;
std::vector<sDerivation> Derivations;

}

/// Takes the place of the cipher library's derivation of keys, to count them; the derivation of a file's key from its
/// salt runs again for every open that passes a pass phrase.
extern "C" int PKCS5_PBKDF2_HMAC_SHA1(const char* passPhrase, int passPhraseLength, const unsigned char* salt,
                                      int saltLength, int iterations, int keyLength, unsigned char* key)
{
    using Derive = int (*)(const char*, int, const unsigned char*, int, int, int, unsigned char*);
    static const auto derive = reinterpret_cast<Derive>(dlvsym(RTLD_NEXT, "PKCS5_PBKDF2_HMAC_SHA1", "OPENSSL_3.0.0"));
    // The key of a page's checksum comes from the file's key by a couple of rounds, which cost nothing.
    constexpr int FEWEST_ROUNDS_OF_A_PASS_PHRASE = 1000;
    if (iterations >= FEWEST_ROUNDS_OF_A_PASS_PHRASE)
    {
        const std::scoped_lock lock(DerivationsMutex);
        Derivations.push_back(
            {std::string(reinterpret_cast<const char*>(salt), saltLength), std::this_thread::get_id()});
    }
    return derive(passPhrase, passPhraseLength, salt, saltLength, iterations, keyLength, key);
}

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
    StartUp() { _Options.serverRequests = shell::LocalServer::Requests::Kept; }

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
        EXPECT_FALSE(Game().hasEnded());
        Game().tapAt({568, 384});
        Game().wait(2);
        EXPECT_TRUE(Game().hasEnded());
        EXPECT_THAT(Game().takeProblems(), testing::Contains(testing::HasSubstr(what)));
        EXPECT_FALSE(screen::shows("cTitleScreen"));
        EXPECT_TRUE(Game().server().requestsTo("inviteCode.php").empty());
        EXPECT_TRUE(_DataFolder.Read(SAVE) == saveBefore);
    }

    void ExpectSaveRefused() { ExpectStopNaming(_DataFolder.PathOf(SAVE)); }

    /// Edits the save by hand, as a player with the pass phrase could.
    void EditSave(const std::function<void(const QVLib::QVData::Connection&)>& edit)
    {
        const QVLib::QVData::Connection save = QVLib::QVData::OpenDatabase(_DataFolder.PathOf(SAVE));
        ASSERT_TRUE(QVLib::QVData::sqlite3_key(save, Settings::DatabasePassPhrase));
        edit(save);
    }

    /// The game's own tables, without the one that counts their upgrades.
    static std::vector<std::string> TablesOf(const QVLib::QVData::Connection& save)
    {
        std::vector<std::string> tables;
        QVLib::QVData::Select(save,
                              "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN ('meta', "
                              "'sqlite_sequence')",
                              [&](int, char** values, char**) {
                                  tables.emplace_back(values[0]);
                                  return true;
                              });
        return tables;
    }
};

namespace fs = std::filesystem;

}

TEST_F(StartUp, StopsAtAFileThatTheInstallationHasLostOrDamagedAndLeavesTheSave)
{
    struct sCase
    {
        const char* File;
        /// None for a file that is missing, from the installation and from the data folder that it was installed in.
        std::optional<std::string> Bytes;
    };
    cDamagedInstallation installation;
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
        // The faces of headings and figures, which would otherwise be set in the default one.
        {"Fonts/Vollkorn-Bold.ttf", ""},
        {"Fonts/Lato-Black.ttf", "\x00\x01\x00\x00 garbled"},
        // Faces that only the code chooses: the order numbers on the battle's icons, and the letters of other scripts.
        {"Fonts/Lato-BoldItalic.ttf", Garbled(installation.Shipped("Fonts/Lato-BoldItalic.ttf"))},
        {"Fonts/wqy-microhei.ttc", ""},
        // Pictures of the title and the main menu, by the size in use, which would otherwise leave the window black.
        {"HD/UI/Menu/home_sky.png", Garbled(installation.Shipped("HD/UI/Menu/home_sky.png"))},
        {"HD/UI/Theme/button_primary.png", std::nullopt},
        {"HD/UI/Opening/logo.png", std::nullopt},
        {"UI/CCB/MainMenu.ccbi", std::nullopt},
        {"UI/CCB/MainMenu.ccbi", "<not a layout"},
        // Read with every layout, the splash's first of all.
        {"UI/CCB/Theme.ccbi", "<not a layout"},
        {"Data/data.info", "not the tables of a save"},
        {"Data/data.info", std::nullopt},
    };
    MakeSave();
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
    // A database whose salt is whole takes the derivation of its key to be found damaged, which the splash hides.
    std::string texts = installation.Shipped("Language/text_en.dat");
    texts[texts.size() / 2] ^= 1;
    for (const auto& [file, bytes] : {std::pair<std::string, std::string>{"Data/data.info", "not the tables of a save"},
                                      {"Language/text_en.dat", texts}})
    {
        SCOPED_TRACE(file);
        const cTemporaryFolder dataFolder;
        installation.Damage(file, bytes);
        const sProgramResult result = installation.Run(dataFolder.GetPath());
        EXPECT_NE(result.ExitCode, 0);
        EXPECT_THAT(result.Output,
                    testing::HasSubstr("cannot start without " + file + ", which is missing or damaged"));
        EXPECT_THAT(result.Output, testing::Not(testing::HasSubstr("saved game")));
        EXPECT_FALSE(dataFolder.Has(SAVE));
    }
}

TEST_F(StartUp, KeysEachDatabaseOnceForItsCheckAndItsUseAndDerivesNoKeyOnTheThreadThatDraws)
{
    // The databases keep the salt of their keys in their first bytes, and a copy keeps the salt of its original.
    constexpr std::size_t SALT_SIZE = 16;
    MakeSave();
    Derivations.clear();
    StartGame();
    const std::scoped_lock lock(DerivationsMutex);
    for (const char* database : {"Data/zem.dat", "Language/language.dat", "Language/text_en.dat", SAVE})
    {
        const std::string salt = _DataFolder.Read(database).substr(0, SALT_SIZE);
        EXPECT_EQ(std::ranges::count(Derivations, salt, &sDerivation::Salt), 1) << database;
    }
    EXPECT_EQ(Derivations.size(), 4u);
    // Each takes tens of milliseconds, which the thread that draws would spend with a still screen.
    EXPECT_EQ(std::ranges::count(Derivations, std::this_thread::get_id(), &sDerivation::Thread), 0);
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

TEST_F(StartUp, StopsAtACompanyWithoutItsPlayerAndTakesWhatANewSaveOrAnEarlierBuildLeft)
{
    const std::function<void(const QVLib::QVData::Connection&)> taken[] = {
        // Every table and no row, as a first start that was killed before its first commit leaves the save.
        [](const auto& save) {
            const std::vector<std::string> tables = TablesOf(save);
            ASSERT_THAT(tables, testing::Contains("game_info"));
            for (const std::string& table : tables)
                ASSERT_TRUE(QVLib::QVData::Execute(save, "DELETE FROM `" + table + "`"));
        },
        // An earlier build inserted its rows before their first save, and the start clears those.
        [](const auto& save) {
            ASSERT_TRUE(QVLib::QVData::Execute(
                save, "UPDATE game_info SET Ready = 0; UPDATE character SET Ready = 0; UPDATE weapon SET Ready = 0"));
        },
    };
    for (const auto& edit : taken)
    {
        std::filesystem::remove(_DataFolder.PathOf(SAVE));
        MakeSave();
        EditSave(edit);
        RunGame([](Driver& game) {
            game.waitFor("cTitleScreen");
            const auto company = QVLib::cSingleton<cCharacterManager>::Instance()->FindAllCharacters();
            ASSERT_EQ(company.size(), 1u);
            EXPECT_EQ(company.front()->GetCharacterID(), GameInfo().GetMainCharacterID());
        });
    }

    EditSave([](const auto& save) { ASSERT_TRUE(QVLib::QVData::Execute(save, "DELETE FROM game_info")); });
    ExpectSaveRefused();
}

TEST_F(StartUp, StopsAtAPlayerRowNeverSavedBesideItsCompanyBeforeClearingIt)
{
    // Rows never saved are cleared at the start, which would leave a company without its player in the file.
    MakeSave();
    EditSave([](const auto& save) { ASSERT_TRUE(QVLib::QVData::Execute(save, "UPDATE game_info SET Ready = 0")); });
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
        cData::Instance()->SaveEverything();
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
    cData::Instance()->SaveEverything();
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
    const auto cut = [](const std::string& whole) { return whole.substr(0, whole.size() / 2); };
    const auto garble = [](const std::string&) { return "\x89 not a layout \xff"; };
    const auto empty = [](const std::string&) { return ""; };
    struct sCase
    {
        const char* File;
        /// Makes the damaged bytes from the shipped ones.
        std::function<std::string(const std::string&)> Damage;
        /// From the main menu: the last one opens the screen.
        std::vector<const char*> Taps;
        const char* WhatStops;
        const char* Screen;
        /// What the player holds for the screen to be offered at all.
        std::function<void()> Prepare = [] {};
    };
    const auto fallHero = [] { PlayerCharacters().FindCharacter(GameInfo().GetMainCharacterID())->SetIsDead(true); };
    const sCase cases[] = {
        {"UI/CCB/TavernUI.ccbi", garble, {"OnTavernButtonClicked"}, "The tavern cannot open", "cTavernUI"},
        {"UI/CCB/BarrackCharacterListUI.ccbi",
         cut,
         {"OnBarrackCharacterListButtonClicked"},
         "The company cannot open",
         "cBarrackCharacterListUI"},
        {"UI/CCB/MysteryUI.ccbi", empty, {"OnMysteryButtonClicked"}, "The shrine cannot open", "cMysteryUI"},
        {"UI/CCB/SettingUI.ccbi", garble, {"OnSettingButtonClicked"}, "The settings cannot open", "cSettingUI"},
        {"UI/CCB/WeaponEditorUI.ccbi",
         cut,
         {"OnBarrackCharacterListButtonClicked", "OnWeaponButtonClicked"},
         "The armoury cannot open",
         "cWeaponEditorUI"},
        {"UI/CCB/SkillEditorUI.ccbi",
         empty,
         {"OnBarrackCharacterListButtonClicked", "OnSkillButtonClicked"},
         "The skills cannot open",
         "cSkillEditorUI"},
        {"UI/CCB/BatchDeleteCharacterUI.ccbi",
         garble,
         {"OnBarrackCharacterListButtonClicked", "OnFireButtonClicked"},
         "The dismissal cannot open",
         "cBatchDeleteCharacterUI"},
        // Before the price is taken, which a draw without a result to show would spend for nothing.
        {"UI/CCB/MysteryResultUI.ccbi",
         cut,
         {"OnMysteryButtonClicked", "OnCoinRandomClicked"},
         "The shrine cannot draw",
         "cMysteryResultUI"},
        {"UI/CCB/MysteryResultUI.ccbi",
         garble,
         {"OnMysteryButtonClicked", "OnRandomClicked"},
         "The shrine cannot draw",
         "cMysteryResultUI"},
        {"UI/CCB/IAPUI.ccbi", empty, {"OnIAPButtonClicked"}, "The gem store cannot open", "cIAPUI"},
        // The pictures that a screen's layouts name, and those that the code chooses for it.
        {"UI/Mystery/shrine.png", garble, {"OnMysteryButtonClicked"}, "The shrine cannot open", "cMysteryUI"},
        {"UI/Tavern/taproom.png", cut, {"OnTavernButtonClicked"}, "The tavern cannot open", "cTavernUI"},
        {"UI/Store/pack_1.png", cut, {"OnIAPButtonClicked"}, "The gem store cannot open", "cIAPUI"},
        {"UI/armoury_wall.png",
         garble,
         {"OnBarrackCharacterListButtonClicked", "OnWeaponButtonClicked"},
         "The armoury cannot open",
         "cWeaponEditorUI"},
        {"UI/head_general.png",
         empty,
         {"OnBarrackCharacterListButtonClicked"},
         "The company cannot open",
         "cBarrackCharacterListUI"},
        // The hero's sword shows in the company first.
        {"UI/weapon_sword.png",
         cut,
         {"OnBarrackCharacterListButtonClicked"},
         "The company cannot open",
         "cBarrackCharacterListUI"},
        {"UI/head_knight.png", garble, {"OnTavernButtonClicked"}, "The tavern cannot open", "cTavernUI"},
        {"UI/CCB/CreditUI.ccbi", cut, {"OnCreditButtonClicked"}, "The credits cannot open", "cCreditUI"},
        {"UI/CCB/InviteCodeInputUI.ccbi",
         garble,
         {"OnIAPButtonClicked", "_Button1", "cDialogBox > OK"},
         "The invite code cannot be entered",
         "cInviteCodeUI"},
        // The hero has fallen and no free cure is left, so curing asks what to pay with.
        {"UI/CCB/CureDialogBox.ccbi",
         empty,
         {"OnBarrackCharacterListButtonClicked", "_CureButton"},
         "The cure cannot be offered",
         "cCureDialogBox",
         fallHero},
    };
    constexpr sPurse PURSE{1000, 10};
    auto& game = StartGame();
    EnterMainMenu(game, PURSE, 1);
    cData::Instance()->SaveEverything();
    const std::string save = _DataFolder.Read(SAVE);

    for (const auto& [file, damage, taps, whatStops, screen, prepare] : cases)
    {
        SCOPED_TRACE(file);
        prepare();
        _Overlay.Write(file, damage(engine::files::read(file).value()));
        for (const char* button : taps)
            game.tap(button);
        // A picture is named as the size in use has it.
        const std::string named = std::string(file).ends_with(".png") ? "HD/" + std::string(file) : file;
        game.waitForText(std::string(whatStops) + " without " + named + ", which is missing or damaged");
        EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr(file)));
        game.tap("MessageBox > OK");
        game.wait(1);
        EXPECT_FALSE(screen::shows(screen));
        EXPECT_EQ(Purse(), PURSE);
        std::filesystem::remove(_Overlay.PathOf(file));
        EnterMainMenu(game, PURSE, 1);
    }
    EXPECT_TRUE(_DataFolder.Read(SAVE) == save);
}
