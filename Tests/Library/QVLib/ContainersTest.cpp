/*
 * Checks the small container wrappers, whose lookups return pointers, null when nothing is found,
 * and whose changes report what they did.
 */
#include "Library/QVLib/Containers.h"

#include "Library/QVLib/Point2D.h"

#include <gmock/gmock.h>

using namespace QVLib;
using testing::ElementsAre;

TEST(Vector, AnIndexPastTheEndFindsAndErasesNothing)
{
    cVector<int> numbers = {1, 2, 3};
    EXPECT_EQ(numbers[3], nullptr);
    EXPECT_FALSE(numbers.erase(3));
    EXPECT_TRUE(numbers.erase(0));
    EXPECT_EQ(*numbers[0], 2);
}

TEST(Vector, WalksStopAtTheFirstFalseAndRemovalKeepsTheOrder)
{
    cVector<int> numbers = {1, 2, 3, 4, 5};
    // The walk turns 1 into 10 and 2 into 20, then stops with 3, 4 and 5 untouched.
    numbers.for_each([](int& number) { return (number *= 10) < 20; });
    EXPECT_EQ(numbers.remove_if([](int number) { return number == 20 || number == 4; }), 2u);
    EXPECT_THAT(numbers, ElementsAre(10, 3, 5));
}

TEST(HashMap, InsertKeepsTheFirstValueAndCollidingCellsStayApart)
{
    cHashMap<sPoint2D<int>, int> cells;
    EXPECT_TRUE(cells.insert({1, 0}, 1));
    // A second insert under the same key returns false and changes nothing.
    EXPECT_FALSE(cells.insert({1, 0}, 2));
    EXPECT_TRUE(cells.insert({0, 100000}, 3));
    EXPECT_EQ(*cells.find({1, 0}), 1);

    // Removing one of the two cells must not lose the other.
    EXPECT_EQ(cells.remove_if([](const auto&, int& value) { return value == 1; }), 1u);
    EXPECT_EQ(cells.find({1, 0}), nullptr);
    EXPECT_EQ(*cells.find({0, 100000}), 3);
}
