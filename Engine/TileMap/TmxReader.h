#pragma once

#include <stdexcept>
#include <string>

namespace engine
{

class TileMap;

/// What is wrong with a map, and the file that it is wrong in: the map itself, a tile set or a picture of its tiles.
class UnreadableMapFile : public std::runtime_error
{
public:
    UnreadableMapFile(std::string file, const std::string& fault) : std::runtime_error(fault), _file(std::move(file)) {}

    const std::string& file() const { return _file; }

private:
    std::string _file;
};

/// Reads a map with its tile sets. Throws UnreadableMapFile.
TileMap* readTmx(const std::string& path);

}
