#include "Tools/Pack/Svg.h"

namespace Pack
{
namespace
{

void Render(const Path& svg, const Path& palette, const char* zoom, const Path& picture, const Path& source)
{
    RunProgram(source, {"rsvg-convert", "--stylesheet", palette, "--zoom", zoom, "--output", picture, svg});
}

}

Path GetPalette(const cPlan& plan)
{
    return plan.Source("Art/palette.css");
}

void RenderSvg(const Path& svg, const Path& palette, const Path& name, const Path& source, const cOutputs& outputs)
{
    for (const sResourceSet& set : ResourceSets)
    {
        Render(svg, palette, set.zoom, outputs.PathOf(set.folder / name), source);
    }
}

void RenderSizeFreeSvg(const Path& svg, const Path& palette, const Path& name, const Path& source,
                       const cOutputs& outputs)
{
    Render(svg, palette, "1", outputs.PathOf(name), source);
}

}
