/*
 * Exercises the rules for skill ranges, levels and statuses through the managers that the game
 * itself uses. Skills come from cSkillManager, while statuses are given to cStatusManager with
 * effects built by hand, so that each number in an expectation can be worked out from the
 * arguments. Some tests save and restart in between and look their objects up again by ID.
 * Statuses also need a call to Load after such a restart before they can be found.
 */
#include "Classes/Data/SkillManager.h"

#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/StatusManager.h"
#include "Tests/Support/GameDataTest.h"

namespace
{

constexpr unsigned VenomEdge = 2101;

using Skill = cGameDataTest;
using Offsets = std::vector<QVLib::sPoint2D<int>>;

// Keeps the offsets in the order in which the handler reports them, so comparing two lists checks
// the order as well as the cells.
Offsets ListOffsets(int minRange, int maxRange)
{
    Offsets offsets;
    RangeHandlerFactory(eRangeType::Donut, minRange, maxRange)->GetRange([&](auto offset) {
        offsets.push_back(offset);
    });
    return offsets;
}

std::shared_ptr<cSkillEffect> MakeEffect(unsigned effectID, int level, int duration, int durationPerLevel)
{
    // The 0.25 and 0.5 make the hit power 0.25 + 0.5 * level, which the status tests read back.
    return std::make_shared<cSkillEffect>(effectID, level, eSkillTargetType::Opposing, 1, 0, 0.25f, 0.5f, 0, duration,
                                          durationPerLevel, ePartyType::Player);
}

TEST(SkillRange, IsARingOfWalkingDistanceFromTheTopRowDown)
{
    EXPECT_EQ(ListOffsets(0, 1), (Offsets{{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}));
    // A ring of distance d > 0 has 4 * d cells. Up to 3 that is 1 + 4 + 8 + 12 = 25, and a
    // negative minimum leaves nothing out; from 2 to 3 it is 8 + 12 = 20.
    EXPECT_EQ(ListOffsets(-1, 3).size(), 25u);
    EXPECT_EQ(ListOffsets(2, 3).size(), 20u);
    EXPECT_TRUE(ListOffsets(3, 2).empty());
    EXPECT_TRUE(ListOffsets(0, -1).empty());
}

TEST_F(Skill, LevelsUpToTheLowerOfItsMasteryAndTheCap)
{
    // A MasterLevel of 5 stops the skill at 5 under a cap of 10, and only there does it count as
    // full. A cap of 3 stops it earlier. A MasterLevel of 0 sets no limit, so the cap of 10
    // decides and the skill is not full.
    const struct
    {
        const char* edit;
        int cap;
        int reached;
        bool isFull;
    } cases[] = {
        {"UPDATE active_skill SET MasterLevel = 5", 10, 5, true},
        {"UPDATE active_skill SET MasterLevel = 5", 3, 3, false},
        {"UPDATE active_skill SET MasterLevel = 0", 10, 10, false},
    };
    for (const auto& [edit, cap, reached, isFull] : cases)
    {
        EditGameData(edit);
        const auto skill = The<cSkillManager>().GenerateActiveSkill(VenomEdge, ePartyType::Player);
        // Twenty attempts are more than the highest reachable level, so the surplus calls must
        // leave the level alone.
        for (int attempt = 0; attempt < 20; ++attempt)
            skill->LevelUp(cap);

        EXPECT_TRUE(skill->IsLearnt());
        EXPECT_EQ(skill->GetLevel(), reached);
        EXPECT_EQ(skill->GetSkillEffect()->GetLevel(), reached);
        EXPECT_EQ(skill->IsFullLevel(), isFull);
    }
}

TEST_F(Skill, KeepsItsOwnReachAndItsOwnersPointOfView)
{
    // The last two arguments ask for a reach. The -1 does not come back as it stands: the restored
    // skill reports 1 to 4.
    const unsigned id =
        The<cSkillManager>().GenerateActiveSkill(VenomEdge, ePartyType::Enemy, -1, 4)->GetActiveSkillID();
    SaveAndRestart();

    const auto skill = The<cSkillManager>().FindActiveSkill(id);
    EXPECT_EQ(skill->GetRangeHandler()->GetMinRange(), 1);
    EXPECT_EQ(skill->GetRangeHandler()->GetMaxRange(), 4);
    // Targets are relative to the owner, so this skill of an enemy aims at the player.
    EXPECT_EQ(skill->GetPartyTargetType(), ePartyTargetType::Player);
    EXPECT_EQ(skill->GetSkillEffect()->GetPartyTargetType(), ePartyTargetType::Player);
    EXPECT_EQ(The<cSkillManager>().GenerateActiveSkill(9999, ePartyType::Enemy), nullptr);
}

TEST_F(Skill, AStatusCountsDownFromItsLevelsDurationUnlessThatIsNegative)
{
    auto& statuses = The<cStatusManager>();
    // Level 2 lasts 3 + 2 * 1 = 5 ticks, of which 4 are left after the first. A duration of 0
    // stays at 0, and -1 is not counted down.
    const auto status = statuses.AddStatus(MakeEffect(1, 2, 3, 1), 7, SKILL_NAME_POISON);
    EXPECT_EQ(status->GetHitPower(), 1.25f);
    EXPECT_EQ(status->OneTick(), 4);
    EXPECT_EQ(statuses.AddStatus(MakeEffect(1, 0, 0, 0), 7, SKILL_NAME_POISON)->OneTick(), 0);
    EXPECT_EQ(statuses.AddStatus(MakeEffect(1, 0, -1, 0), 7, SKILL_NAME_POISON)->OneTick(), -1);
    EXPECT_EQ(statuses.AddStatus(MakeEffect(9999, 0, 1, 0), 7, SKILL_NAME_POISON), nullptr);
}

TEST_F(Skill, ARemovedStatusStaysRemovedEvenBeforeTheNextSave)
{
    The<cStatusManager>().AddStatus(MakeEffect(1, 0, 3, 0), 7, SKILL_NAME_POISON);
    SaveAndRestart();
    The<cStatusManager>().Load();
    ASSERT_EQ(The<cStatusManager>().FindAllStatus().size(), 1u);

    // No save stands between the removal and the second Load, so the removal itself must reach
    // what Load reads.
    The<cStatusManager>().RemoveAllStatus();
    The<cStatusManager>().Load();

    EXPECT_TRUE(The<cStatusManager>().FindAllStatus().empty());
}

TEST_F(Skill, AStatusIsFoundByItsIDAfterLoadingAndNoLongerOnceRemoved)
{
    // Both statuses share effect and name and differ in their host, so a mixed-up ID would show as
    // the wrong host.
    const unsigned poisoned =
        The<cStatusManager>().AddStatus(MakeEffect(1, 0, 3, 0), 7, SKILL_NAME_POISON)->GetStatusID();
    const unsigned other = The<cStatusManager>().AddStatus(MakeEffect(1, 0, 3, 0), 8, SKILL_NAME_POISON)->GetStatusID();
    SaveAndRestart();
    auto& statuses = The<cStatusManager>();
    statuses.Load();
    ASSERT_NE(statuses.FindStatus(poisoned), nullptr);
    EXPECT_EQ(statuses.FindStatus(poisoned)->GetHostID(), 7u);

    EXPECT_TRUE(statuses.RemoveStatus(poisoned));
    EXPECT_EQ(statuses.FindStatus(poisoned), nullptr);
    EXPECT_EQ(statuses.FindStatus(other)->GetHostID(), 8u);
    EXPECT_EQ(statuses.FindStatus(0), nullptr);
}

}
