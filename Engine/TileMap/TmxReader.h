#pragma once

#include <string>

namespace engine
{

class TileMap;

/// Reads a map with its tile sets. Throws a std::exception that says what is wrong with it.
TileMap* readTmx(const std::string& path);

}
