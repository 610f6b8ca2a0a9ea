#pragma once

#include "Engine/Core/Color.h"

#include <optional>
#include <string>

namespace engine
{

/// An attribute with a capital initial, which the format leaves to the loader of the node's class.
struct CustomProperty
{
    std::string name;
    std::string text;
    /// The text's other readings, where it has them.
    std::optional<float> number;
    std::optional<Color> color;
};

}
