#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

#include <string>

namespace engine
{

enum class HorizontalAlignment
{
    Left,
    Centre,
    Right
};
enum class VerticalAlignment
{
    Top,
    Centre,
    Bottom
};

/// How a text is set.
struct TextStyle
{
    /// The name of a file in the Fonts folder, without its ending. An unknown font is the default one.
    std::string font;
    float size = 18;
    /// Lines wrap at the box's width. A side of zero follows the text.
    Size box;
    HorizontalAlignment horizontal = HorizontalAlignment::Centre;
    VerticalAlignment vertical = VerticalAlignment::Centre;
    /// Sets the text smaller when it would not fit its box.
    bool shrinksToFit = false;
    float outlineWidth = 0;
    Color outlineColor = Black;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}
