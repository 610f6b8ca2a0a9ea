/*
 * Breaks sample texts into lines with a measure that gives each character a width of 1, so the
 * widths in the cases are plain character counts.
 */
#include "Engine/Render/LineBreaker.h"

#include "Engine/Render/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

float countCharacters(std::string_view text)
{
    float count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

}

TEST(LineBreaker, BreaksWhereAReaderExpects)
{
    // Width 0 breaks at newlines alone. A full stop may not begin a line nor an opening bracket
    // end one, so 黄 moves down with its stop. Even a width of 0.5 takes one character per line,
    // and stray bytes count as one character each.
    const std::tuple<const char*, float, std::vector<std::string>> cases[] = {
        {"one two three", 7, {"one two", "three"}},
        {"one two\r\n\nthree", 0, {"one two", "", "three"}},
        {"a well-made bow", 8, {"a well-", "made bow"}},
        {"HP -20", 4, {"HP", "-20"}},
        {"an unbreakable", 5, {"an", "unbre", "akabl", "e"}},
        {"天地玄黄宇宙", 4, {"天地玄黄", "宇宙"}},
        {"天地玄黄。宇「宙」", 4, {"天地玄", "黄。宇", "「宙」"}},
        {"ab", 0.5f, {"a", "b"}},
        {"a\xe5 \x80", 2, {"a\xe5", "\x80"}}};
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(breakLines(text, width, countCharacters).texts, lines);
}
