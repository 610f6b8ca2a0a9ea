#include "Classes/Misc/InstalledFiles/InstalledFiles.h"

#include "Classes/Misc/InstalledFiles/InstalledFilesCheck.h"
#include "Engine/Core/Files.h"
#include "Library/FTC/AnimationCache.h"
#include "Tests/Support/DamagedInstallation.h"
#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

namespace
{

class InstalledFile : public cGameTest
{
protected:
    InstalledFile()
    {
        // The game's own start sets the cipher of its files, and a picture makes the GL context that shaders need.
        StartOnEmptyScene().takePicture();
        std::vector<std::string> searchPaths = engine::files::searchPaths();
        searchPaths.insert(searchPaths.begin(), _Overlay.GetPath());
        engine::files::setSearchPaths(std::move(searchPaths));
    }

    /// The shipped bytes of a file, cut to the given share of them.
    static std::string Cut(const char* file, double share = 0.5)
    {
        const std::string whole = engine::files::read(file).value();
        return whole.substr(0, static_cast<std::size_t>(static_cast<double>(whole.size()) * share));
    }

    cTemporaryFolder _Overlay;
};

}

TEST_F(InstalledFile, OfEachKindIsReadAsThatKindAndTheFirstDamagedOneIsNamed)
{
    struct sCase
    {
        eFileKind Kind;
        const char* Path;
        /// The file that is damaged, and named; none for a path where nothing is installed.
        std::optional<std::string> Damaged;
        std::string Bytes;
        /// Copied beside the damaged file, which is looked for beside them.
        std::vector<const char*> Beside = {};
        /// How the damaged file is named, where not as itself: a picture as the size in use has it.
        std::optional<std::string> Named = std::nullopt;
    };
    const sCase cases[] = {
        {eFileKind::Database, "Data/zem.dat", "Data/zem.dat", ""},
        {eFileKind::Database, "Data/zem.dat", "Data/zem.dat", Cut("Data/zem.dat")},
        {eFileKind::Database, "Language/language.dat", "Language/language.dat", "SQLite format 3"},
        {eFileKind::Database, "Language/text_xx.dat", std::nullopt, ""},
        {eFileKind::DatabaseHeader, "Data/data.info", "Data/data.info", "<not the tables of a save/>"},
        {eFileKind::DatabaseHeader, "Data/xx.info", std::nullopt, ""},
        {eFileKind::Script, "Script/main.zem", "Script/main.zem", "not enciphered"},
        {eFileKind::Layout, "UI/CCB/MainMenu.ccbi", "UI/CCB/MainMenu.ccbi", Cut("UI/CCB/MainMenu.ccbi")},
        {eFileKind::Layout, "UI/CCB/MysteryUI.ccbi", "UI/CCB/MysteryUI.ccbi", ""},
        // A file that the layout nests is read with it.
        {eFileKind::Layout, "UI/CCB/BattleSetupUI.ccbi", "UI/CCB/BattleSetupMiniMap.ccbi", ""},
        {eFileKind::Layout, "UI/CCB/CharacterListUI.ccbi", "UI/CCB/CharacterInfoSlot.ccbi",
         Cut("UI/CCB/CharacterInfoSlot.ccbi")},
        // Every layout is read with the theme, which is named as itself.
        {eFileKind::Layout, "UI/CCB/MainMenu.ccbi", "UI/CCB/Theme.ccbi", Cut("UI/CCB/Theme.ccbi")},
        // And the pictures that they name, by the size in use, be they named in a piece of the theme or in a scroll
        // view's container.
        {eFileKind::Layout,
         "UI/CCB/MainMenu.ccbi",
         "UI/Menu/home_sky.png",
         Garbled(engine::files::read("UI/Menu/home_sky.png").value()),
         {},
         "HD/UI/Menu/home_sky.png"},
        {eFileKind::Layout,
         "UI/CCB/MainMenu.ccbi",
         "UI/Theme/button_primary.png",
         "",
         {},
         "HD/UI/Theme/button_primary.png"},
        {eFileKind::Layout,
         "UI/CCB/IAPUI.ccbi",
         "UI/Store/pack_6.png",
         Cut("UI/Store/pack_6.png"),
         {},
         "HD/UI/Store/pack_6.png"},
        {eFileKind::Picture,
         "UI/head_general.png",
         "UI/head_general.png",
         Garbled(engine::files::read("UI/head_general.png").value()),
         {},
         "HD/UI/head_general.png"},
        {eFileKind::Picture,
         "UI/weapon_sword.png",
         "UI/weapon_sword.png",
         Cut("UI/weapon_sword.png", 0.9),
         {},
         "HD/UI/weapon_sword.png"},
        {eFileKind::Picture, "UI/Nowhere.png", std::nullopt, "", {}, "HD/UI/Nowhere.png"},
        {eFileKind::Map, "Map/level_01.tmx", "Map/level_01.tmx", Cut("Map/level_01.tmx")},
        {eFileKind::Map,
         "Map/level_01.tmx",
         "Map/Tiles.png",
         Cut("Map/Tiles.png", 0.1),
         {"Map/level_01.tmx", "Map/Tiles.tsx"}},
        {eFileKind::Figure, "Character/knight/", "Character/knight/sheets.dat", ""},
        {eFileKind::Figure, "Character/bandit/", "Character/bandit/animations.dat", "<Animations><Animation"},
        {eFileKind::VertexShader, "Shader/Character.vsh", "Shader/Character.vsh", "not a shader"},
        {eFileKind::FragmentShader, "Shader/Character.fsh", "Shader/Character.fsh", "void main() { nothing; }"},
        {eFileKind::Typeface, "Fonts/Lato-Bold.ttf", "Fonts/Lato-Bold.ttf", Cut("Fonts/Lato-Bold.ttf", 0.01)},
        // A face opens on its directory of tables alone, and a garbled table would show only as wrong letters.
        {eFileKind::Typeface, "Fonts/Lato-BoldItalic.ttf", "Fonts/Lato-BoldItalic.ttf",
         Garbled(engine::files::read("Fonts/Lato-BoldItalic.ttf").value())},
        {eFileKind::Typeface, "Fonts/Nowhere.ttf", std::nullopt, ""},
    };
    for (const auto& [kind, path, damaged, bytes, beside, named] : cases)
    {
        SCOPED_TRACE(damaged.value_or(path));
        if (damaged)
        {
            EXPECT_EQ(FindDamagedFile({{kind, path}}), "") << "as shipped";
            EXPECT_THAT(Game().takeProblems(), testing::IsEmpty()) << "as shipped";
            // What a sound figure's check reads is kept for its figures.
            QVLib::cSingleton<FTC::AnimationCache>::Instance()->Clear();
            for (const char* file : beside)
                _Overlay.Write(file, engine::files::read(file).value());
            _Overlay.Write(*damaged, bytes);
        }
        // The first that cannot be read is named.
        EXPECT_EQ(FindDamagedFile({{eFileKind::Script, "Script/base.zem"}, {kind, path}, {kind, "Nowhere/at/all"}}),
                  named.value_or(damaged.value_or(path)));
        for (const auto& entry : std::filesystem::directory_iterator(_Overlay.GetPath()))
            std::filesystem::remove_all(entry);
        // The checks log what they cannot read, as the loaders do.
        Game().takeProblems();
    }
}

