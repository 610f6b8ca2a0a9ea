#pragma once

#include "Engine/Layout/Format/Markup.h"
#include "Engine/Layout/Format/Values.h"

namespace engine
{

/// The colours, styles and pieces that a file may use. The markup belongs to the parser's cache.
struct Definitions
{
    Palette colors;
    std::map<std::string, const Markup*> styles;
    std::map<std::string, const Markup*> pieces;
};

/// Resolves pieces, repetitions, conditions and styles, leaving one element of the standard kinds. Throws LayoutError.
Markup expandMarkup(const Markup& root, const Definitions& definitions);

}
