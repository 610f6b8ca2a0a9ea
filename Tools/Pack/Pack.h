#pragma once

#include "Tools/Pack/Runner.h"

namespace Pack
{

/// Brings the files that the game loads up to date with their sources.
sReport PackContent(const Path& contentFolder, const Path& resourceFolder);

}
