/*
 * Plans a job for each map, tile set and picture. Maps are checked first, then maps and tile sets
 * are written once for each resource set with their pixel lengths scaled. The parsed tree only
 * tells where to edit: the changes go into the file's text, so everything else in it stays as it
 * was.
 */
#include "Tools/Pack/Kinds.h"

#include "Tools/Pack/Svg.h"
#include "Tools/Pack/XmlFile.h"

#include <algorithm>
#include <cmath>
#include <set>

// Maps/ holds the maps (.tmx), their tile set (.tsx) and its picture (.svg). Each goes to HD/Map/ and, halved, SD/Map/.
namespace Pack
{
namespace
{

// Text that is not a number counts as 0, since atof reports no failure.
double GetNumber(const XmlElement& element, const char* name)
{
    return std::atof(GetAttribute(element, name).c_str());
}

bool IsLengthInPixels(std::string_view element, std::string_view attribute)
{
    const std::set<std::string_view> everywhere = {"tilewidth", "tileheight", "offsetx", "offsety"};
    const std::set<std::string_view> ofRectangles = {"x", "y", "width", "height"};
    // The width of a map or a layer counts cells and must stay, while that of an object or an
    // image is in pixels.
    const bool isRectangle = element == "object" || element == "image";
    return everywhere.contains(attribute) || (isRectangle && ofRectangles.contains(attribute));
}

/// Works backwards through the text, so that no edit moves the place of one that is still to come.
void Adapt(const cXmlFile& file, const XmlElement& element, double zoom, std::string& text)
{
    // Children stand behind their parent's attributes in the text, so they are edited first, the
    // last one foremost.
    const std::vector<const XmlElement*> children = GetChildren(element);
    std::for_each(children.rbegin(), children.rend(), [&](const auto* child) { Adapt(file, *child, zoom, text); });

    const std::string_view name = element.name();
    const auto* attribute = element.first_attribute() ? element.last_attribute() : nullptr;
    for (; attribute; attribute = attribute->previous_attribute())
    {
        // The name and the value lie in the same buffer, so their distance is also the distance in
        // the file. In <image source="a.svg"> at offset 0 the name starts at 1 and the value 14
        // further on, at 15. The offsets hold for the unedited text.
        const std::size_t offset = file.GetOffset(element) + 1 + (attribute->value() - element.name());
        const auto replaceWith = [&](const std::string& value) {
            text.replace(offset, attribute->value_size(), value);
        };
        if (IsLengthInPixels(name, attribute->name()))
        {
            // Rounds to whole pixels, halves upwards: 33 at a zoom of 0.5 becomes 17.
            replaceWith(std::to_string(std::lround(std::atof(attribute->value()) * zoom)));
        }
        else if (name == "image" && attribute->name() == std::string_view("source"))
        {
            // Matches the name under which AddMapJobs has the picture rendered.
            replaceWith(Path(attribute->value()).replace_extension(".png"));
        }
    }
}

void WriteForEachSet(const cXmlFile& file, const Path& name, const cOutputs& outputs)
{
    for (const sResourceSet& set : ResourceSets)
    {
        // Each set starts from the unedited text, or the second would be scaled twice and at wrong
        // offsets.
        std::string text = file.GetText();
        Adapt(file, file.GetRoot(), std::atof(set.zoom), text);
        outputs.Write(set.folder / ("Map" / name), text);
    }
}

void CheckLayer(const cXmlFile& map, const XmlElement& layer)
{
    const XmlElement* data = layer.first_node("data");
    if (!data || GetAttribute(*data, "encoding") != "csv")
    {
        throw map.MakeError(layer, "a layer must be stored as CSV");
    }
    // Commas stand between cells, so a map of 3 by 2 has 5 of them and 6 cells.
    const auto cellCount = std::ranges::count(std::string_view(data->value()), ',') + 1;
    if (cellCount != std::lround(GetNumber(map.GetRoot(), "width") * GetNumber(map.GetRoot(), "height")))
    {
        throw map.MakeError(layer, "the layer is not as large as the map");
    }
}

/// The game rounds down, so a rectangle that is a little off would mark other cells than it seems to, or none.
void CheckObject(const cXmlFile& map, const XmlElement& object)
{
    const double tileSize = GetNumber(map.GetRoot(), "tilewidth");
    for (const char* length : {"x", "y", "width", "height"})
    {
        // With cells of 64, an x of 128 leaves nothing over, but 130 leaves 2 and is refused.
        if (std::fmod(GetNumber(object, length), tileSize) != 0)
        {
            throw map.MakeError(object, "an object must cover whole cells");
        }
    }
}

void PackMap(const Path& source, const Path& name, const cOutputs& outputs)
{
    // All checks come before the first write, so a refused map leaves no output of its own.
    const cXmlFile map(source);
    for (const XmlElement* layer : GetChildren(map.GetRoot(), "layer"))
    {
        CheckLayer(map, *layer);
    }
    for (const XmlElement* group : GetChildren(map.GetRoot(), "objectgroup"))
    {
        std::ranges::for_each(GetChildren(*group, "object"), [&](const auto* object) { CheckObject(map, *object); });
    }
    WriteForEachSet(map, name, outputs);
}

void PackTileSet(const Path& source, const Path& name, const cOutputs& outputs)
{
    WriteForEachSet(cXmlFile(source), name, outputs);
}

}

void AddMapJobs(cPlan& plan)
{
    plan.AddForEachFile("Maps", ".tmx", PackMap);
    plan.AddForEachFile("Maps", ".tsx", PackTileSet);

    const Path palette = GetPalette(plan);
    for (const Path& source : FindFiles(plan.Source("Maps"), ".svg"))
    {
        const Path name = "Map" / source.lexically_relative(plan.Source("Maps")).replace_extension(".png");
        const auto render = [=](const cOutputs& outputs) { RenderSvg(source, palette, name, source, outputs); };
        // The palette is an input besides the picture, because the rendering reads both.
        plan.Add({name, {source, palette}, render});
    }
}

}
