#include "Classes/Data/GameInfo.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Tests/Support/GameDataTest.h"
#include "Tests/Support/RosterTest.h"

#include <filesystem>

using playtest::Driver;
using testing::Contains;
using testing::HasSubstr;

namespace
{

/// A screen between battles that meets one of its pictures missing, and how it comes to that screen.
struct sCase
{
    const char* Name;
    /// A game file that reads as broken, or SQL run on the game's tables; the other is null.
    const char* BrokenFile;
    const char* TableEdit;
    void (*Open)(Driver& game);
    /// The slot that the picture would fill, and members that are filled all the same.
    const char* EmptySlot;
    std::vector<const char*> FilledMembers;

    friend void PrintTo(const sCase& row, std::ostream* out) { *out << row.Name; }
};

class MissingPicture : public cRosterTest, public testing::WithParamInterface<sCase>
{
public:
    static void OpenMainMenu(Driver& game)
    {
        game.tap("cTitleScreen > OnClicked");
        game.waitFor("cMainMenu");
        game.wait(0.5f);
    }

    /// Draws an iron sword of the epic grade, the one grade without art.
    static void OpenMysteryResult(Driver& game)
    {
        VisitShrine(game, {200, 0});
        Lua("flow:ReserveMysteryWeapon(1010, " + std::to_string(static_cast<int>(eWeaponType::Epic)) + ")");
        game.tap("OnCoinRandomClicked");
        game.waitFor("cMysteryResultUI");
    }

    static void OpenWeaponEditor(Driver& game)
    {
        OpenRoster(game);
        game.tap("OnWeaponButtonClicked");
        game.waitFor("cWeaponEditorUI");
    }

    /// Selects a lance, which the hero cannot carry.
    static void SelectUnequipableWeapon(Driver& game)
    {
        constexpr unsigned IRON_LANCE = 1050;
        QVLib::cSingleton<cWeaponManager>::Instance()->AddWeapon(
            {IRON_LANCE, eWeaponType::Common, ePartyType::Player, /*isOwned=*/true});
        OpenWeaponEditor(game);
        game.tap("_AllButton");
        game.tap("_Item0 > OnClicked");
    }

    /// Recruits a knight.
    static void OpenTavernResult(Driver& game)
    {
        VisitTavern(game, {300, 0});
        Lua("flow:PushTavernClassID(51)");
        game.tap("OnCoinSingleEnListButtonClicked");
        game.waitFor("cTavernAnimUI > OnCloseClicked");
    }

    /// Learns the first passive skill, so that its slot shows no lock.
    static void LearnPassiveSkill(Driver& game)
    {
        GameInfo().SetTeamLevel(1);
        SetPurse({0, 4});
        OpenRoster(game);
        game.tap("OnSkillButtonClicked");
        game.tap("OnPSkillLeftClicked");
        game.tap("_LearnButton");
    }

protected:
    /// Runs the SQL on the game's tables once they are installed, before the game has read them.
    Driver& StartGameOnEditedTables(const char* sql)
    {
        Driver& game = Game();
        game.launch();
        const std::filesystem::path tables = _DataFolder.GetPath() / "Data" / "zem.dat";
        game.waitUntil([&] { return std::filesystem::exists(tables); }, "the game's tables");
        EditDatabaseFile(tables, sql);

        game.waitFor("cLoadingUI");
        game.waitUntilGone("cLoadingUI");
        game.step(3);
        return game;
    }

    static bool IsFilled(const engine::Node& node)
    {
        const std::string caption = screen::captionOf(node);
        return !node.children().empty() || (!caption.empty() && caption != NO_VALUE_TEXT);
    }
};

const sCase CASES[] = {
    {"LevelBackground",
     "UI/Menu/scene_river.png",
     nullptr,
     MissingPicture::OpenMainMenu,
     "cLevelSlot[1] > _BackgroundSlot",
     {"cLevelSlot[1] > _NameLabel", "cLevelSlot[1] > _RewardMoneyLabel", "cLevelSlot[2] > _BackgroundSlot"}},
    {"PrizeOfAGradeWithoutArt",
     nullptr,
     nullptr,
     MissingPicture::OpenMysteryResult,
     "cMysteryResultUI > _IconSlot",
     {"cMysteryResultUI > _WeaponNameLabel", "cMysteryResultUI > _DescLabel"}},
    {"HitTypeOfAWeaponWithoutANormalSkill",
     nullptr,
     "UPDATE weapon_base SET NSkillID = 0 WHERE WeaponBaseID = 10",
     MissingPicture::OpenWeaponEditor,
     "_EquipedAttackTypeSlot",
     {"_EquipedNameLabel", "_EquipedIconSlot", "_EquipedSTRValueLabel"}},
    {"UnequipableAnimation",
     "UI/CCB/UnequipableAnimation.ccbi",
     nullptr,
     MissingPicture::SelectUnequipableWeapon,
     "_UnequipableSlot",
     {"_SelectedNameLabel", "_SelectedTypeIconSlot", "_EquipedNameLabel"}},
    {"ClassIconOfAClassTypeWithoutArt",
     nullptr,
     "UPDATE class SET ClassType = 8 WHERE ClassID = 51",
     MissingPicture::OpenTavernResult,
     "cTavernCharacterInfo > _ClassIconSlot",
     {"cTavernCharacterInfo > _RankIconSlot", "cTavernCharacterInfo > _NameLabel", "cTavernAnimUI > _Slot0"}},
    {"SkillIcon",
     "UI/skill_unyielding.png",
     nullptr,
     MissingPicture::LearnPassiveSkill,
     "_PSkillLeftIconSlot",
     {"_PSkillRightIconSlot", "_StatusLeftIconSlot", "_EquipedPSkillNameLabel"}},
};

INSTANTIATE_TEST_SUITE_P(, MissingPicture, testing::ValuesIn(CASES), [](const auto& info) { return info.param.Name; });

}

TEST_P(MissingPicture, IsLeftOutAndTheRestOfTheScreenIsFilled)
{
    const sCase& row = GetParam();
    if (row.BrokenFile)
        _Overlay.Write(row.BrokenFile, "broken");
    Driver& game = row.TableEdit ? StartGameOnEditedTables(row.TableEdit) : StartGame();

    row.Open(game);
    EXPECT_TRUE(game.waitFor(row.EmptySlot).children().empty());
    for (const char* member : row.FilledMembers)
        EXPECT_TRUE(IsFilled(game.waitFor(member))) << member;
    if (row.BrokenFile)
    {
        EXPECT_THAT(game.takeProblems(), Contains(HasSubstr(row.BrokenFile)));
    }
}
