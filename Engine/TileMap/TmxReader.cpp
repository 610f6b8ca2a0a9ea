/*
 * Turns a TMX file into a TileMap: the XML is parsed, the tile sets are gathered into one table
 * keyed by tile number, and then layers and objects are added. The tile sets come first because
 * the map and its layers are built with them, and the map precedes its layers because they take
 * their grid and cell size from it. Faults are thrown where they are found, and readingFile turns
 * them into an UnreadableMapFile that names the innermost file at fault.
 */
#include "Engine/TileMap/TmxReader.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/XmlNesting.h"
#include "Engine/TileMap/LayerData.h"
#include "Engine/TileMap/TileMap.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace engine
{
namespace
{

using Element = rapidxml::xml_node<>;

// Holds a map to 4096 * 4096 = 16,777,216 cells at the most.
constexpr int MaxSide = 4096;

/// A parsed file, which finds the files that it names beside itself.
class XmlFile
{
public:
    XmlFile(const std::string& path, const char* rootName) : _folder(std::filesystem::path(path).parent_path())
    {
        std::optional<std::string> text = files::read(path);
        if (!text)
            throw std::runtime_error(path + " is missing");
        // Checked before parsing, because rapidxml calls itself for nested elements and a deep
        // enough file would use up the stack.
        if (isNestedTooDeeply(*text))
            throw std::runtime_error(path + " is nested too deeply");
        // rapidxml parses in place: it writes into this buffer, and the names and values of the
        // nodes point into it. The text must therefore be in its final home before the parse, and
        // stay unchanged while the elements are in use.
        _text = std::move(*text);
        _document->parse<rapidxml::parse_validate_closing_tags>(_text.data());
        _root = _document->first_node(rootName);
        if (!_root)
            throw std::runtime_error(path + " has no <" + rootName + ">");
    }

    const Element& root() const { return *_root; }
    std::string resolve(std::string_view source) const { return (_folder / source).lexically_normal(); }

private:
    std::filesystem::path _folder;
    std::string _text;
    std::unique_ptr<rapidxml::xml_document<>> _document = std::make_unique<rapidxml::xml_document<>>();
    const Element* _root = nullptr;
};

/// Reads a file, laying any fault to it that was not found in a file that it names.
template <class Read>
auto readingFile(const std::string& file, const Read& read)
{
    try
    {
        return read();
    }
    catch (const UnreadableMapFile&)
    {
        // Such a fault already names its file; wrapping it again would blame the file that merely
        // refers to it.
        throw;
    }
    catch (const std::exception& error)
    {
        throw UnreadableMapFile(file, error.what());
    }
}

std::vector<const Element*> childrenOf(const Element* parent, const char* name = nullptr)
{
    std::vector<const Element*> children;
    // A null parent gives an empty list, so callers can pass the result of first_node unchecked; a
    // null name matches every child.
    for (const Element* child = parent ? parent->first_node(name) : nullptr; child; child = child->next_sibling(name))
        children.push_back(child);
    return children;
}

std::string text(const Element& element, const char* name)
{
    const auto* attribute = element.first_attribute(name);
    return attribute ? attribute->value() : "";
}

template <class Number>
Number number(const Element& element, const char* name, Number fallback)
{
    const std::string digits = text(element, name);
    Number value = fallback;
    // On failure from_chars leaves the value alone, so an absent or empty attribute gives the
    // fallback. For floats it accepts "inf" and "nan", hence the test for finiteness. It stops at
    // the first character that does not fit, so "12px" gives 12.
    const bool isNumber = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
    if (!digits.empty() && (!isNumber || !std::isfinite(value)))
        throw std::runtime_error(std::string(name) + " is no number");
    return value;
}

/// A count or a length in pixels.
int extent(const Element& element, const char* name, int least)
{
    // With 0 as the fallback, a missing attribute is an error where the least is 1, as for a
    // tile's width, and means none where it is 0, as for a margin.
    const int value = number(element, name, 0);
    if (value < least || value > MaxSide)
        throw std::runtime_error(std::string(name) + " is out of range");
    return value;
}

Size tileSizeOf(const Element& element)
{
    return {static_cast<float>(extent(element, "tilewidth", 1)), static_cast<float>(extent(element, "tileheight", 1))};
}

/// Turns an offset whose y points down into one whose y points up.
Point offsetOf(const Element& element, const char* x, const char* y)
{
    return {number(element, x, 0.f), -number(element, y, 0.f)};
}

Properties propertiesOf(const Element& element)
{
    Properties properties;
    for (const Element* property : childrenOf(element.first_node("properties"), "property"))
    {
        const bool isOneLine = property->first_attribute("value") != nullptr;
        properties.values[text(*property, "name")] = isOneLine ? text(*property, "value") : property->value();
    }
    return properties;
}

/// The tile that is a whole image, with what all tiles of its set have in common.
Tile tileOfImage(const XmlFile& file, const Element& image, Tile tile)
{
    const std::string picture = file.resolve(text(image, "source"));
    tile.texture = Texture::load(picture);
    if (!tile.texture)
        throw UnreadableMapFile(picture, "the picture of a tile set cannot be read");
    tile.region = {{}, tile.texture->size()};
    return tile;
}

void cutSheet(const Element& set, const Tile& sheet, TileSet& tileSet)
{
    const Size size = tileSizeOf(set);
    const auto margin = static_cast<float>(extent(set, "margin", 0));
    const auto spacing = static_cast<float>(extent(set, "spacing", 0));
    Tile tile = sheet;
    Gid gid = sheet.firstGid;
    // Numbers run row by row, and a strip too narrow for a whole tile uses none. With 32-pixel
    // tiles, margin 1 and spacing 2, a sheet 100 wide has columns at 1 and 35; the next, at 69,
    // would end at 101. The loops end because a tile's sides are at least 1.
    for (float y = margin; y + size.height <= sheet.region.size.height; y += size.height + spacing)
    {
        for (float x = margin; x + size.width <= sheet.region.size.width; x += size.width + spacing)
        {
            tile.region = {{x, y}, size};
            tileSet.tiles[gid++] = tile;
        }
    }
}

void readTileSet(const XmlFile& file, const Element& set, Gid firstGid, TileSet& tileSet)
{
    Tile common;
    common.firstGid = firstGid;
    if (const Element* offset = set.first_node("tileoffset"))
        common.offset = offsetOf(*offset, "x", "y");
    if (const Element* image = set.first_node("image"))
        cutSheet(set, tileOfImage(file, *image, common), tileSet);

    for (const Element* tile : childrenOf(&set, "tile"))
    {
        // Ids count from 0 within the set: with firstGid 10, id 3 is tile 13.
        const Gid gid = firstGid + number<Gid>(*tile, "id", 0);
        if (const Element* image = tile->first_node("image"))
            tileSet.tiles[gid] = tileOfImage(file, *image, common);
        // Comes after the tile's own image is stored, so that such a tile is found too. An id
        // without a picture is passed over, not added, because findUnreadableFile follows the
        // texture of every entry.
        if (const auto found = tileSet.tiles.find(gid); found != tileSet.tiles.end())
            found->second.properties = propertiesOf(*tile);
    }
}

TileSet* readTileSets(const XmlFile& file)
{
    auto* tileSet = make<TileSet>();
    for (const Element* set : childrenOf(&file.root(), "tileset"))
    {
        // Number 0 means no tile, so no set may start there.
        const Gid firstGid = std::max(number<Gid>(*set, "firstgid", 1), Gid{1});
        if (!set->first_attribute("source"))
        {
            readTileSet(file, *set, firstGid, *tileSet);
            continue;
        }
        const std::string source = file.resolve(text(*set, "source"));
        // Only the first number comes from the map. Pictures are resolved against the external
        // file's folder, and faults in that file are laid to it.
        readingFile(source, [&] {
            const XmlFile external(source, "tileset");
            readTileSet(external, external.root(), firstGid, *tileSet);
        });
    }
    return tileSet;
}

/// What a layer has of its own and from the groups around it.
struct Appearance
{
    Point offset;
    float opacity = 1;
    bool visible = true;

    // Offsets add up and opacities multiply: a layer of 0.5 in a group of 0.5 ends at 0.25. A
    // hidden group hides the tile layers in it, whatever they say themselves.
    Appearance within(const Element& element) const
    {
        return {offset + offsetOf(element, "offsetx", "offsety"),
                opacity * std::clamp(number(element, "opacity", 1.f), 0.f, 1.f),
                visible && number(element, "visible", 1) != 0};
    }
};

void readTileLayer(const Element& element, const Appearance& appearance, TileSet* tileSet, TileMap& map)
{
    const Element* data = element.first_node("data");
    if (!data)
        throw std::runtime_error("a layer has no data");
    auto cells = decodeLayerData(data->value(), text(*data, "encoding"), text(*data, "compression"),
                                 static_cast<std::size_t>(map.columns()) * map.rows());
    auto* layer = make<TileLayer>(tileSet, map.tileSize(), map.columns(), std::move(cells));
    layer->setName(text(element, "name"));
    layer->setPosition(appearance.offset);
    layer->setOpacity(static_cast<std::uint8_t>(std::lround(appearance.opacity * White.a)));
    layer->setVisible(appearance.visible);
    map.addChild(layer);
}

void readObjects(const Element& group, TileMap& map)
{
    for (const Element* object : childrenOf(&group, "object"))
    {
        const Size size{number(*object, "width", 0.f), number(*object, "height", 0.f)};
        // An object that shows a tile is given by its bottom-left corner, any other by its top-left one.
        const float drop = object->first_attribute("gid") ? 0 : size.height;
        // In a map 320 high, a rectangle with y 64 and height 32 has its bottom edge at 320 - 32 -
        // 64 = 224; a tile object with the same y has it at 320 - 64 = 256.
        const Point corner = Point{0, map.contentSize().height - drop} + offsetOf(*object, "x", "y");
        map.addObject(text(group, "name"), {text(*object, "name"), {corner, size}, propertiesOf(*object)});
    }
}

void readLayers(const Element& parent, const Appearance& outer, TileSet* tileSet, TileMap& map)
{
    // Groups leave no node behind: their layers become direct children of the map, in file order,
    // which is where TileMap::layer looks for them. The nesting check in XmlFile also bounds this
    // recursion.
    for (const Element* element : childrenOf(&parent))
    {
        const std::string_view kind = element->name();
        if (kind == "layer")
            readTileLayer(*element, outer.within(*element), tileSet, map);
        else if (kind == "group")
            readLayers(*element, outer.within(*element), tileSet, map);
        else if (kind == "objectgroup")
            readObjects(*element, map);
    }
}

TileMap* readMap(const std::string& path)
{
    const XmlFile file(path, "map");
    const Element& root = file.root();
    if (text(root, "orientation") != "orthogonal" || number(root, "infinite", 0) != 0)
        throw std::runtime_error("it must be orthogonal and of a fixed size");

    TileSet* tileSet = readTileSets(file);
    auto* map = make<TileMap>(extent(root, "width", 1), extent(root, "height", 1), tileSizeOf(root), tileSet);
    readLayers(root, {}, tileSet, *map);
    return map;
}

}

TileMap* readTmx(const std::string& path)
{
    return readingFile(path, [&] { return readMap(path); });
}

}
