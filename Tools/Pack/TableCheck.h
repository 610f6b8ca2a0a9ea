#pragma once

#include "Tools/Pack/ContentError.h"

#include <set>
#include <string>

namespace Pack
{

/// Checks the game's tables against each other, the English texts and the packed files. Returns what is wrong.
std::set<std::string> CheckTables(const Path& contentFolder, const Path& resourceFolder);

}
