#pragma once

#include "Engine/TileMap/TileSet.h"

#include <vector>

namespace engine
{

/// Decodes the text of a TMX layer: CSV, or base64 that may hold zlib or gzip.
/// Throws std::runtime_error unless it holds exactly the given number of cells.
std::vector<Gid> decodeLayerData(std::string_view text, std::string_view encoding, std::string_view compression,
                                 std::size_t cellCount);

}
