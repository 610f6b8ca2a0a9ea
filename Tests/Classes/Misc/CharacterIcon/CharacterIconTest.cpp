/*
 * Shows one character icon on an empty scene and checks its favourite mark, its place in the turn
 * order and its fades. The fades run on a battle clock that is handed in, so their length depends
 * on the battle's speed as well as on the duration given.
 */
#include "Classes/Misc/CharacterIcon/CharacterIcon.h"

#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/Data/Character.h"
#include "Library/Extension/StrokeLabel.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Driver/Company.h"

namespace
{

namespace company = playtest::company;

class CharacterIcon : public cGameTest
{
protected:
    void SetUp() override
    {
        StartOnEmptyScene();
        _Icon = cCharacterIcon::Create();
        _Icon->Show();
    }

    /// Fades out and in again, checking that each fade ends once, on the battle's clock.
    void ExpectBothFadesToEnd()
    {
        const auto clock = std::make_shared<cBattleScheduler>(nullptr);
        int endings = 0;
        _Icon->FadeOut([&] { ++endings; }, 0.5f, clock);
        // Comes while the first fade is running. It must neither restart nor shorten it, and its
        // callback must not run.
        _Icon->FadeOut([] { ADD_FAILURE() << "A second fade was not ignored"; }, 0.1f, clock);
        _Icon->UpdateOrder(1);
        Game().wait(0.3f);
        // After 0.3 of 0.5 seconds the fade is still going; after 0.6 it has ended exactly once,
        // despite the order update in between.
        EXPECT_EQ(endings, 0);
        Game().wait(0.3f);
        EXPECT_EQ(endings, 1);
        EXPECT_TRUE(_Icon->IsFadedOut);

        clock->ChangeSpeed();
        _Icon->FadeIn([&] { ++endings; }, 0.5f, clock);
        // At normal speed 0.35 seconds would be too short for a fade of 0.5, so this passes only
        // on the faster clock.
        Game().wait(0.35f);
        EXPECT_EQ(endings, 2);
        EXPECT_FALSE(_Icon->IsFadedOut);
    }

    std::shared_ptr<cCharacterIcon> _Icon;
};

TEST_F(CharacterIcon, FollowsTheFavouriteMarkForAsLongAsItLives)
{
    const auto archer = company::recruit(71, eRank::A);
    // The number of owners before the icon takes part. Coming back to it at the end shows that the
    // closed icon left no reference behind.
    const long holders = archer.use_count();
    _Icon->SetUp(archer);
    EXPECT_FALSE(screen::shows("_FavoriteIcon"));
    archer->SetIsFavorite(true);
    EXPECT_TRUE(screen::shows("_FavoriteIcon"));

    std::exchange(_Icon, nullptr)->Close();
    Game().step(2);
    // Changing the mark with the icon gone would reach a dead object if the icon were still
    // listening.
    archer->SetIsFavorite(false);
    EXPECT_EQ(archer.use_count(), holders);
}

TEST_F(CharacterIcon, NumbersTheFirstSevenPlacesInItsSidesColour)
{
    _Icon->SetUp(company::enlist(22, ePartyType::Enemy));
    _Icon->UpdateOrder(6);
    // Places count from 0, so 6 is shown as 7, in red for an enemy; 7 is one too far and hides the
    // marker.
    EXPECT_EQ(screen::texts(), std::vector<std::string>{"7"});
    EXPECT_EQ(screen::find<cStrokeLabel>()->getStrokeColor(), (engine::Color{255, 0, 0}));

    _Icon->UpdateOrder(7);
    EXPECT_FALSE(screen::shows("_MarkerBG"));
    _Icon->IsShowOrder = false;
    _Icon->UpdateOrder(0);
    EXPECT_TRUE(screen::texts().empty());
}

TEST_F(CharacterIcon, FadesOutAndInAtBattleSpeed)
{
    _Icon->SetUp(company::enlist(22, ePartyType::Enemy));
    ExpectBothFadesToEnd();
}

TEST_F(CharacterIcon, EndsItsFadesEvenWhenItHasNoPicture)
{
    // SetUp was not called with a character, so there is nothing to fade, yet the callbacks must
    // still come on time.
    ExpectBothFadesToEnd();
}

}
