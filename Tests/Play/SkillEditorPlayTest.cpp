/*
 * Plays the skill editor as the player reaches it, through the roster, and checks lessons,
 * training, equipping and their prices. The fixture opens the editor and reads the hero's first
 * ultimate skill; the tests set the purse and team level themselves, because both decide whether a
 * lesson or a rise is allowed. Successes are checked on the labels and the purse, some of them
 * again after a crash, while refusals must leave both purse and level untouched.
 */
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/SkillEditorManager/SkillEditorManager.h"
#include "Tests/Support/RosterTest.h"
#include "Tools/Playtest/Driver/Company.h"

using playtest::Driver;

namespace
{

// Names a node inside another one, so that the close button of this screen is meant and not that
// of another screen.
constexpr char BACK[] = "cSkillEditorUI > OnCloseButtonClicked";
constexpr char POPUP[] = "cSkillEditorLevelUp";

class SkillEditorPlay : public cRosterTest
{
protected:
    static void OpenEditor(Driver& game)
    {
        OpenRoster(game);
        game.tap("OnSkillButtonClicked");
    }

    /// The skill that the editor selects when it opens.
    static cActiveSkill& Ultimate() { return *Hero().GetActiveSkill(eActiveSkillType::Ultimate).front(); }
    // A lesson is paid in money and a rise in coins, the second and first member of sPurse. Both
    // prices come from the skill's data, so the tests can give the exact sum or one less.
    static int LearnPrice() { return Ultimate().GetActiveSkillData()->GetLearnPrice(); }
    static int LevelPrice() { return Ultimate().GetActiveSkillData()->GetLevelPrice(); }

    // Read from the pop-up's two labels, for example "1 to 2" for a rise from level 1.
    static std::string Rise() { return Caption("_LastLevelLabel") + " to " + Caption("_CurrentLevelLabel"); }
};

}

TEST_F(SkillEditorPlay, ADamagedRisePopUpIsNamedAndTheSkillStillRisesForItsPrice)
{
    constexpr char POPUP_FILE[] = "UI/CCB/SkillEditorLevelUp.ccbi";
    // Takes the place of the game's own layout file, and has to be written before the game starts.
    _Overlay.Write(POPUP_FILE, "\x89 not a layout \xff");
    Driver& game = StartGame();
    GameInfo().SetTeamLevel(3);
    SetPurse({LevelPrice(), LearnPrice()});
    OpenEditor(game);
    game.tap("_LearnButton");
    game.waitForText(std::string("The skill's new level cannot be shown without ") + POPUP_FILE +
                     ", which is missing or damaged");
    EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr(POPUP_FILE)));
    EXPECT_FALSE(screen::shows(POPUP));
    // The pop-up is the one thing lost: the skill is at level 1, the money is paid and the coins
    // for training are untouched.
    EXPECT_EQ(Ultimate().GetLevel(), 1);
    EXPECT_EQ(Purse(), (sPurse{LevelPrice(), 0}));
}

TEST_F(SkillEditorPlay, LearningAndTrainingCostExactlyTheirPricesAndSurviveACrash)
{
    RunGameAndKill([](Driver& game) {
        GameInfo().SetTeamLevel(3);
        SetPurse({LevelPrice(), LearnPrice()});
        OpenEditor(game);
        // A skill that is not yet learnt cannot be trained, so the button is absent until the
        // lesson is paid.
        EXPECT_FALSE(screen::shows("_UpgradeButton"));
        game.tap("_LearnButton");
        EXPECT_EQ(Rise(), "0 to 1");
        EXPECT_EQ(Purse(), (sPurse{LevelPrice(), 0}));
        // The first skill learnt in a row is equipped without a further tap.
        EXPECT_TRUE(screen::shows("_USkillLeftEquiped"));

        game.tap("_UpgradeButton");
        // The pop-up of the lesson has not been waited out, so the rise may meet it still open.
        // One pop-up must show the new levels, not two on top of each other.
        EXPECT_EQ(screen::findAll(POPUP).size(), 1u);
        EXPECT_EQ(Rise(), "1 to 2");
        EXPECT_EQ(Caption("_CoinLabel"), "0");
        // The pop-up has to be gone before the close button beneath it is tapped.
        game.waitUntilGone(POPUP);

        game.tap(BACK);
        EXPECT_EQ(Caption("_USkillLevelLabel"), "2");
        EXPECT_EQ(Caption("_CoinLabel"), "0");
    });
    RunGame([](Driver& game) {
        OpenEditor(game);
        EXPECT_EQ(Caption("_EquipedUSkillNameLabel"), "Banner of Dawn");
        EXPECT_EQ(Caption("_EquipedUSkillLevelLabel"), "2");
        // An empty purse after the crash shows that both payments were saved along with the two
        // levels.
        EXPECT_EQ(Purse(), sPurse{});
    });
}

