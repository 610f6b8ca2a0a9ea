/*
 * Checks the string class where it is more lenient than std::string, then the number conversions,
 * the replacing of substrings and the regex helpers. Positions past the end and null pointers give
 * a defined result here instead of an exception or a crash.
 */
#include "Library/QVLib/String.h"

#include "Library/QVLib/Regex.h"

#include <gtest/gtest.h>

using namespace QVLib;

TEST(String, BadPositionsAreClampedOrIgnored)
{
    cBasicString text = "abc";
    EXPECT_EQ(text.substr(10), "");
    EXPECT_EQ(text.erase(5), "abc");
    EXPECT_EQ(text.insert(4, "x"), "abc");
    EXPECT_EQ(text.replace(4, 1, "x"), "abc");
    // A count of npos would exceed the greatest length, so the text stays as it is.
    EXPECT_EQ(text.insert(0, text.npos, 'x'), "abc");
    EXPECT_EQ(text.append("de", 7, 1), "abc");
    EXPECT_EQ(text.insert(3, "d"), "abcd");
    EXPECT_EQ(text.erase(1, 100), "a");
    // Position 9 lies past the end, so an empty text is compared, and that sorts before "a".
    EXPECT_LT(text.compare(9, 1, "a"), 0);
    EXPECT_EQ(text.assign("xyz", 4, 1), "");
    EXPECT_TRUE(cBasicStringOf<char16_t>(u"ab").substr(3).empty());
}

TEST(String, ANullPointerIsTheEmptyText)
{
    const char* const null = nullptr;
    cBasicString text = null;
    EXPECT_TRUE(text == null);
    text = "abc";
    EXPECT_EQ(text + null, "abc");
    EXPECT_EQ(text.find(null), 0u);
    EXPECT_EQ(text.copy(nullptr, 2), 0u);
}

TEST(String, MixesWithTheStandardStringsAndWithItself)
{
    cBasicString text = std::string("a") + cBasicString("b") + std::string_view("c") + "d" + 'e';
    // Source and target share one buffer, so the source must survive any growth of the target.
    text += text;
    EXPECT_EQ(text, std::string("abcdeabcde"));
    EXPECT_EQ(text.assign(text, 4, 2), std::string_view("ea"));
}

TEST(String, NumbersBecomeTextAndBack)
{
    EXPECT_EQ(ToString(-3), "-3");
    EXPECT_EQ(ToString(1.5, 2), "1.50");
    EXPECT_EQ(ToString(7.0f, 0), "7");

    unsigned used = 0;
    EXPECT_EQ(StringToInt("12abc", &used), 12);
    EXPECT_EQ(StringToInt("", &used), 0);
    // Empty text leaves the count untouched: 2 is still the value from "12abc". Text without
    // digits does write a 0.
    EXPECT_EQ(used, 2u);
    EXPECT_EQ(StringToInt("abc", &used), 0);
    EXPECT_EQ(used, 0u);
    // Base 0 lets the prefix choose hexadecimal, and the value lies beyond 32 bits.
    EXPECT_EQ(StringToInt64(" -0x100000000", nullptr, 0), -4'294'967'296);
    EXPECT_EQ(StringToFloat("0.25"), 0.25f);
}

TEST(String, ReplacingAlwaysEnds)
{
    EXPECT_EQ(ReplaceSubString("aXbX", "X", "YY"), "aYYbYY");
    // Inserted text is not searched again, or this call would never finish.
    EXPECT_EQ(ReplaceSubString("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceSubString("abc", "", "x"), "abc");
}

TEST(Regex, AnInvalidPatternKeepsTheOldExpression)
{
    std::regex expression;
    ASSERT_TRUE(MakeRegEx(expression, "([a-z])(\\d)?"));
    EXPECT_FALSE(MakeRegEx(expression, "("));

    EXPECT_TRUE(RegexMatch("a1", expression));
    EXPECT_FALSE(RegexMatch("a1 ", expression));
    EXPECT_EQ(RegexReplace("a1 b2", expression, "$2$1"), "1a 2b");
    // The optional digit is missing in the second match, and its group appears as empty text, so
    // the rows keep equal lengths.
    const cVector<cVector<cBasicString>> matches = {{"a1", "a", "1"}, {"b", "b", ""}};
    EXPECT_EQ(RegexSearch("a1 b", expression), matches);
}

TEST(Regex, SearchStepsPastAnEmptyMatch)
{
    // The pattern matches nothing at positions 0, 1 and 2, so the search has to move on by itself
    // after an empty match.
    EXPECT_EQ(RegexSearch("ab", std::regex("x*")).size(), 3u);
}
