#pragma once

#include "Shell/Host/Arguments.h"
#include "Tools/Playtest/Driver/Driver.h"
#include "Tools/Playtest/Registry.h"

namespace playtest
{

/// A subcommand of `playtest`.
struct Command
{
    std::string usage;
    std::string summary;
    /// Gets the arguments that are its own. Returns the figure to print last, or throws when it did not hold.
    std::function<std::string(shell::Arguments&, const Options&)> run;
};

using RegisteredCommand = Registered<Command>;

}
