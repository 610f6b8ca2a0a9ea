#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// A text broken into lines.
struct Lines
{
    std::vector<std::string> texts;
    /// A word was wider than a whole line and had to be cut.
    bool cutsWord = false;
};

using MeasureWidth = std::function<float(std::string_view)>;

/// Breaks at newlines and, unless the width is 0, between words and between Chinese or Japanese characters.
Lines breakLines(std::string_view text, float maxWidth, const MeasureWidth& measure);

}
