/*
 * Draws named shapes as SVG text by walking their element trees and joining strings. Learn has to
 * come first, since shapes and colours are looked up while painting. Paint walks a shape twice,
 * and as SVG lets later elements cover earlier ones, the bold silhouettes end up behind the fills.
 * On the way down, a use leads into another shape, an element with a paint ends in PaintSolid, and
 * others are copied with their children.
 */
#include "Tools/Pack/Kinds/Figures/Painter.h"

#include "Library/QVLib/Format.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <set>

namespace Pack::Figures
{
namespace
{

using Channels = std::array<float, 3>;

/// A colour's tone keeps a share of each channel and adds some light.
struct sTone
{
    std::string_view suffix;
    Channels kept;
    Channels added;
};

/// Shades lean to violet and highlights to cream.
constexpr sTone Tones[] = {{"-shade", {0.78f, 0.70f, 0.76f}, {0, 0, 8}},
                           {"-light", {0.62f, 0.62f, 0.62f}, {97, 94, 86}}};

constexpr char SilhouetteWidth[] = "3.1";
constexpr char OutlineWidth[] = "1.25";
constexpr float DefaultDepth = 2.6f;
constexpr float HighlightShare = 0.75f;
constexpr int MaxNesting = 16;

// Each channel is rounded by itself: the shade of #ff8040 is 199, 90 and 57, thus #c75a39. White
// turns to 255, 252 and 244 in the light tone, so a channel never outgrows two digits.
std::string ApplyTone(const std::string& color, const sTone& tone, const cElement& user)
{
    std::array<unsigned, 3> channels{};
    if (std::sscanf(color.c_str(), "#%2x%2x%2x", &channels[0], &channels[1], &channels[2]) != 3)
        throw user.MakeError(color + " is not of the form #rrggbb");

    std::string toned = "#";
    for (std::size_t i = 0; i < channels.size(); ++i)
        toned += QVLib::MakeFormatString("%02x", std::lround(channels[i] * tone.kept[i] + tone.added[i]));
    return toned;
}

std::string Shift(float distance, const std::string& content)
{
    return MakeGroup("translate(" + FormatNumber(distance) + " " + FormatNumber(distance) + ")", content);
}

}

void cPainter::Learn(const cElement& source, const std::string& side)
{
    for (const cElement& shape : source.GetChildren("shape"))
        _Shapes.insert_or_assign(shape.GetText("id"), shape);

    for (const cElement& palette : source.GetChildren("palette"))
    {
        if (palette.GetText("id", side) != side)
            continue;
        for (const auto& [name, color] : palette.GetAttributes())
            _Palette[name] = color;
    }
}

std::string cPainter::Paint(const std::string& id, const std::string& look, const cElement& user)
{
    return PaintShape(id, {look, ePass::Silhouette, 0}, user) + PaintShape(id, {look, ePass::Colors, 0}, user);
}

std::string cPainter::PaintShape(const std::string& id, sBrush brush, const cElement& user)
{
    if (!HasShape(id))
        throw user.MakeError("there is no shape \"" + id + '"');
    // The brush is a copy, so this counts along one chain of uses, not across siblings. The 17th
    // shape in a chain throws, which ends a circle of uses.
    if (++brush.nesting > MaxNesting)
        throw user.MakeError("the shape \"" + id + "\" uses itself");
    return PaintChildren(_Shapes.at(id), brush);
}

std::string cPainter::PaintChildren(const cElement& parent, const sBrush& brush)
{
    std::string svg;
    for (const cElement& child : parent.GetChildren())
    {
        // An element without a "when" falls back to the current look and so is drawn in each.
        if (HasWord(child.GetText("when", brush.look), brush.look))
            svg += PaintElement(child, brush);
    }
    return svg;
}

std::string cPainter::PaintElement(const cElement& element, const sBrush& brush)
{
    const std::string name = element.GetName();
    if (name == "use")
        return "<g" + CopyAttributes(element) + ">" + PaintShape(element.GetText("shape"), brush, element) + "</g>";
    if (element.Has("paint"))
        return PaintSolid(element, brush.pass);
    // Groups are walked in this pass too, since they may hold painted elements and their
    // transforms must move the silhouette as well.
    if (name != "g" && brush.pass == ePass::Silhouette)
        return {};
    return "<" + name + CopyAttributes(element) + ">" + PaintChildren(element, brush) + "</" + name + ">";
}

std::string cPainter::PaintSolid(const cElement& element, ePass pass)
{
    const std::string opening = "<" + element.GetName() + CopyAttributes(element);
    const std::string outline = opening + MakeAttribute("stroke", FindColor("ink", element));
    if (pass == ePass::Silhouette)
        return outline + MakeAttribute("stroke-width", SilhouetteWidth) + "/>";

    const auto fill = [&](const char* tone) {
        return opening + MakeAttribute("fill", FindColor(element.GetText("paint") + tone, element)) + "/>";
    };
    // Cuts the content to the element's own outline. The counter is never reset, so that clips of
    // several shapes in one document keep apart.
    const auto clip = [&](const std::string& content) {
        const std::string id = "clip" + std::to_string(++_ClipCount);
        return "<clipPath id=\"" + id + "\">" + opening + "/></clipPath><g clip-path=\"url(#" + id + ")\">" + content +
               "</g>";
    };

    // The shape is laid over itself, shifted: what stays uncovered is the highlight above and the shade below.
    const float depth = element.GetNumber("depth", DefaultDepth);
    const std::string lit = fill("-light") + Shift(depth * HighlightShare, fill(""));
    // With a depth of 2.6, the lit drawing has a highlight of 1.95 at its upper left. It is moved
    // by 2.6, clipped and moved back, which leaves the drawing in place but the clip 2.6 up and to
    // the left. That bares the shade along the lower right, and the outer clip trims what sticks
    // out.
    const std::string inside = fill("-shade") + clip(Shift(-depth, clip(Shift(depth, lit))));
    return (depth > 0 ? inside : fill("")) + outline + MakeAttribute("stroke-width", OutlineWidth) + "/>";
}

std::string cPainter::CopyAttributes(const cElement& element) const
{
    static const std::set<std::string> ownAttributes = {"paint", "depth", "when", "shape"};
    std::string attributes;
    for (const auto& [name, value] : element.GetAttributes())
    {
        if (!ownAttributes.contains(name))
            attributes += MakeAttribute(name, value.starts_with('$') ? FindColor(value.substr(1), element) : value);
    }
    return attributes;
}

std::string cPainter::FindColor(const std::string& name, const cElement& user) const
{
    // Tones are derived, so the palette needs just the base colour. Suffixes are peeled from the
    // end: "skin-light-shade" is the shade of the light tone of "skin".
    for (const sTone& tone : Tones)
    {
        if (name.ends_with(tone.suffix))
            return ApplyTone(FindColor(name.substr(0, name.size() - tone.suffix.size()), user), tone, user);
    }

    std::string color = "$" + name;
    // An entry may refer to another by a leading $, and the limit ends a circle of such entries.
    for (int references = 0; color.starts_with('$'); ++references)
    {
        const auto entry = _Palette.find(color.substr(1));
        if (entry == _Palette.end() || references > MaxNesting)
            throw user.MakeError("the palette has no colour for " + color);
        color = entry->second;
    }
    return color;
}

std::string MakeSvg(int width, int height, const std::string& content)
{
    // The outlines of PaintSolid name no fill and rely on the "none" set here; SVG would otherwise
    // fill them black, over the colours.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" fill="none" stroke-width="1.3")"
           R"( stroke-linejoin="round" stroke-linecap="round")" +
           MakeAttribute("width", std::to_string(width)) + MakeAttribute("height", std::to_string(height)) + ">" +
           content + "</svg>";
}

std::string MakeGroup(const std::string& transform, const std::string& content)
{
    return "<g" + MakeAttribute("transform", transform) + ">" + content + "</g>";
}

}
