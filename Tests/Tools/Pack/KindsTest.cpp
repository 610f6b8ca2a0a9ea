/*
 * Packs small source folders, one kind of content at a time, and checks both the files that come
 * out and the errors for bad sources. A test writes its sources into a cContentFolder, calls Pack
 * with the function that adds the jobs of one kind, and gets back the set of errors, which is
 * empty on success. Results are then read below "out", deciphered first where the packer enciphers
 * them.
 */
#include "Tools/Pack/Kinds.h"

#include "Generated/Settings.h"
#include "Library/QVLib/ByteArray.h"
#include "Library/QVLib/LanguageCenter.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/Pack/Runner.h"

#include <gmock/gmock.h>

using namespace Pack;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

// The version step adds Rate after the table is made, so a packed table has five columns: UID,
// Ready, Name, Power and Rate.
constexpr char GameHeader[] = R"(<Models><Model>
    <Table name="weapon">CREATE TABLE ###.weapon (UID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
        Ready INTEGER NOT NULL DEFAULT 0, Name TEXT UNIQUE, Power INTEGER DEFAULT 9)</Table>
    <Versions><Version>ALTER TABLE ###.weapon ADD Rate REAL DEFAULT 0</Version></Versions>
</Model></Models>)";

/// A folder of sources, packed one kind at a time into the folder "out".
class cContentFolder : public cTemporaryFolder
{
public:
    // Errors come by two ways: a cContentError thrown while the jobs are being planned, which ends
    // the packing with that one error, and those that the runner gathers from the jobs. Both are
    // returned as a set, so tests need not know which stage refused a source.
    std::set<std::string> Pack(void (*addJobs)(cPlan&)) const
    {
        try
        {
            cPlan plan(GetPath());
            addJobs(plan);
            cRunner runner(PathOf("out"));
            runner.Add("Kind", plan.GetJobs(), {});
            return runner.Run().errors;
        }
        catch (const cContentError& error)
        {
            return {error.what()};
        }
    }

    // The expectations here do not stop the method, so after a failed load or decryption the test
    // goes on and also compares whatever bytes are left.
    std::string Decipher(std::string_view name) const
    {
        QVLib::cByteArray bytes;
        EXPECT_TRUE(bytes.LoadFile(PathOf(name), QVLib::eByteArrayFileMode::Binary, false));
        EXPECT_TRUE(bytes.AESDecrypt(QVLib::cByteArray(Settings::ContentKey)));
        return bytes.ToString();
    }

    // A PNG starts with 8 bytes of signature and 8 of chunk length and type. Width follows in
    // bytes 16 to 19 and height in 20 to 23, highest byte first. Reading just the last byte of
    // each as a char is right for sizes up to 127. A missing picture reads as empty, so at()
    // throws.
    std::pair<int, int> GetSmallPictureSize(std::string_view name) const
    {
        constexpr int LowByteOfWidth = 19;
        constexpr int LowByteOfHeight = 23;
        const std::string png = Read(name);
        return {png.at(LowByteOfWidth), png.at(LowByteOfHeight)};
    }
};

}

TEST(PackKinds, ScriptsAreEnciphered)
{
    const cContentFolder content;
    content.Write("Scripts/Level/one.lua", "return 1");
    ASSERT_THAT(content.Pack(AddScriptJobs), IsEmpty());
    // The subfolder is kept, while the top folder becomes Script and the extension zem.
    EXPECT_EQ(content.Decipher("out/Script/Level/one.zem"), "return 1");
}

TEST(PackKinds, EachClassOfTheScriptsNamesTheFigureOfItsRow)
{
    // The row is found by the class's id, and the last folder of its path must be the figure's
    // name. The second case has the right row but another figure; in the third the table holds
    // only 21, so 109 finds nothing.
    const struct
    {
        std::string figure;
        std::string classRows;
        std::string error;
    } cases[] = {
        {"oda", "109,Character/oda/", ""},
        {"swordsman", "109,Character/oda/", "Class.Oda does not name its figure Character/oda/"},
        {"oda", "21,Character/oda/", "Class.Oda has no row in class.csv"},
    };
    for (const auto& [figure, classRows, error] : cases)
    {
        const cContentFolder content;
        content.Write("Scripts/base.lua", "Class = {}\nClass.Oda = { id = 109, figure = \"" + figure + "\" }");
        content.Write("Data/class.csv", "ClassID,CharacterPath\n" + classRows);
        if (error.empty())
            EXPECT_THAT(content.Pack(AddScriptJobs), IsEmpty());
        else
            EXPECT_THAT(content.Pack(AddScriptJobs), ElementsAre(HasSubstr("base.lua: " + error)));
    }
}

