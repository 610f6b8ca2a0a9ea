/*
 * Checks the two formatters: one takes its values in order as printf does, the other through
 * numbered markers that a translation may reorder. Both hand back the raw format when it does not
 * fit the values.
 */
#include "Library/QVLib/Format.h"

#include <gtest/gtest.h>

using namespace QVLib;

constexpr std::int64_t FiveBillion = 5'000'000'000;

TEST(FormatString, FormatsAsPrintfWhateverTheSizeOfTheValue)
{
    EXPECT_EQ(MakeFormatString("%+d%% %03d %.1f %x %c", 5, 7u, 2.25f + 0.5f, 255, 'z'), "+5% 007 2.8 ff z");
    // The value's own type decides the width, so %d prints a 64-bit number whole and %lld accepts
    // an int.
    EXPECT_EQ(MakeFormatString("%d %lld", FiveBillion, 1), "5000000000 1");
    EXPECT_EQ(MakeFormatString("%s|%-3s|%.2s", cBasicString("a"), std::string("b"), "cde"), "a|b  |cd");
    EXPECT_EQ(MakeFormatString("Level %d", 1, 2), "Level 1");
}

TEST(FormatString, AFormatThatDoesNotFitItsValuesComesBackUnchanged)
{
    for (const char* format : {"%s", "%n", "%f", "%d %d", "100%", "%*d", "%1$d", "%99999999999d"})
    {
        EXPECT_EQ(MakeFormatString(format, 1), format);
    }
}

TEST(FormatString, LongOutputIsCut)
{
    // The text would need 200,001 characters; the result ends at 102,399, so the exclamation mark
    // is lost.
    EXPECT_EQ(MakeFormatString("%s!", std::string(200'000, 'x')).size(), 102'399u);
}

TEST(FormatText, MarkersTakeTheirValuesByNumber)
{
    EXPECT_EQ(MakeFormatText("%2s has %1n", 5, "Bo"), "Bo has 5");
    EXPECT_EQ(MakeFormatText("%1t:%2t:%3t %1n", 1, 0, 59), "01:00:59 1");
    EXPECT_EQ(MakeFormatText("%1m %2m %3m %4m", FiveBillion, 999, -1234, -123), "5,000,000,000 999 -1,234 -123");
    EXPECT_EQ(MakeFormatText("%1d %1f", 2.75), "3 2.75");
    EXPECT_EQ(MakeFormatText("%%%1n%% of 100%%", 7, "surplus"), "%7% of 100%");
    EXPECT_EQ(MakeFormatText(static_cast<const char*>(nullptr), 1), "");
}

TEST(FormatText, SelectorsFallBackToTheirLastOption)
{
    // The first selector counts from one and the second from zero. For 1 they give "one" and the
    // empty middle option; for 4 both take their last option, where %1n is expanded in turn.
    const std::pair<int, const char*> cases[] = {
        {-1, "many %1n"}, {0, "many zero"}, {1, "one "}, {2, "two %1n"}, {4, "many %1n"}};
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(MakeFormatText("%1x{one|two|many} %1z{zero||%1n}", value), text);
    }
}

TEST(FormatText, AFaultyTranslationShowsItsRawText)
{
    for (const char* format : {"100%", "%1", "%s", "%1q", "%0n", "%2n", "%1n %1s", "%1x", "%1x{a|b", "%1xa}", "%1s",
                               "%1f", "%1n %2n %3n", "%99999999999n"})
    {
        EXPECT_EQ(MakeFormatText(format, 1, 2), format);
    }
}
