#pragma once

#include "Tools/Playtest/Driver/Driver.h"
#include "Tools/Playtest/Registry.h"

namespace playtest
{

/// A picture of the gallery: its name, and the function that stages it in a new game that has just loaded.
using GalleryEntry = Registered<std::function<void(Driver&)>>;

}
