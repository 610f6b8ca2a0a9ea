/*
 * Tests what the AI decides for one unit: where it walks, which skill it uses and at whom it aims.
 * The units stand in a corridor one cell high, so distances are differences in x and a single wall
 * cuts the way. Decide lets a new agent think and reads its answer without carrying it out, so a
 * test can change one circumstance and ask again from the same spot.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleAgent.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Character.h"
#include "Tests/Classes/BattleSystem/BattleMapManager/BattlefieldTest.h"

namespace
{

class BattleAgent : public cBattlefieldTest
{
protected:
    /// Where the unit ends up, and the ID of the unit that it then aims at (0 for none).
    using Decision = std::pair<sCell, unsigned>;

    Decision Decide(const Unit& unit)
    {
        cBattleAgent agent(&*_Field, unit);
        agent.Think();
        _SkillID = agent.GetSkillID();
        const auto path = agent.GetMovePath();
        // No path means that the unit stays where it is. The cached target is read only if a skill
        // was chosen, as it could otherwise stem from an earlier decision.
        return {path ? path->Nodes.back().Cell : unit->GetPosition(),
                _SkillID != 0 ? The<cBattleCharacterManager>().GetCachedMainTarget() : 0};
    }

    void OpenCorridor(std::vector<playtest::MapSketch::Object> objects = {})
    {
        // The cells run from x = 0 to 30.
        Open({{std::string(31, '.')}, std::move(objects)});
    }

    unsigned _SkillID = 0;
};

}

TEST_F(BattleAgent, TheAITypeChoosesAmongTheTargetsInReach)
{
    OpenCorridor();
    const Unit healthy = AddAlly({12, 0});
    const Unit wounded = AddAlly({17, 0});
    const Unit bandit = AddEnemy({15, 0});
    // One point is enough to tell the highest HP from the lowest. The wounded ally is also the
    // nearer one, 2 cells away against 3.
    wounded->DamageHP(1, false);
    const Decision hitHealthy{{13, 0}, IDOf(healthy)};
    const Decision hitWounded{{16, 0}, IDOf(wounded)};

    const std::pair<eAIType, Decision> cases[] = {{eAIType::Nearest, hitWounded},
                                                  {eAIType::HighestHP, hitHealthy},
                                                  {eAIType::LowestHP, hitWounded},
                                                  {eAIType::ClassWeight, hitHealthy},
                                                  {eAIType::None, {{15, 0}, 0}}};
    for (const auto& [type, expected] : cases)
    {
        bandit->SetAIType(type);
        EXPECT_EQ(Decide(bandit), expected) << static_cast<int>(type);
    }
}

TEST_F(BattleAgent, WithNobodyInReachEnemiesMakeForTheHeroAndAlliesForTheNearestEnemy)
{
    OpenCorridor();
    const Unit bandit = AddEnemy({12, 0});
    const Unit companion = AddAlly({0, 0});
    AddAlly({30, 0}, SWORDSMAN, MAIN_CHARACTER_TAG);

    // The companion is 12 cells away and the hero 18, yet the enemy walks towards the hero.
    EXPECT_EQ(Decide(bandit), Decision({12 + bandit->GetMov(), 0}, 0));
    EXPECT_EQ(Decide(companion), Decision({companion->GetMov(), 0}, 0));

    // The wall at 20 cuts off the hero at 30, so the enemy turns round to the companion it can
    // still reach.
    Map().SetTile(0, {20, 0}, playtest::MapSketch::tileOf('#'), false, eMapRotationType::None);
    EXPECT_EQ(Decide(bandit), Decision({12 - bandit->GetMov(), 0}, 0));
}

TEST_F(BattleAgent, AnImmovableUnitStrikesOnlyFromWhereItStands)
{
    OpenCorridor();
    const Unit hero = AddAlly({0, 0}, SWORDSMAN, MAIN_CHARACTER_TAG);
    const Unit bandit = AddEnemy({2, 0});
    bandit->SetAIMovable(false);
    EXPECT_EQ(Decide(bandit), Decision({2, 0}, 0));

    // The hero now stands next to the bandit, which can strike without a step. At 2 cells it could
    // not.
    Map().SetBattleCharacterPosition(IDOf(hero), sCell{1, 0});
    EXPECT_EQ(Decide(bandit), Decision({2, 0}, IDOf(hero)));

    bandit->SetAIActionable(false);
    EXPECT_EQ(Decide(bandit), Decision({2, 0}, 0));
}

TEST_F(BattleAgent, ATargetAreaDecidesTheWalkAndSkillsAreTriedFromItsEnd)
{
    OpenCorridor({{"AreaName", "Post", {12, 0}, {2, 1}}});
    AddAlly({9, 0}, SWORDSMAN, MAIN_CHARACTER_TAG);
    const Unit bandit = AddEnemy({10, 0});
    bandit->SetAITargetArea("Post");
    // The area covers x = 12 and 13. The bandit leaves the hero beside it alone, walks to 12 and
    // finds nobody in reach from there.
    EXPECT_EQ(Decide(bandit), Decision({12, 0}, 0));

    const Unit intruder = AddAlly({13, 0});
    EXPECT_EQ(Decide(bandit), Decision({12, 0}, IDOf(intruder)));

    Map().SetBattleCharacterPosition(IDOf(intruder), sCell{14, 0});
    Map().SetBattleCharacterPosition(IDOf(bandit), sCell{12, 0});
    // Already in its area, the bandit does not step out after a target 2 cells away.
    EXPECT_EQ(Decide(bandit), Decision({12, 0}, 0));
}

TEST_F(BattleAgent, AHealerKeepsToTheHeroAndHealsOnlyTheWounded)
{
    OpenCorridor();
    const Unit hero = AddAlly({10, 0}, SWORDSMAN, MAIN_CHARACTER_TAG);
    const Unit priest = AddAlly({12, 0}, PRIEST);
    AddEnemy({25, 0});
    EXPECT_EQ(Decide(priest), Decision({11, 0}, 0));

    hero->DamageHP(1, false);
    // A loss of 1 HP is enough to be healed, and the skill reaches the hero from 2 cells away. The
    // priest therefore stays at 12, where it went to 11 with nobody to heal.
    EXPECT_EQ(Decide(priest), Decision({12, 0}, IDOf(hero)));
}

TEST_F(BattleAgent, TheGreatestSkillThatCanBePaidForIsUsed)
{
    OpenCorridor();
    AddAlly({0, 0});
    const Unit bandit =
        _Field->addUnit({.ClassID = BANDIT, .Party = ePartyType::Enemy, .SuperSkill = 1, .UltimateSkill = 1}, {1, 0});

    // The order matters: AP only grows here, as deciding spends none, so the cheaper skills stay
    // affordable and the choice must move up to the one just paid for. The ally in the next cell
    // keeps a target in reach throughout.
    for (const auto type : {eActiveSkillType::Normal, eActiveSkillType::Super, eActiveSkillType::Ultimate})
    {
        const auto skill = bandit->GetActiveSkill(type);
        while (bandit->GetAP() < skill->GetActiveSkillData()->GetAPCost())
            bandit->UpdateTimeTick();
        Decide(bandit);
        EXPECT_EQ(_SkillID, skill->GetActiveSkillID());
    }
}
