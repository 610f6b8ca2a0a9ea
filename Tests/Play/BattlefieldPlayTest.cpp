/*
 * Plays battles on a quiet field to check the camera, terrain and walking, then starts battles
 * with files that are damaged or missing. Damaged copies are written to _Overlay, which the game's
 * options name as overlay folder; a missing file is hidden by pointing the resource root at a
 * folder of links. These tests expect the file to be named on screen and among the reported
 * problems, and several also compare progress or the save. Files are put back before the next
 * case, which would otherwise fail for the wrong reason.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Tests/Support/BattleTest.h"
#include "Tools/Playtest/Driver/Company.h"

#include <gmock/gmock.h>

namespace
{

using testing::Contains;
using testing::HasSubstr;

constexpr char MAP_FILE[] = "Map/level_01.tmx";

// The one enemy stays where it is and the win asks for its fall, so no victory comes while a test
// only looks or walks.
constexpr char QUIET_FIELD[] = R"(
    level:OnSetup(function()
        level:Enemy { class = Class.Bandit, slot = 8, tag = "Idler", moves = false }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
    end)
)";

/// A resource root in `mirror` that links to all of `root` but the file, wherever a search folder would find it.
std::string LinkAllBut(const std::filesystem::path& root, const std::filesystem::path& mirror, const char* file)
{
    namespace fs = std::filesystem;
    // The same file may lie at several places: for Map/Tiles.png and a search folder hd, both
    // Map/Tiles.png and hd/Map/Tiles.png are left out.
    std::vector<fs::path> hidden{file};
    for (const std::string& folder : engine::files::searchPaths())
        hidden.push_back(fs::path(folder) / file);

    // Takes itself as a parameter because a lambda held in auto cannot name itself in its own
    // body.
    const auto link = [&](const auto& self, const fs::path& relative) -> void {
        fs::create_directories(mirror / relative);
        for (const fs::directory_entry& entry : fs::directory_iterator(root / relative))
        {
            const fs::path name = relative / entry.path().filename();
            // The slash keeps a folder from matching a longer name: Map is above Map/Tiles.png but
            // not above Maps/Tiles.png.
            const auto isAbove = [&](const fs::path& path) { return path.string().starts_with(name.string() + '/'); };
            // A folder becomes a real one only when a hidden file lies somewhere below it; any
            // other entry is linked whole, without being gone through.
            if (std::ranges::any_of(hidden, isAbove))
                self(self, name);
            else if (std::ranges::find(hidden, name) == hidden.end())
                fs::create_symlink(entry.path(), mirror / name);
        }
    };
    link(link, {});
    return mirror.string();
}

class BattlefieldPlay : public cBattleTest
{
protected:
    BattlefieldPlay() { _Options.overlayFolder = _Overlay.GetPath(); }

    playtest::Driver& StartTurn()
    {
        StartGame();
        EnterBattle(QUIET_FIELD);
        Game().waitFor("End turn");
        Game().wait(1);
        return Game();
    }

    void ExpectMessageAndMenu(const char* file)
    {
        // The menu must come up along with the message, and closing the message leaves a plain
        // menu, from which the next case can start.
        Game().waitForText(std::string("cannot begin without ") + file);
        WaitForMainMenu();
        EXPECT_THAT(Game().takeProblems(), Contains(HasSubstr(file)));
        Game().tap("MessageBox > OK");
        EXPECT_FALSE(screen::showsText(file));
    }

    /// Enters the battle with the file damaged, or missing when the bytes are none, and puts the file back afterwards.
    void EnterBattleWith(const char* file, const std::optional<std::string>& bytes, const std::function<void()>& expect)
    {
        // Kept before the root changes, to be restored at the end. The folder of links lives until
        // the function returns, so it is still there while expect runs.
        const std::string shippedRoot = engine::files::resourceRoot();
        cTemporaryFolder lessRoot;
        if (bytes)
            _Overlay.Write(file, *bytes);
        else
            engine::files::setResourceRoot(LinkAllBut(shippedRoot, lessRoot.GetPath(), file));
        QVLib::cSingleton<cGameSystem>::Instance()->GoBattleState(LEVEL_ID, false);
        expect();
        // Nothing is there to remove when the file was hidden by links; remove then returns false
        // without throwing.
        std::filesystem::remove(_Overlay.PathOf(file));
        engine::files::setResourceRoot(shippedRoot);
    }

    static std::string DescribeProgress()
    {
        // One string for level, balances, clear mark and company size, so that progress can be
        // compared as a whole, and also stored as a file and compared by a later run.
        return testing::PrintToString(
            std::tuple(FindGameInfo()->GetTeamLevel(), FindGameInfo()->GetCoin(), FindGameInfo()->GetMoney(),
                       QVLib::cSingleton<cLevelManager>::Instance()->FindLevel(LEVEL_ID)->IsClear(),
                       QVLib::cSingleton<cCharacterManager>::Instance()->FindAllCharacters().size()));
    }

    cTemporaryFolder _Overlay;
};

}

TEST_F(BattlefieldPlay, ADragPansTheCameraUpToTheMapsEdgeOrTheHintAndMovesNobody)
{
    auto& game = StartTurn();
    const auto map = Battle().GetBattleMapManager()->GetBattleMap();
    const engine::Rect visible = engine::director().view().visibleRect();
    const engine::Point middle = visible.centre();
    const sCell start = Hero()->GetPosition();

    // The map's own origin in world coordinates stands for the camera: a drag of 100 to the left
    // must bring it to about 100 less, within 20.
    const float before = map->toWorld({}).x;
    game.drag(middle, middle - engine::Point{100, 0});
    EXPECT_NEAR(map->toWorld({}).x, before - 100, 20);

    // Four drags add up to 1600 by 800, meant to be more than the map can give, so it has to stop
    // at its limits.
    for (int drags = 0; drags < 4; ++drags)
        game.drag(middle, middle + engine::Point{400, 200});
    game.wait(1);
    EXPECT_NEAR(map->toWorld({}).x, visible.origin.x, 1);
    // At the bottom the map may rise above the hint, so that its last row can be tapped.
    const engine::Node& hint = *screen::find("_MoveHint");
    // The hint's box is in its parent's coordinates, so the parent turns its top edge into world
    // coordinates before the two heights are compared.
    EXPECT_NEAR(map->toWorld({}).y, hint.parent()->toWorld({0, hint.boundingBox().top()}).y, 1);
    EXPECT_EQ(Hero()->GetPosition(), start);
}

TEST_F(BattlefieldPlay, TerrainIsInspectedAndThenTheHeroWalksToTheTappedCell)
{
    auto& game = StartTurn();
    const sCell start = Hero()->GetPosition();
    const sCell spring{start.x + 1, start.y};
    RunLua("level:Lay(Tile.Spring, " + std::to_string(spring.x) + ", " + std::to_string(spring.y) + ")");

    game.tap("OnMaxClicked");
    game.tap("_TerrainButton");
    // While terrain is shown a tap only inspects. The character box appears for the hero's cell
    // and not for the empty spring, and the hero must not have moved.
    game.tapCell(spring.x, spring.y);
    EXPECT_EQ(Text("_CureRateLabel"), "+15%");
    EXPECT_FALSE(screen::shows("cTerrainUI > cCharacterInfoBox"));
    game.tapCell(start.x, start.y);
    EXPECT_EQ(Text("_CureRateLabel"), "+0%");
    EXPECT_TRUE(screen::shows("cTerrainUI > cCharacterInfoBox"));
    EXPECT_EQ(Hero()->GetPosition(), start);

    game.tap("cTerrainUI > _BackButton");
    game.tapCell(spring.x, spring.y);
    game.waitFor("cBattleUI > _BackButton");
    EXPECT_EQ(Hero()->GetPosition(), spring);
}

TEST_F(BattlefieldPlay, AnUnreadableFileIsNamedAndCostsNothing)
{
    struct sCase
    {
        const char* File;
        /// Empty for a file that is missing.
        std::optional<std::string> Bytes;
    };
    // An empty string is a file that exists with no bytes, and nullopt is one that cannot be
    // found; both must end in the same message.
    const sCase cases[] = {
        {MAP_FILE, ""},
        {MAP_FILE, "<map width='19' height='12'><layer"},
        {MAP_FILE, std::nullopt},
        {"UI/CCB/TerrainUI.ccbi", "no layout"},
        {"UI/CCB/BattleSetupUI.ccbi", "no layout"},
        {"UI/CCB/BattleUI.ccbi", "no layout"},
        {"UI/CCB/CTB.ccbi", "no layout"},
        {"UI/CCB/CharacterInfoBox.ccbi", "no layout"},
        {"UI/CCB/SkillUI.ccbi", "no layout"},
        {"UI/CCB/PauseUI.ccbi", "no layout"},
        {"UI/CCB/LevelRewardUI.ccbi", "no layout"},
        {"UI/CCB/LevelUpUI.ccbi", "no layout"},
        {"UI/CCB/LoseUI.ccbi", "no layout"},
        {"UI/CCB/WinUI.ccbi", "no layout"},
        {"UI/CCB/BattleInfoUI.ccbi", "no layout"},
        {"UI/CCB/BattleRequirementUI.ccbi", "no layout"},
        {"UI/CCB/BattleInfoMapUI.ccbi", "no layout"},
        {"UI/CCB/CharacterListUI.ccbi", "no layout"},
        {"UI/CCB/BattleOpening.ccbi", "no layout"},
    };
    StartGame();
    playtest::company::fill();
    const std::string progress = DescribeProgress();

    for (const auto& [file, bytes] : cases)
    {
        SCOPED_TRACE(file);
        EnterBattleWith(file, bytes, [&, file = file] {
            ExpectMessageAndMenu(file);
            EXPECT_EQ(DescribeProgress(), progress);
        });
    }
    // With everything back in place the same level must begin, so a failed start may not block a
    // later one.
    EnterBattle(QUIET_FIELD);
    PlayUntilPlayerTurn();
}

TEST_F(BattlefieldPlay, ATilePictureOrTileSetThatCannotBeReadIsNamedBeforeTheBattleBegins)
{
    StartGame();
    struct sCase
    {
        const char* File;
        /// None for a file that is missing.
        std::optional<std::string> Bytes;
    };
    const sCase cases[] = {
        {"Map/Tiles.png", std::nullopt},
        {"Map/Tiles.png", "\x89PNG garbled"},
        // Its size can still be read, but not its pixels: the map would be drawn as nothing.
        {"Map/Tiles.png", engine::files::read("Map/Tiles.png").value().substr(0, 200)},
        {"Map/Tiles.tsx", "<tileset garbled"},
        {"Map/Tiles.tsx", std::nullopt},
    };
    for (const auto& [file, bytes] : cases)
    {
        SCOPED_TRACE(file);
        // The pictures of a map are looked for beside it.
        for (const char* beside : {MAP_FILE, "Map/Tiles.tsx", "Map/Tiles.png"})
            _Overlay.Write(beside, engine::files::read(beside).value());
        // Hiding the file in the resource root would not be enough, because the copy just written
        // to the overlay would still be found. A damaged case writes its own copy again.
        std::filesystem::remove(_Overlay.PathOf(file));
        EnterBattleWith(file, bytes, [&] {
            Game().waitForText(std::string(file) + ", which is missing or damaged");
            WaitForMainMenu();
            EXPECT_THAT(Game().takeProblems(), Contains(HasSubstr(file)));
            Game().tap("MessageBox > OK");
        });
    }
}

// Giving it up would lose the turns fought for a file that installing the game again brings back.
TEST_F(BattlefieldPlay, ASavedBattleWhoseMapOrScreenHasBrokenIsResumedOnceTheFileIsBack)
{
    RunGameAndKill([&](playtest::Driver&) {
        playtest::company::fill();
        EnterBattle(QUIET_FIELD);
        PlayUntilPlayerTurn();
        // Written as files so that the last run, several runs later, can compare itself with this
        // one.
        _DataFolder.Write("progress", DescribeProgress());
        _DataFolder.Write("battle", DescribeBattle());
    });
    for (const char* file : {MAP_FILE, "UI/CCB/BattleUI.ccbi"})
    {
        SCOPED_TRACE(file);
        _Overlay.Write(file, "");
        RunGameAndKill([&](playtest::Driver& game) {
            game.waitForText(std::string(file) + ", which is missing or damaged");
            game.wait(1);
            EXPECT_THAT(game.takeProblems(), Contains(HasSubstr(file)));
            // Reaching the menu would mean that the battle had been let go; the run has to stay at
            // the message. The wait above gives a menu time to appear.
            EXPECT_FALSE(QVLib::cSingleton<cGameSystem>::Instance()->GetMainMenuSystem());
        });
        std::filesystem::remove(_Overlay.PathOf(file));
    }
    RunGame([&](playtest::Driver& game) {
        AwaitResumeOffer(QUIET_FIELD);
        game.tap("cDialogBox > OK");
        PlayUntilPlayerTurn();
        EXPECT_EQ(DescribeBattle(), _DataFolder.Read("battle"));
        EXPECT_EQ(DescribeProgress(), _DataFolder.Read("progress"));
    });
}

TEST_F(BattlefieldPlay, ADamagedFileThatTheBattleNeedsIsNamedAndTheSaveIsLeftAsItWas)
{
    struct sCase
    {
        const char* File;
        /// None for a file that is missing.
        std::optional<std::string> Bytes;
    };
    // The entry with the idle animation is well-formed XML and still counts as damaged; the others
    // are cut off, empty, missing or not in the expected form.
    const sCase cases[] = {
        {"Script/level_01.zem", "not enciphered"},
        {"Script/level_01.zem", std::nullopt},
        {"Character/knight/animations.dat", "<Animations><Animation name='idle'/></Animations>"},
        {"Character/effect_slash/sheets.dat", ""},
        {"Character/mapeffect_02/animations.dat", "<Animations><Animation"},
        {"Character/bandit/sheets.dat", std::nullopt},
    };
    constexpr char SAVE[] = "Data/data.dat";
    const auto expectMessage = [](playtest::Driver& game, const char* file) {
        game.waitForText(std::string(file) + ", which is missing or damaged");
        game.wait(1);
        EXPECT_THAT(game.takeProblems(), Contains(HasSubstr(file)));
    };

    // A new battle goes back to the main menu.
    RunGame([&](playtest::Driver& game) {
        playtest::company::fill();
        cData::Instance()->SaveEverything();
        const std::string save = _DataFolder.Read(SAVE);
        for (const auto& [file, bytes] : cases)
        {
            SCOPED_TRACE(file);
            EnterBattleWith(file, bytes, [&, file = file] {
                expectMessage(game, file);
                WaitForMainMenu();
                game.tap("MessageBox > OK");
                // Compared inside EXPECT_TRUE, a mismatch does not print both saves in full as
                // EXPECT_EQ would.
                EXPECT_TRUE(_DataFolder.Read(SAVE) == save);
            });
        }
    });

    // One under way stays where it is, to be resumed once the file is back.
    RunGameAndKill([&](playtest::Driver&) {
        EnterBattle(QUIET_FIELD);
        PlayUntilPlayerTurn();
    });
    for (const auto& [file, bytes] : cases)
    {
        // A damaged file stands for a missing one here: a run can hide files only once it has started.
        if (!bytes)
            continue;
        SCOPED_TRACE(file);
        _Overlay.Write(file, *bytes);
        // Read again for each case, after the previous run was killed, so each run is measured
        // against the file it started from.
        const std::string save = _DataFolder.Read(SAVE);
        RunGameAndKill([&](playtest::Driver& game) {
            expectMessage(game, file);
            EXPECT_FALSE(QVLib::cSingleton<cGameSystem>::Instance()->GetMainMenuSystem());
        });
        EXPECT_TRUE(_DataFolder.Read(SAVE) == save);
        std::filesystem::remove(_Overlay.PathOf(file));
    }
    // The files are whole again: the battle must come up from the save, with its level still
    // marked as started, after all the broken runs.
    RunGame([&](playtest::Driver&) {
        Game().waitUntil([] { return QVLib::cSingleton<cGameSystem>::Instance()->GetBattleSystem() != nullptr; },
                         "the battle");
        EXPECT_NE(QVLib::cSingleton<cLevelManager>::Instance()->FindStartedLevel(), nullptr);
    });
}
