/*
 * Converts between numbers and text and replaces parts of a text. The integer and floating-point
 * readers share ParseNumber, which holds the locale guard while a C parser runs; the narrower
 * types go through the wider ones.
 */
#include "Library/QVLib/String.h"

#include "Library/QVLib/ClassicLocale.h"
#include "Library/QVLib/Format.h"

#include <cstdlib>
#include <limits>

namespace QVLib
{
namespace
{

// An empty text leaves `used` untouched. Otherwise it receives the distance from the start to
// where the parser stopped, leading blanks included: "  42px" gives 42 and 4, while "px" gives 0
// and 0.
template <class Parser>
auto ParseNumber(const cBasicString& text, unsigned* used, Parser parse)
{
    // Must live until the parser has returned, because strtod takes its decimal point from the
    // current locale.
    const cClassicLocale locale;
    char* end = nullptr;
    const auto number = parse(text.c_str(), &end);
    if (used && !text.empty())
    {
        *used = end ? static_cast<unsigned>(end - text.c_str()) : 0;
    }
    return number;
}

}

cBasicString ToString(double value, unsigned decimals)
{
    // The inner call builds the format for the outer one: with 2 decimals "%%.%df" becomes "%.2f",
    // and 3.14159 becomes "3.14".
    return MakeFormatString(MakeFormatString("%%.%df", decimals), value);
}

int StringToInt(const cBasicString& text, unsigned* used, int base)
{
    using Limits = std::numeric_limits<int>;
    // Values beyond int are clamped, not wrapped: "3000000000" gives 2147483647, and `used` still
    // counts all 10 digits.
    return static_cast<int>(std::clamp<std::int64_t>(StringToInt64(text, used, base), Limits::min(), Limits::max()));
}

std::int64_t StringToInt64(const cBasicString& text, unsigned* used, int base)
{
    return ParseNumber(text, used, [base](const char* start, char** end) { return std::strtoll(start, end, base); });
}

float StringToFloat(const cBasicString& text, unsigned* used)
{
    return static_cast<float>(StringToDouble(text, used));
}

double StringToDouble(const cBasicString& text, unsigned* used)
{
    return ParseNumber(text, used, [](const char* start, char** end) { return std::strtod(start, end); });
}

cBasicString ReplaceSubString(cBasicString text, const cBasicString& find, const cBasicString& replacement)
{
    // An empty text is found at every position, and with an empty replacement the loop below would
    // never move on.
    if (find.empty())
    {
        return text;
    }
    // The search resumes behind the inserted text, so a replacement may contain what is sought:
    // "a" to "aa" turns "aba" into "aabaa" and stops.
    for (auto at = text.find(find); at != text.npos; at = text.find(find, at + replacement.size()))
    {
        text.replace(at, find.size(), replacement);
    }
    return text;
}

}
