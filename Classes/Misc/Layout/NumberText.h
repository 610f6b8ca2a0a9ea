#pragma once

#include "Library/QVLib/Format.h"

/// What a label shows for a value that does not apply.
inline constexpr char NO_VALUE_TEXT[] = "--";

inline QVLib::cBasicString NumberText(std::int64_t value)
{
    return QVLib::MakeFormatString("%d", value);
}

/// For levels and ranges, which do not apply below 1.
inline QVLib::cBasicString PositiveNumberText(int value)
{
    return value > 0 ? NumberText(value) : NO_VALUE_TEXT;
}

/// For bonuses, which may be negative.
inline QVLib::cBasicString NonZeroNumberText(int value)
{
    return value != 0 ? NumberText(value) : NO_VALUE_TEXT;
}
