#pragma once

#include "Library/QVLib/String.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace QVLib
{

enum class eArgumentType
{
    String,
    Integer,
    Real
};

/// One value to format, which knows its own kind, so that no format can misread it.
struct sFormatArgument
{
    template <std::convertible_to<sTextView<char>> T>
    sFormatArgument(const T& value) : type(eArgumentType::String), text(sTextView<char>(value))
    {
    }

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> sFormatArgument(T value)
        : type(eArgumentType::Integer), integer(static_cast<std::int64_t>(value))
    {
    }

    template <std::floating_point T>
    sFormatArgument(T value) : type(eArgumentType::Real), real(static_cast<double>(value))
    {
    }

    eArgumentType type;
    std::string_view text;
    std::int64_t integer = 0;
    double real = 0;
};

using FormatArguments = std::span<const sFormatArgument>;

cBasicString MakeFormatStringWithArgumentList(sTextView<char> format, FormatArguments arguments);
cBasicString MakeFormatTextWithArgumentList(sTextView<char> format, FormatArguments arguments);

/// Formats as printf does, but %d takes any integer or enum and %s any kind of string.
/// A format that does not fit the values comes back unchanged; surplus values are allowed.
template <class... Values>
cBasicString MakeFormatString(sTextView<char> format, const Values&... values)
{
    return MakeFormatStringWithArgumentList(format, std::initializer_list<sFormatArgument>{values...});
}

/// Fills a translated text whose markers are numbered: "%2s has %1m gold".
///   %1s string          %1d real, no decimals   %1f real, two decimals
///   %1n integer         %1t integer, two digits %1m integer, grouped as 1,234
///   %1x{one|two|many}   chosen by an integer counted from 1, and %1z{...} from 0
/// A format that is faulty or does not fit the values comes back unchanged; surplus values are allowed.
template <class... Values>
cBasicString MakeFormatText(sTextView<char> format, const Values&... values)
{
    return MakeFormatTextWithArgumentList(format, std::initializer_list<sFormatArgument>{values...});
}

}