TEST_F(SkillEditorPlay, TappingALearntSkillEquipsItInEveryRowAndSurvivesACrash)
{
    // Static, so that both lambdas below can use it without a capture.
    static constexpr std::array ROWS{"PSkill", "Status", "SSkill", "USkill"};
    RunGameAndKill([](Driver& game) {
        GameInfo().SetTeamLevel(1);
        // Enough money for the eight lessons below, two in each of the four rows.
        SetPurse({0, 100});
        OpenEditor(game);
        for (const std::string row : ROWS)
        {
            game.tap("On" + row + "RightClicked");
            game.tap("_LearnButton");
            // Looking at a skill that is not learnt must leave the right-hand one equipped. Once
            // learnt, the left one takes over, and the last tap of the loop hands the place back
            // at no cost. After the crash the right-hand skill is therefore expected in each row.
            game.tap("On" + row + "LeftClicked");
            EXPECT_TRUE(screen::shows("_" + row + "RightEquiped")) << "an unlearnt skill is only described";
            game.tap("_LearnButton");
            EXPECT_TRUE(screen::shows("_" + row + "LeftEquiped")) << row;
            game.tap("On" + row + "RightClicked");
        }
    });
    RunGame([](Driver& game) {
        OpenEditor(game);
        for (const std::string row : ROWS)
        {
            EXPECT_FALSE(screen::shows("_" + row + "LeftEquiped")) << row;
            EXPECT_TRUE(screen::shows("_" + row + "RightEquiped")) << row;
        }
        // With the right-hand ultimate equipped, the editor opens on that one rather than on
        // Banner of Dawn.
        EXPECT_EQ(Caption("_SkillNameLabel"), "Dawnbreaker");
    });
}

TEST_F(SkillEditorPlay, ARefusedLessonTakesNothing)
{
    auto& game = StartGame();
    OpenEditor(game);
    // These buttons belong to the roster beneath, which the open editor must shield from taps.
    for (const char* covered : {"OnFireButtonClicked", "OnWeaponButtonClicked", "OnSettingButtonClicked"})
        EXPECT_FALSE(game.tryTap(covered)) << covered;
    game.tap("OnUSkillLeftClicked");

    // The money is exactly right, so the team level is the sole reason for the refusal.
    GameInfo().SetTeamLevel(0);
    SetPurse({0, LearnPrice()});
    game.tap("_LearnButton");
    EXPECT_EQ(Purse(), (sPurse{0, LearnPrice()}));

    GameInfo().SetTeamLevel(1);
    // Now the team level suffices and one unit of money is missing. This refusal opens the
    // purchase screen, which has to be closed before the test goes on.
    SetPurse({0, LearnPrice() - 1});
    EXPECT_EQ(Caption("_MoneyLabel"), std::to_string(LearnPrice() - 1));
    game.tap("_LearnButton");
    game.tap("cIAPUI > OnCloseButtonClicked");
    EXPECT_EQ(Purse(), (sPurse{0, LearnPrice() - 1}));
    EXPECT_EQ(Ultimate().GetLevel(), 0);
    EXPECT_FALSE(screen::shows(POPUP));
}

TEST_F(SkillEditorPlay, RefusedTrainingSaysWhyAndTakesNothing)
{
    struct sCase
    {
        int SkillLevel;
        int TeamLevel;
        int CoinsShort;
        const char* Reason;
    };
    auto& game = StartGame();
    OpenEditor(game);
    // In turn: one coin short, team level too low, skill mastered, and mastered with one coin
    // short. The last two differ in the purse alone, and the short purse decides the caption. The
    // skill levels must not fall from case to case, since the loop below can raise a skill but not
    // lower it.
    for (const sCase& refusal : {sCase{1, 2, 1, "Raise to level 2"}, sCase{1, 1, 0, "Win more battles"},
                                 sCase{5, 8, 0, "mastered"}, sCase{5, 8, 1, "Raise to level 6"}})
    {
        SCOPED_TRACE(refusal.Reason);
        while (Ultimate().LevelUp(refusal.SkillLevel))
            continue;
        const sPurse purse{LevelPrice() - refusal.CoinsShort, 0};
        SetPurse(purse);
        GameInfo().SetTeamLevel(refusal.TeamLevel);
        // Tapped after purse and team level are set, so that the caption is about this case.
        game.tap("OnUSkillLeftClicked");

        EXPECT_THAT(Caption("_LevelPriceLabel"), testing::HasSubstr(refusal.Reason));
        EXPECT_FALSE(game.tryTap("_UpgradeButton"));
        EXPECT_EQ(Purse(), purse);
        EXPECT_EQ(Ultimate().GetLevel(), refusal.SkillLevel);
    }
}

