#pragma once

#include <string_view>

namespace engine
{

/// Whether elements lie within one another more deeply than in any sound file. Ask before parsing: the XML parser
/// recurses for each level, so such a text would exhaust the stack.
bool isNestedTooDeeply(std::string_view xml);

}
