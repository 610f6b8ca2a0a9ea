#include "Tools/Pack/Svg.h"

namespace Pack
{
namespace
{

/// A folder of pictures, and their size beside the one that they are drawn at.
struct sResourceSet
{
    const char* folder;
    const char* zoom;
};

constexpr sResourceSet ResourceSets[] = {{"HD", "1"}, {"SD", "0.5"}};

}

Path GetPalette(const cPlan& plan)
{
    return plan.Source("Art/palette.css");
}

void RenderSvg(const Path& svg, const Path& palette, const Path& name, const Path& source, const cOutputs& outputs)
{
    for (const sResourceSet& set : ResourceSets)
    {
        const Path picture = outputs.PathOf(set.folder / name);
        RunProgram(source, {"rsvg-convert", "--stylesheet", palette, "--zoom", set.zoom, "--output", picture, svg});
    }
}

}