TEST_F(SkillEditorPlay, ACompanionTrainsWhatHeKnowsAndLearnsNothing)
{
    auto& game = StartGame();
    const unsigned companion = Recruit(1, eRank::SSR).front();
    const auto passive = Find(companion)->GetEquippedPassiveSkill();
    // Copied now, because the passive skill is the live object and its own level changes with the
    // training.
    const int level = passive->GetLevel();
    // Coins for exactly one rise, and money that must be left over, since a companion is sold no
    // lesson.
    SetPurse({passive->GetPassiveSkillData()->GetLevelPrice(), 100});
    OpenRoster(game);
    game.tap(Entry(companion) + " > OnClicked");
    game.tap("OnSkillButtonClicked");

    // The skill he knows may be on either side, so the test looks for it, taps the other one first
    // and then comes back.
    const bool knowsLeft = screen::shows("_PSkillLeftEquiped");
    game.tap(knowsLeft ? "OnPSkillRightClicked" : "OnPSkillLeftClicked");
    EXPECT_FALSE(screen::shows("OnUpgradeButtonClicked"));
    EXPECT_TRUE(screen::showsText("Only Tarvo can learn"));
    game.tap(knowsLeft ? "OnPSkillLeftClicked" : "OnPSkillRightClicked");
    EXPECT_FALSE(screen::showsText("Only Tarvo can learn"));
    game.tap("_UpgradeButton");
    EXPECT_EQ(passive->GetLevel(), level + 1);
    EXPECT_EQ(Purse(), (sPurse{0, 100}));
}

TEST_F(SkillEditorPlay, StaysClosedForAClassThatLacksASkill)
{
    constexpr unsigned bandit = 22;
    auto& game = StartGame();
    const unsigned id = playtest::company::recruit(bandit, eRank::SSR)->GetCharacterID();
    OpenRoster(game);
    game.tap(Entry(id) + " > OnClicked");
    game.tap("OnSkillButtonClicked");
    EXPECT_FALSE(screen::shows("cSkillEditorUI"));

    // The same button opens the editor for the hero, so the refusal above was due to the class and
    // not to a dead button.
    game.tap(Entry(Hero().GetCharacterID()) + " > OnClicked");
    game.tap("OnSkillButtonClicked");
    EXPECT_EQ(Caption("_SkillNameLabel"), "Banner of Dawn");
}

TEST_F(SkillEditorPlay, ARefreshForgetsTheLessonsOfTheEditedCharacterOnly)
{
    auto& game = StartGame();
    OpenEditor(game);
    const auto ultimates = Hero().GetActiveSkill(eActiveSkillType::Ultimate);
    ASSERT_EQ(ultimates.size(), 2u);
    // The ASSERT in here leaves the lambda and not the test, but a failure is still recorded.
    const auto learnAll = [&] {
        for (const auto& skill : ultimates)
            ASSERT_TRUE(Hero().LearnActiveSkill(skill->GetActiveSkillID()));
    };
    const auto countLearnt = [&] { return std::ranges::count_if(ultimates, &cSkill::IsLearnt); };
    const auto& editor = *GameSystem().GetMainMenuSystem()->GetSkillEditorManager();

    learnAll();
    editor.RefreshAllSkill();
    // Both were learnt before the refresh. What remains is one drawn again for a rank of SR or
    // higher, and none below that.
    EXPECT_EQ(countLearnt(), Hero().GetRank() >= eRank::SR ? 1 : 0) << "only a rank that grants one draws it again";

    game.tap(BACK);
    learnAll();
    // The closed editor must not keep hold of its last character, or this call would wipe the two
    // lessons just learnt again.
    editor.RefreshAllSkill();
    EXPECT_EQ(countLearnt(), 2) << "a closed editor has no character to refresh";
}