TEST(PackKinds, TheGameDatabaseOpensInTheSqlCipherProgram)
{
    const cContentFolder content;
    content.Write("Data/zem.xml", GameHeader);
    // Covers a comment, an empty line, a comma and doubled quotes inside a quoted cell, and an
    // empty cell. The empty Power takes the column's default of 9 and does not become 0 or an
    // empty text.
    content.Write("Data/weapon.csv", "Name,Power\r\n# A comment\r\n\r\n\"Axe, \"\"old\"\"\",\r\n");
    // Goes into the same weapon table, as the part of the name after the first dot does not count.
    // It sets its own UID, holds an apostrophe that SQL text would need escaped, and has no final
    // line break.
    content.Write("Data/weapon.more.csv", "UID,Name,Power,Rate\n7,Bo's bow,-2,0.5");
    ASSERT_THAT(content.Pack(AddDatabaseJobs), IsEmpty());

    // In the expected rows, Ready is 1 although its default is 0 and no source gives it, so the
    // packer sets it. Rate is 0.0 where the source has no such column.
    const std::string database = content.PathOf("out/Data/zem.dat");
    const std::string key = "PRAGMA key = '" + std::string(Settings::DatabasePassPhrase) + "';";
    EXPECT_EQ(RunProgram(database, {"sqlcipher", database, key + "SELECT * FROM weapon; SELECT * FROM meta;"}),
              "1|1|Axe, \"old\"|9|0.0\n7|1|Bo's bow|-2|0.5\nweapon|1\n");
    // An unencrypted SQLite file starts with this text, so finding it would mean that the key was
    // not applied.
    EXPECT_FALSE(content.Read("out/Data/zem.dat").starts_with("SQLite format 3"));
    EXPECT_EQ(content.Decipher("out/Data/zem.info"), GameHeader);
}

// Each folder under Text is a language, and its files are merged into one set of keys. French
// lacks VERSE here, which must then come out in English.
TEST(PackKinds, TheLanguageCenterReadsPackedTextsAndKeepsThemWhenALanguageIsMissing)
{
    const cContentFolder content;
    content.Write("Text/en/menu.csv", "Key,Text\nYES,Yes\n");
    content.Write("Text/en/story.csv", "Key,Text\nVERSE,a\\nb\n");
    content.Write("Text/fr/menu.csv", "Key,Text\nYES,Oui\n");
    ASSERT_THAT(content.Pack(AddTextJobs), IsEmpty());

    QVLib::cLanguageCenter texts;
    const std::string folder = content.PathOf("out/Language");
    ASSERT_TRUE(texts.SetUp(folder, "language", Settings::DatabasePassPhrase, "fr"));
    // Pasted into a query as text, this name would close the quote and match the English rows. It
    // has to count as one unknown language, and the French texts loaded before must stay in use.
    EXPECT_FALSE(texts.SetUp(folder, "language", Settings::DatabasePassPhrase, "x' OR `Code` = 'en"));
    EXPECT_EQ(texts.GetText("YES"), "Oui");
    // The source holds a backslash and an n, which the reader gets as a real line break.
    EXPECT_EQ(texts.GetText("VERSE"), "a\nb");
    // A key without a text is returned as it is.
    EXPECT_EQ(texts.GetText("UNKNOWN"), "UNKNOWN");
}

// The second column lists, parted by spaces, the words that may not stand for the name in the
// first. Case does not matter and a plural counts too, so "Raider" and "brigands" are both found.
// Only whole words match: "Dinner" and "inner" contain "inn" but pass.
TEST(PackKinds, ATextCallsAPlaceOrAKindOfEnemyByItsOneName)
{
    constexpr char names[] = "Name,Not\nbandit,raider brigand\ntavern,inn\n";
    const struct
    {
        std::string text;
        std::string error;
    } cases[] = {
        {"Key,Text\nWIN,Drive off the bandits\nHINT,Walk up to the Raider.",
         "a.csv:3: HINT says \"raider\" for bandit"},
        {"Key,Text\nWIN,Two brigands at the door", "a.csv:2: WIN says \"brigand\" for bandit"},
        {"Key,Text\nGOAL,The inns are shut", "a.csv:2: GOAL says \"inn\" for tavern"},
        {"Key,Text\nTALK,\"Dinner at the tavern, in an inner room, for the bandits.\"", ""},
    };
    for (const auto& [text, error] : cases)
    {
        const cContentFolder content;
        content.Write("Text/en/Names.txt", names);
        content.Write("Text/en/a.csv", text);
        const auto errors = content.Pack(AddTextJobs);
        if (error.empty())
            EXPECT_THAT(errors, IsEmpty()) << text;
        else
            EXPECT_THAT(errors, ElementsAre(HasSubstr("Text/en/" + error))) << text;
    }
}

