/*
 * Builds animated figures and checks how they turn, number themselves, show damage and signal
 * their hits and effects. The fixture links one figure to a battle unit by the unit's ID, and the
 * figure takes its order, life and facing from that unit. Changes to the unit reach the screen
 * through calls on the figure, such as UpdateOrder and UpdateHPBar.
 */
#include "Classes/Misc/Animator/Animator.h"

#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleNonPlayer.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Data/WeaponManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Library/Extension/StrokeLabel.h"
#include "Tests/Support/GameDataTest.h"
#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{

/// The figure of an enemy bandit who faces right, in column 5.
class Animator : public cGameTest
{
protected:
    void SetUp() override
    {
        StartOnEmptyScene();
        // The weapon comes first, because the unit is created with its ID.
        const auto weapon = The<cWeaponManager>().AddWeapon({90, {}, ePartyType::Enemy, false});
        _Unit = The<cBattleCharacterManager>().AddBattleNonPlayer({.ClassID = 22,
                                                                   .Party = ePartyType::Enemy,
                                                                   .Rank = eRank::C,
                                                                   .Level = 5,
                                                                   .WeaponID = weapon->GetWeaponID()});
        ASSERT_TRUE(_Unit);
        _Unit->SetIsFacingFlip(true);
        _Figure = cAnimator::CreateFromXMLFile("Character/bandit/", _Unit->GetBattleCharacterID(), true);
        ASSERT_TRUE(_Figure);
        _Figure->SetCell({5, 0});
        engine::director().runningScene()->addChild(_Figure.get());
    }

    // These three find their nodes by position: the bar is the figure's last child, the label the
    // bar's first child and the fill its last. A child added at either end would make them return
    // the wrong node.
    engine::Node& Bar() const { return *_Figure->children().back(); }
    // The cast to a reference throws if the first child is another kind of node.
    cStrokeLabel& OrderLabel() const { return dynamic_cast<cStrokeLabel&>(*Bar().children().front()); }
    engine::Node& Fill() const { return *Bar().children().back(); }

    std::shared_ptr<cBattleCharacter> _Unit;
    std::shared_ptr<cAnimator> _Figure;
};

}

TEST_F(Animator, TheFigureTurnsButItsLifeBarStaysReadable)
{
    const auto facings = [&] { return std::tuple(_Figure->scaleX(), Bar().scaleX(), _Unit->GetIsFacingFlip()); };
    // The bar is a child of the mirrored figure, so its own -1 cancels the figure's: -1 x -1 = 1,
    // and the text reads normally.
    EXPECT_EQ(facings(), std::tuple(-1, -1, true));
    // Column 5 is the figure's own, which gives no direction, so it keeps facing right. Column 4
    // lies to its left and turns it.
    _Figure->SetFacing(5);
    EXPECT_EQ(facings(), std::tuple(-1, -1, true));
    _Figure->SetFacing(4);
    EXPECT_EQ(facings(), std::tuple(1, 1, false));

    cAnimator::SetHostFacing(6);
    // Automatic facing is still off, so the hit leaves the figure as it is, although the host
    // stands to its right in column 6.
    _Figure->PlayHit(false, false, "");
    EXPECT_EQ(facings(), std::tuple(1, 1, false));
    cAnimator::SetAutoFacingEnable(true);
    _Figure->PlayIdle(false);
    EXPECT_EQ(facings(), std::tuple(1, 1, false));
    _Figure->PlayHit(false, false, "");
    // With automatic facing on, a hit turns the figure towards the host where idling did not. The
    // unit's own flag stays false, so the turn is one of the picture alone.
    EXPECT_EQ(facings(), std::tuple(-1, -1, false));
}

TEST_F(Animator, TheFirstNinePlacesInTheTurnOrderAreNumbered)
{
    EXPECT_EQ(OrderLabel().getStrokeColor(), engine::Color(255, 0, 0));
    // Orders count from 0, so 8 is the ninth place and the last with a number; from 9 on the label
    // shows a question mark.
    for (const auto& [order, text] : {std::pair(0, "1"), {8, "9"}, {9, "?"}})
    {
        _Unit->SetOrder(order);
        _Figure->UpdateOrder();
        EXPECT_EQ(OrderLabel().text(), text);
    }
}

TEST_F(Animator, ANumberFloatsAwayAndTheLifeBarFollowsTheUnit)
{
    // A reference, so its size follows the scene as nodes come and go.
    const auto& nodes = engine::director().runningScene()->children();
    const std::size_t nodeCount = nodes.size();
    // The damage is applied to the unit first, and its amount is passed on negated. Half the life
    // lost leaves the fill at about half its width.
    _Figure->ShowCritical(-_Unit->DamageHPPercent(0.5f, false));
    EXPECT_NEAR(Fill().scaleX(), 0.5f, 0.02f);
    // The number adds two nodes to the scene, and both have to be gone again within 0.9 seconds.
    EXPECT_EQ(nodes.size(), nodeCount + 2);
    Game().wait(0.9f);
    EXPECT_EQ(nodes.size(), nodeCount);

    // The fixture still holds the unit, so the bar hides because the manager no longer knows the
    // ID, not because the object is gone.
    The<cBattleCharacterManager>().RemoveBattleCharacter(_Unit->GetBattleCharacterID());
    _Figure->UpdateHPBar();
    EXPECT_FALSE(Bar().isVisible());
}

TEST_F(Animator, EveryClassHitsOnceWithItsAttackAndWithItsFirstSkill)
{
    for (const auto& data : The<cClassDataManager>().FindAllClassData())
    {
        SCOPED_TRACE(data->GetClassID());
        // This figure is not added to the scene, so its time comes from update alone. The 5 passed
        // there must reach past the hit of each animation.
        const auto figure = cAnimator::CreateFromXMLFile(data->GetCharacterPath(), 0, true);
        ASSERT_TRUE(figure);
        std::vector<std::string> hits;
        figure->RegisterEventHandler<FTC::cAnimationEventHandler>([&](const FTC::Character& host) {
            if (host.GetCurrentMarkerName() == ANIMATOR_HIT_EVENT)
                hits.push_back(host.GetCurrentAnimationName());
            return true;
        });
        for (const eActiveSkillType type : {eActiveSkillType::Normal, eActiveSkillType::Status})
        {
            figure->PlaySkill(data->GetStatus1ID(), type, false, false);
            figure->update(5);
        }
        // The exact list proves one hit for each animation, in the order played; a class whose
        // first skill is 12 gives "normal", "skill_12".
        EXPECT_THAT(hits, ElementsAre("normal", "skill_" + std::to_string(data->GetStatus1ID())));
    }
}

TEST_F(Animator, AppearingEndsWithTheEffectOfEitherParty)
{
    for (const ePartyType party : {ePartyType::Player, ePartyType::Enemy})
    {
        bool hasAppeared = false;
        _Figure->RegisterEventHandler<FTC::cEndEffectEventHandler>([&](const FTC::Character&) {
            hasAppeared = true;
            return false;
        });
        _Figure->PlayAppear(true, party);
        // Fails if the effect of this party has not ended in time; the flag starts anew for each
        // party.
        Game().waitUntil([&] { return hasAppeared; }, "the end of the effect", 2);
    }
}
