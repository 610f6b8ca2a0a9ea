/*
 * Fills a translated text in three passes: the format is cut into literal and marker segments, the
 * values are checked against the kinds that the markers ask for, and the segments are joined.
 * Nothing is written before the whole format and its values have passed, so a failure can give
 * back the format as it came. Segments and options are slices of the caller's format, which must
 * outlive the analysis.
 */
#include "Library/QVLib/Format.h"

#include "Library/QVLib/Containers.h"

#include <charconv>
#include <functional>

namespace QVLib
{
namespace
{

constexpr std::size_t MaxOptionListEnd = 100'000;
// Commas are set after every third digit, counted from the right.
constexpr std::size_t DigitsPerGroup = 3;

/// The position that a step gives when it fails; no marker can end there.
constexpr std::size_t Failed = 0;

using Formatter = std::function<cBasicString(const sFormatArgument&)>;

enum class eStringSegmentType
{
    Literal,
    Marker
};

/// One piece of the output.
struct sStringSegment
{
    // A literal uses the slice alone, a marker the number and the formatter.
    eStringSegmentType type = eStringSegmentType::Literal;
    std::string_view literal;
    unsigned argumentNumber = 0;
    Formatter formatter;
};

/// A format taken apart: its pieces in order, and the kind of value that each argument number must have.
struct sAnalysis
{
    std::string_view format;
    cVector<sStringSegment> segments;
    cHashMap<unsigned, eArgumentType> argumentTypes;
};

/// One option of a selector, as a slice of the format.
using sOptionInfo = std::string_view;

// A number may occur in several markers; each gets a segment of its own, while the map holds the
// number once.
bool AddMarker(sAnalysis& analysis, unsigned number, eArgumentType type, Formatter formatter)
{
    analysis.segments.push_back({eStringSegmentType::Marker, {}, number, std::move(formatter)});
    analysis.argumentTypes.insert(number, type);
    return analysis.argumentTypes[number] == type;
}

cBasicString CommaSeparator(std::int64_t value)
{
    cBasicString text = ToString(value);
    // The minus sign is no digit: without this, -123 would become "-,123".
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Runs from the right, so that an insertion does not shift the places still to come. For
    // -1234567 the commas go in at 5 and then at 2, giving "-1,234,567".
    for (std::size_t end = text.size(); end > firstDigit + DigitsPerGroup; end -= DigitsPerGroup)
    {
        text.insert(end - DigitsPerGroup, ",");
    }
    return text;
}

bool InterpretString(sAnalysis& analysis, unsigned number)
{
    return AddMarker(analysis, number, eArgumentType::String, [](const sFormatArgument& value) { return value.text; });
}

bool InterpretDecimal(sAnalysis& analysis, unsigned number, unsigned decimals)
{
    return AddMarker(analysis, number, eArgumentType::Real,
                     [decimals](const sFormatArgument& value) { return ToString(value.real, decimals); });
}

// The formatter keeps the bare pointer until the text is generated, so the conversion must be a
// string literal or live as long.
bool InterpretInteger(sAnalysis& analysis, unsigned number, const char* conversion)
{
    return AddMarker(analysis, number, eArgumentType::Integer,
                     [conversion](const sFormatArgument& value) { return MakeFormatString(conversion, value); });
}

bool InterpretNumber(sAnalysis& analysis, unsigned number)
{
    return AddMarker(analysis, number, eArgumentType::Integer,
                     [](const sFormatArgument& value) { return CommaSeparator(value.integer); });
}

// Keeps empty options and gives at least one, even for an empty list, so the last option can be
// relied on.
cVector<sOptionInfo> SplitOptions(std::string_view list)
{
    cVector<sOptionInfo> options;
    for (auto bar = list.find('|'); bar != list.npos; bar = list.find('|'))
    {
        options.push_back(list.substr(0, bar));
        list.remove_prefix(bar + 1);
    }
    options.push_back(list);
    return options;
}

/// Moves the position from the type letter to the end of the option list.
bool InterpretSelector(sAnalysis& analysis, unsigned number, int firstValue, std::size_t& position)
{
    const std::size_t open = position + 1;
    const std::size_t close = analysis.format.find('}', open);
    // The order matters: when the format ends at the type letter, no brace is found and the first
    // test fails before the format is read past its end.
    if (close > MaxOptionListEnd || analysis.format[open] != '{')
    {
        return false;
    }
    // In "%1x{one|two|many}" the position goes from 2, the letter, to 16, the closing brace. The
    // options are thus never scanned for markers and come out as written.
    position = close;

    const cVector<sOptionInfo> options = SplitOptions(analysis.format.substr(open + 1, close - open - 1));
    return AddMarker(analysis, number, eArgumentType::Integer, [options, firstValue](const sFormatArgument& value) {
        // Counting from 1, the value 2 gives "two"; 5 is past the list and 0 is before it, and
        // both give the last option, "many".
        const sOptionInfo* option = value.integer >= firstValue ? options.at(value.integer - firstValue) : nullptr;
        return option ? *option : options.back();
    });
}

bool InterpretTypeLetter(sAnalysis& analysis, unsigned number, std::size_t& position)
{
    // The position is inside the format, because ExtractArgumentIndex fails when the digits reach
    // its end.
    switch (analysis.format[position])
    {
    case 's':
        return InterpretString(analysis, number);
    case 'd':
        return InterpretDecimal(analysis, number, 0);
    case 'f':
        return InterpretDecimal(analysis, number, 2);
    case 'n':
        return InterpretInteger(analysis, number, "%d");
    case 't':
        return InterpretInteger(analysis, number, "%02d");
    case 'm':
        return InterpretNumber(analysis, number);
    case 'x':
        return InterpretSelector(analysis, number, 1, position);
    case 'z':
        return InterpretSelector(analysis, number, 0, position);
    default:
        return false;
    }
}

// The next three steps return the position of the last character that they consumed.

std::size_t ExtractArgumentIndex(std::string_view format, std::size_t start, unsigned& number)
{
    const char* const formatEnd = format.data() + format.size();
    const auto [digitsEnd, error] = std::from_chars(format.data() + start, formatEnd, number);
    // Fails on a missing number, as in "%s", and on one too large for an unsigned.
    return error == std::errc() && digitsEnd != formatEnd ? digitsEnd - format.data() - 1 : Failed;
}

std::size_t InterpretFormatter(sAnalysis& analysis, std::size_t percent)
{
    unsigned number = 0;
    const std::size_t lastDigit = ExtractArgumentIndex(analysis.format, percent + 1, number);
    // After a failure this is meaningless, but the test below then stops before using it.
    std::size_t position = lastDigit + 1;
    return lastDigit != Failed && InterpretTypeLetter(analysis, number, position) ? position : Failed;
}

std::size_t ExtractSegment(sAnalysis& analysis, std::size_t start)
{
    // The search starts one further on, so that a percent sign at the start is taken as text.
    const std::string_view literal = analysis.format.substr(start, analysis.format.find('%', start + 1) - start);
    analysis.segments.emplace_back().literal = literal;
    return start + literal.size() - 1;
}

bool AnalyzeTextFormat(sAnalysis& analysis)
{
    const std::string_view format = analysis.format;
    // Each step returns the last character it consumed, and the loop's increment moves on to the
    // next piece.
    for (std::size_t position = 0; position < format.size(); ++position)
    {
        if (format[position] != '%')
        {
            position = ExtractSegment(analysis, position);
        }
        else if (format.substr(position).starts_with("%%"))
        {
            // Skips the first percent sign and starts the literal at the second: "50%% off"
            // becomes the segments "50" and "% off".
            position = ExtractSegment(analysis, position + 1);
        }
        else if (position = InterpretFormatter(analysis, position); position == Failed)
        {
            return false;
        }
    }
    return true;
}

/// Picks out the values that the format uses, whose numbers must run from 1 without a gap.
bool ConstructArgumentList(const sAnalysis& analysis, FormatArguments given, cVector<sFormatArgument>& used)
{
    // With as many rounds as there are distinct numbers, finding each of them proves that no
    // others exist. Markers 1 and 3 fail at 2, and a marker 0 fails as well.
    for (unsigned number = 1; number <= analysis.argumentTypes.size(); ++number)
    {
        const eArgumentType* type = analysis.argumentTypes.find(number);
        if (!type || number > given.size() || given[number - 1].type != *type)
        {
            return false;
        }
        used.push_back(given[number - 1]);
    }
    return true;
}

cBasicString GenerateFormatText(const sAnalysis& analysis, FormatArguments arguments)
{
    cBasicString text;
    for (const sStringSegment& segment : analysis.segments)
    {
        if (segment.type == eStringSegmentType::Literal)
        {
            text += segment.literal;
        }
        else
        {
            // Numbers count from 1 and were checked by ConstructArgumentList, so the index is in
            // range.
            text += segment.formatter(arguments[segment.argumentNumber - 1]);
        }
    }
    return text;
}

}

cBasicString MakeFormatTextWithArgumentList(sTextView<char> format, FormatArguments arguments)
{
    sAnalysis analysis{format, {}, {}};
    cVector<sFormatArgument> used;
    if (!AnalyzeTextFormat(analysis) || !ConstructArgumentList(analysis, arguments, used))
    {
        return format;
    }
    return GenerateFormatText(analysis, used);
}

}
