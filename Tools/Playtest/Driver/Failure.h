#pragma once

#include <stdexcept>

namespace playtest
{

/// The game did not do what the driver asked or waited for.
struct Failure : std::runtime_error
{
    using runtime_error::runtime_error;
};

}