TEST_F(InstalledFile, CheckedSideBySideIsNamedAndLoggedAsIfTheFilesHadBeenCheckedInTurn)
{
    // With its salt garbled, the database is found damaged only once a key has been derived for it, long after the
    // files that follow it have been checked.
    std::string database = engine::files::read("Data/zem.dat").value();
    database[0] ^= 1;
    _Overlay.Write("Data/zem.dat", database);
    _Overlay.Write("UI/CCB/TitleScreen.ccbi", Cut("UI/CCB/TitleScreen.ccbi"));
    _Overlay.Write("UI/CCB/MainMenu.ccbi", Cut("UI/CCB/MainMenu.ccbi"));
    const InstalledFiles cases[] = {
        {{eFileKind::Script, "Script/base.zem"},
         {eFileKind::Database, "Data/zem.dat"},
         {eFileKind::Layout, "UI/CCB/TitleScreen.ccbi"},
         {eFileKind::Script, "Script/nowhere.zem"}},
        // Only what the check of the first damaged one logs is written.
        {{eFileKind::Typeface, "Fonts/Lato-Bold.ttf"},
         {eFileKind::Layout, "UI/CCB/TitleScreen.ccbi"},
         {eFileKind::Layout, "UI/CCB/MainMenu.ccbi"}},
    };
    for (const InstalledFiles& files : cases)
    {
        const QVLib::cBasicString inTurn = FindDamagedFile(files);
        const std::vector<std::string> loggedInTurn = Game().takeProblems();
        SCOPED_TRACE(inTurn);
        cInstalledFilesCheck sideBySide(files);
        EXPECT_EQ(sideBySide.FindDamagedFile(), inTurn);
        EXPECT_EQ(Game().takeProblems(), loggedInTurn);
    }
}
