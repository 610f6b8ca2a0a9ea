#pragma once

#include "Tools/Pack/ContentError.h"

#include <set>

namespace Pack
{

/// The path under which the game loads a source, given by its path below Content/Layouts.
Path GetLayoutResourceName(Path name);

/// Reads every layout with the game's own parser, and looks for the images, texts and files that it names.
/// It runs after all jobs, since any of them may make an image. Returns the first fault of each file.
std::set<std::string> CheckLayouts(const Path& contentFolder, const Path& resourceFolder);

}
