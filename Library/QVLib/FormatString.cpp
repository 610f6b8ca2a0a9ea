/*
 * Walks a printf format from one percent sign to the next, copying the text between and printing
 * each value through snprintf. Each step cuts what it has read off the front of the format, and
 * the values are used up in the same way. The first conversion that does not fit its value ends
 * the work, and the caller gets the format back.
 */
#include "Library/QVLib/Format.h"

#include "Library/QVLib/ClassicLocale.h"

#include <cstdio>
#include <optional>

namespace QVLib
{
namespace
{

constexpr std::size_t MaxOutputLength = 102'399;
// Limits width and precision. A seventh digit is left over and taken for the conversion letter,
// which Convert refuses.
constexpr std::size_t MaxFieldDigits = 6;

constexpr std::string_view Flags = "-+ #0";
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view LengthModifiers = "hlLjzt";

/// One printf conversion. Its length modifier is dropped, because the value knows its own size.
struct sConversion
{
    std::string flagsAndField;
    char letter;
};

bool IsOneOf(char letter, std::string_view letters)
{
    return letters.find(letter) != letters.npos;
}

// Cuts the longest leading run of the given letters off the text, up to the limit; the run may be
// empty.
std::string_view TakeRun(std::string_view& text, std::string_view letters, std::size_t limit = std::string::npos)
{
    const std::string_view run = text.substr(0, std::min(text.find_first_not_of(letters), limit));
    text.remove_prefix(run.size());
    return run;
}

/// Takes what follows a percent sign.
std::optional<sConversion> TakeConversion(std::string_view& format)
{
    std::string flagsAndField = "%";
    flagsAndField += TakeRun(format, Flags);
    flagsAndField += TakeRun(format, Digits, MaxFieldDigits);
    if (format.starts_with('.'))
    {
        flagsAndField += TakeRun(format, ".", 1);
        flagsAndField += TakeRun(format, Digits, MaxFieldDigits);
    }
    // Read past and not kept: "%hd" and "%lld" come out as the same conversion.
    TakeRun(format, LengthModifiers);
    if (format.empty())
    {
        return std::nullopt;
    }
    const char letter = format.front();
    format.remove_prefix(1);
    return sConversion{flagsAndField, letter};
}

// The modifier must match the type of the value passed, since snprintf trusts the format. "%5hd"
// with 42 is printed as "%5lld" and gives three spaces and "42".
template <class T>
std::string Print(const sConversion& conversion, const char* lengthModifier, T value)
{
    const cClassicLocale locale;
    const std::string format = conversion.flagsAndField + lengthModifier + conversion.letter;
    // The first call only measures; an error gives a negative length, which counts as empty.
    std::string text(std::max(std::snprintf(nullptr, 0, format.c_str(), value), 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), value);
    return text;
}

// Letters outside these lists, such as the '*' of "%*d", give nothing, as does a real for %d.
std::optional<std::string> Convert(const sConversion& conversion, const sFormatArgument& argument)
{
    if (argument.type == eArgumentType::Integer && IsOneOf(conversion.letter, "diuoxX"))
    {
        return Print(conversion, "ll", static_cast<long long>(argument.integer));
    }
    if (argument.type == eArgumentType::Integer && conversion.letter == 'c')
    {
        return Print(conversion, "", static_cast<int>(argument.integer));
    }
    if (argument.type == eArgumentType::Real && IsOneOf(conversion.letter, "fFeEgGaA"))
    {
        return Print(conversion, "", argument.real);
    }
    if (argument.type == eArgumentType::String && conversion.letter == 's')
    {
        // The copy adds the terminating null that a string view need not have.
        return Print(conversion, "", std::string(argument.text).c_str());
    }
    return std::nullopt;
}

/// Takes the conversion after a percent sign, and its value, and gives their text.
std::optional<std::string> TakeField(std::string_view& format, FormatArguments& arguments)
{
    const std::optional<sConversion> conversion = TakeConversion(format);
    // Tested before the values, because "%%" takes none.
    if (conversion && conversion->letter == '%')
    {
        return "%";
    }
    if (!conversion || arguments.empty())
    {
        return std::nullopt;
    }
    const sFormatArgument& argument = arguments.front();
    arguments = arguments.subspan(1);
    return Convert(*conversion, argument);
}

}

cBasicString MakeFormatStringWithArgumentList(sTextView<char> format, FormatArguments arguments)
{
    std::string output;
    std::string_view rest = format;
    for (auto percent = rest.find('%'); percent != rest.npos; percent = rest.find('%'))
    {
        output += rest.substr(0, percent);
        rest.remove_prefix(percent + 1);
        const std::optional<std::string> field = TakeField(rest, arguments);
        if (!field)
        {
            // Drops the output built so far, so no half-filled text gets out.
            return format;
        }
        output += *field;
    }
    output += rest;
    output.resize(std::min(output.size(), MaxOutputLength));
    return output;
}

}
