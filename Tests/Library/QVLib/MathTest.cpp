/*
 * Checks rounding, point comparison and the random generator. The random tests set the state
 * first, so the draws repeat exactly and even the number of steps taken can be compared.
 */
#include "Library/QVLib/Math.h"

#include "Library/QVLib/Point2D.h"
#include "Library/QVLib/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <random>
#include <set>

using namespace QVLib;

TEST(Math, HalvesRoundAwayFromZero)
{
    EXPECT_EQ(Round(2.5), 3);
    EXPECT_EQ(Round(-2.5), -3);
    // Adding 0.5 to this float gives 1.0 after rounding, so a plain add and floor would return 1.
    EXPECT_EQ(Round(0.49999997f), 0);
    EXPECT_EQ(Trunc(-1.7), -1);
    EXPECT_EQ(Trunc(NAN), 0);
}

TEST(Point, RealPointsAreEqualWithinATolerance)
{
    EXPECT_TRUE(sPoint2D(1.0f, 2.0f) == sPoint2D(1.0000005f, 2.0f));
    EXPECT_FALSE(sPoint2D(1.0f, 2.0f) == sPoint2D(1.000001f, 2.0f));
}

TEST(Random, StepsAsTheMinimalStandardGenerator)
{
    // This value is the generator's modulus and would act as zero, a state it could never leave.
    // The sequence must instead match a seed of 1.
    SetRandomState(2'147'483'647);
    std::minstd_rand reference(1);
    for (int draw = 0; draw < 100; ++draw)
    {
        ASSERT_EQ(RandomRange(0, 255), static_cast<int>((reference() - 1) % 256));
    }
}

TEST(Random, EachFormDrawsItsOwnNumberOfSteps)
{
    constexpr std::uint32_t AfterOneStep = 48'271;
    constexpr std::uint32_t AfterThreeSteps = 1'291'394'886;

    SetRandomState(1);
    EXPECT_EQ(RandomRange(3, 3), 3);
    EXPECT_EQ(GetRandomState(), 1u);
    EXPECT_EQ(RandomRange(0.0f, 1.0f), 48'270 / 2'147'483'648.0f);
    EXPECT_EQ(GetRandomState(), AfterOneStep);
    EXPECT_TRUE(CheckPercentage(1.0));
    // A percentage check takes two steps, while a range with equal bounds took none.
    EXPECT_EQ(GetRandomState(), AfterThreeSteps);
}

TEST(Random, RangesIncludeBothBoundsAndChancesAreFractions)
{
    SetRandomState(7);
    std::set<int> seen;
    int successes = 0;
    int highHalves = 0;
    for (int draw = 0; draw < 2000; ++draw)
    {
        seen.insert(RandomRange(-2, 2));
        successes += CheckPercentage(0.25);
        highHalves += RandomRange(INT_MIN, INT_MAX) >= 0;
        // This range holds 2^31 + 1 values, more than an int can count.
        ASSERT_GE(RandomRange(-1, INT_MAX), -1);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_NEAR(successes, 500, 70);
    EXPECT_NEAR(highHalves, 1000, 90);
}