// The symbol "coin" draws by way of a shared shape and a palette class what plain.svg draws
// directly. Equal bytes show that an icon cut from a sheet loses neither its definitions nor its
// colours.
TEST(PackKinds, AnIconOfASheetLooksLikeTheSamePictureByItself)
{
    const cContentFolder content;
    content.Write("Art/palette.css", ".gold { fill: #e3b04b; }");
    content.Write("Art/plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <rect width="10" height="10" fill="#e3b04b"/></svg>)");
    content.Write("Art/UI/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" data-sheet="">
        <defs><rect id="square" class="gold" width="10" height="10"/></defs>
        <symbol id="coin" viewBox="0 0 40 20"><use href="#square"/></symbol>
        <symbol id="dot" viewBox="0 0 8 8"><circle r="8"/></symbol></svg>)");
    ASSERT_THAT(content.Pack(AddArtJobs), IsEmpty());

    // Compared inside EXPECT_TRUE, so that a failure does not print two pictures as text.
    EXPECT_TRUE(content.Read("out/HD/UI/coin.png") == content.Read("out/HD/plain.png"));
    // SD is half of HD: the view box of 40 by 20 gives 20 by 10.
    EXPECT_EQ(content.GetSmallPictureSize("out/SD/UI/coin.png"), std::pair(20, 10));
    // The circle of radius 8 around the corner reaches outside the view box of 8 by 8; the size
    // follows the box and not the drawing.
    EXPECT_EQ(content.GetSmallPictureSize("out/HD/UI/dot.png"), std::pair(8, 8));
    EXPECT_FALSE(content.Has("out/HD/UI/sheet.png"));
}

// Starts from the smallest set of sources that packs, then spoils one thing at a time and expects
// the one error that belongs to it.
TEST(PackKinds, AFigureMustHaveWhatABattleWaitsFor)
{
    // A motion may serve several names at once. The last one also stands for the skill column
    // SSkill1, whose value 703 in class.csv gives the animation its name, skill_703. The 0 under
    // Status1 asks for no motion.
    const std::string motions = R"(<motions><pose name="stance"/><pose name="portrait"/>
        <motion name="idle move miss phy_block mag_block partial_block reflect die" frames="1"><key frame="0"/></motion>
        <motion name="hit buff shake" frames="1" effect="0"><key frame="0"/></motion>
        <motion name="normal" skills="SSkill1" frames="3"><marker frame="1" name="hit"/>
            <key frame="0"/><key frame="2" head="x 10" ease="none"/></motion></motions>)";
    const cContentFolder content;
    content.Write("Art/palette.css", "");
    content.Write("Data/class.csv", "CharacterPath,Status1,SSkill1\nCharacter/doll/,0,703\n");
    content.Write("Figures/Rig.xml", R"(<rig><bone name="hip" at="r 90"/><bone name="head" parent="hip"/></rig>)");
    content.Write("Figures/Shapes.xml",
                  R"(<shapes><palette ink="#000000"/><shape id="tile"/><shape id="tile-frame"/></shapes>)");
    content.Write("Figures/Styles/Plain.xml", "<style/>");
    content.Write("Figures/Effects.xml", "<effects/>");
    content.Write("Figures/Cast/doll.xml",
                  R"(<figure style="Plain"><shape id="head"><circle r="9" paint="ink"/></shape></figure>)");
    content.Write("Figures/Motions.xml", motions);
    ASSERT_THAT(content.Pack(AddFigureJobs), IsEmpty());
    const std::string animations = content.Read("out/Character/doll/animations.dat");
    EXPECT_THAT(animations, HasSubstr(R"(<Animation name="skill_703" frameCount="3">)"));
    // The hip stands turned by 90, so the head's shift along x comes out along y.
    EXPECT_THAT(animations, HasSubstr(R"(<Frame index="1" y="10" )"));
    // A radius of 9 makes a head 18 across, drawn at two pixels per unit in HD and one in SD.
    EXPECT_EQ(content.GetSmallPictureSize("out/HD/Character/doll/head.png"), std::pair(36, 36));
    EXPECT_EQ(content.GetSmallPictureSize("out/SD/Character/doll/head.png"), std::pair(18, 18));

    // Each row holds the text to replace, its replacement and the expected error. The slash after
    // "hit" picks the marker and not the motion whose names begin with hit. With three frames the
    // last is 2, so a marker on 3 is just past the end.
    const std::array<const char*, 3> faults[] = {
        {" reflect", "", "doll.xml:1: doll has no motion for \"reflect\""},
        {"SSkill1", "", "doll.xml:1: doll has no motion for \"SSkill1\""},
        {" effect=\"0\"", "", "Motions.xml:3: this motion needs an effect frame"},
        {"name=\"hit\"/", "name=\"hot\"/", "Motions.xml:4: an attack needs a \"hit\" marker"},
        {"frame=\"1\"", "frame=\"3\"", "Motions.xml:4: frame must be a whole number from 0 to 2"},
        {"head=", "hat=", "Motions.xml:5: there is no bone \"hat\""}};
    for (const auto& [right, wrong, error] : faults)
    {
        // Made from the untouched motions each time, so faults do not add up.
        content.Write("Figures/Motions.xml", QVLib::ReplaceSubString(motions, right, wrong));
        EXPECT_THAT(content.Pack(AddFigureJobs), ElementsAre(HasSubstr(error)));
    }

    // Motions.xml still holds the last fault here, so the single error expected means that the
    // skills' figures are checked before that fault is met.
    content.Write("Data/skill.csv", "Effect\nCharacter/spark/\n");
    EXPECT_THAT(content.Pack(AddFigureJobs), ElementsAre(HasSubstr("skill.csv:2: there is no figure or effect")));
}

TEST(PackKinds, BadSourcesAreRefusedByFileAndLine)
{
    const struct
    {
        void (*addJobs)(cPlan&);
        std::string file;
        std::string text;
        std::string error;
    } cases[] = {
        {AddScriptJobs, "Scripts/a.lua", "x = 1\nx = = 2", ":2: unexpected symbol"},
        {AddLayoutJobs, "Layouts/A.xml", "<a>\n<b></c></a>", ":2: invalid closing tag"},
        {AddArtJobs, "Art/a.svg", "<svg data-sheet=''>\n<symbol/></svg>", ":2: an icon needs an id"},
        {AddTextJobs, "Text/en/a.csv", "Key,Text\nA,a\nA,b", ":3: A is already given"},
        {AddTextJobs, "Text/en/a.csv", "Key,Text\nA,one, two", ":2: expected 2 cells, found 3"},
        {AddTextJobs, "Text/en/a.csv", "Key,Text\nA,\"a\nb\"\nB,\"open", ":4: a quote is never closed"},
        {AddDatabaseJobs, "Data/weapon.csv", "Power\n1\n1.5", ":3: Power must be INTEGER"},
        {AddDatabaseJobs, "Data/weapon.csv", "Colour\nred", ":2: table weapon has no column"},
        {AddDatabaseJobs, "Data/weapon.csv", "Name\nAxe\nAxe", ":3: UNIQUE constraint failed"},
        {AddDatabaseJobs, "Data/armour.csv", "Name\nHelm", ":2: the header has no table"},
        {AddDatabaseJobs, "Data/zem.xml", "<Models><Model>\n<Table name='a'>OOPS</Table><Versions/></Model></Models>",
         ":2: near \"OOPS\""},
    };
    for (const auto& bad : cases)
    {
        const cContentFolder content;
        // Written first, so that a case whose own file is Data/zem.xml replaces it.
        content.Write("Data/zem.xml", GameHeader);
        content.Write(bad.file, bad.text);
        EXPECT_THAT(content.Pack(bad.addJobs), ElementsAre(HasSubstr(bad.file + bad.error)));
        // A refused source must leave no database or language folder behind, not even a partly
        // filled one.
        EXPECT_FALSE(content.Has("out/Data/zem.dat") || content.Has("out/Language"));
    }
}
