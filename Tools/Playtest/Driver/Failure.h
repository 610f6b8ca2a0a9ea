#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace playtest
{

/// The game did not do what the driver asked or waited for.
struct Failure : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// Each on an indented line of its own, for a failure's message.
inline std::string listOf(const std::vector<std::string>& lines)
{
    std::string list;
    for (const std::string& line : lines)
        list += "\n  " + line;
    return list;
}

}
