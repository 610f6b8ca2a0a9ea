#pragma once

#include <string_view>

namespace engine
{

/// One character of a UTF-8 text.
struct Character
{
    char32_t code = 0;
    std::string_view bytes;
};

/// Takes the first character off a text that is not empty. A stray byte counts as one character.
Character takeCharacter(std::string_view& text);

}
