#include "Engine/Render/Font.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Mask.h"
#include "Engine/Render/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

namespace engine
{
namespace
{

/// The process has one typeface library, on which a face may be opened or closed by one thread at a time; the check of
/// the installed faces opens them away from the thread that draws.
std::mutex faceFiles;

TTF_Font* openFile(const std::string& file, int points, unsigned resolution)
{
    const std::scoped_lock lock(faceFiles);
    return TTF_OpenFontDPI(file.c_str(), points, resolution, resolution);
}

void closeFile(TTF_Font* font)
{
    const std::scoped_lock lock(faceFiles);
    TTF_CloseFont(font);
}

}

/// One font file, opened at one size.
class Face
{
public:
    explicit Face(TTF_Font* font) : _font(font, closeFile)
    {
        // Glyphs keep their true advances, so a line takes the same room at whatever scale it is drawn.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }

    bool has(char32_t code) const { return TTF_GlyphIsProvided32(_font.get(), code) != 0; }
    int lineHeight() const { return std::max(TTF_FontLineSkip(_font.get()), TTF_FontHeight(_font.get())); }
    int ascent() const { return TTF_FontAscent(_font.get()); }
    /// From the top of a line; half of the gap between lines lies above the letters.
    int baseline() const { return ascent() + (lineHeight() - TTF_FontHeight(_font.get()) + 1) / 2; }

    int width(const std::string& text) const
    {
        int pixels = 0;
        TTF_SizeUTF8(_font.get(), text.c_str(), &pixels, nullptr);
        return pixels;
    }

    Mask render(const std::string& text) const
    {
        // A shaded surface has one byte for each pixel, which runs from background to foreground.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderUTF8_Shaded(_font.get(), text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!surface)
            return {0, 0};
        Mask mask(surface->w, surface->h);
        for (std::ptrdiff_t y = 0; y < mask.height; ++y)
        {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            std::copy_n(row, mask.width, mask.levels.begin() + y * mask.width);
        }
        return mask;
    }

private:
    std::unique_ptr<TTF_Font, decltype(&closeFile)> _font;
};

namespace
{

constexpr const char* DefaultFont = "Lato-Bold";
constexpr const char* FallbackFont = "wqy-microhei";
constexpr std::pair<std::string_view, const char*> StandIns[] = {
    {"Arial", "Lato-Regular"}, {"Arial-BoldItalicMT", "Lato-BoldItalic"}, {"Marker Felt", "Lato-Black"}};

/// SDL takes only whole point sizes; at this resolution a point is a quarter of a pixel.
constexpr int PointsPerPixel = 4;
constexpr unsigned Resolution = 72 / PointsPerPixel;
/// Every open face holds a file, and resizing the window asks for ever new sizes.
constexpr std::size_t MaxOpenFaces = 128;
/// Any size tells whether a file opens.
constexpr int ProbePoints = 24 * PointsPerPixel;

struct Faces
{
    Faces() { TTF_Init(); }

    std::map<std::pair<std::string, int>, std::shared_ptr<Face>> open;
    /// The typefaces that were named as unusable, so that each is named once.
    std::set<std::string> unusable;
};

std::uint32_t readBigEndian(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t byte = at; byte < at + 4; ++byte)
        value = value << 8 | static_cast<unsigned char>(bytes[byte]);
    return value;
}

/// A table's checksum: the sum of its big-endian words, of which the last is filled up with nothing. On raw bytes,
/// since faces run to megabytes and are summed at every start.
std::uint32_t sumOfWords(std::string_view table)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(table.data());
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < table.size(); ++at)
        sum += static_cast<std::uint32_t>(bytes[at]) << (24 - 8 * (at % 4));
    return sum;
}

/// Whether every table of the face whose directory starts there holds what its checksum says. A font opens on its
/// directory alone, so a garbled table would only show as wrong or missing letters.
bool hasSoundTables(std::string_view file, std::size_t directory)
{
    constexpr std::size_t RecordsAt = 12;
    constexpr std::size_t RecordSize = 16;
    if (file.size() < directory + RecordsAt)
        return false;
    const std::size_t count = readBigEndian(file, directory + 4) >> 16;
    for (std::size_t record = directory + RecordsAt; record < directory + RecordsAt + count * RecordSize;
         record += RecordSize)
    {
        if (file.size() < record + RecordSize)
            return false;
        const std::uint32_t checksum = readBigEndian(file, record + 4);
        const std::size_t start = readBigEndian(file, record + 8);
        const std::size_t length = readBigEndian(file, record + 12);
        if (start > file.size() || length > file.size() - start)
            return false;
        // The header holds a sum of the whole file, which its own checksum leaves out; it is passed over.
        if (file.substr(record, 4) == "head")
            continue;
        if (sumOfWords(file.substr(start, length)) != checksum)
            return false;
    }
    return true;
}

/// Each face of a collection has a directory of its own.
bool hasSoundTables(std::string_view file)
{
    if (!file.starts_with("ttcf"))
        return hasSoundTables(file, 0);
    constexpr std::size_t OffsetsAt = 12;
    const std::size_t faces = file.size() < OffsetsAt ? 0 : readBigEndian(file, 8);
    if (faces == 0 || file.size() < OffsetsAt + faces * 4)
        return false;
    for (std::size_t face = 0; face < faces; ++face)
    {
        if (!hasSoundTables(file, readBigEndian(file, OffsetsAt + face * 4)))
            return false;
    }
    return true;
}

std::string findFontFile(const std::string& name)
{
    for (const char* ending : {".ttf", ".ttc", ".otf"})
    {
        if (std::string file = files::find("Fonts/" + name + ending); !file.empty())
            return file;
    }
    return {};
}

std::shared_ptr<Face> openFace(const std::string& name, float size)
{
    auto& open = immortal<Faces>().open;
    const int points = std::max(static_cast<int>(std::lround(size * PointsPerPixel)), PointsPerPixel);
    if (const auto found = open.find({name, points}); found != open.end())
        return found->second;
    if (open.size() >= MaxOpenFaces)
        open.clear();

    const std::string file = findFontFile(name);
    TTF_Font* font = file.empty() ? nullptr : openFile(file, points, Resolution);
    // A name that the game does not ship is asked for the default typeface, quietly; a file that it ships is not.
    if (!font && (!file.empty() || name == DefaultFont || name == FallbackFont) &&
        immortal<Faces>().unusable.insert(name).second)
        logError("The font " + name + " is missing or damaged.");
    return open[{name, points}] = font ? std::make_shared<Face>(font) : nullptr;
}

std::string withStandIn(const std::string& name)
{
    for (const auto& [foreign, standIn] : StandIns)
    {
        if (name == foreign)
            return standIn;
    }
    return name;
}

}

Font::Font(const std::string& name, float size) : _size(size), _face(openFace(withStandIn(name), size))
{
    if (!_face)
        _face = openFace(DefaultFont, size);
    // So that even the message that names a damaged default typeface can be read.
    if (!_face)
        _face = openFace(FallbackFont, size);
}

std::string Font::defaultFile()
{
    return fileOf(DefaultFont);
}

std::string Font::fileOf(const std::string& name)
{
    const std::string file = findFontFile(name);
    return "Fonts/" + (file.empty() ? name + ".ttf" : file.substr(file.find_last_of('/') + 1));
}

bool Font::canOpen(std::string_view path)
{
    immortal<Faces>(); // which starts the library
    const std::string file = files::find(path);
    TTF_Font* font = file.empty() ? nullptr : openFile(file, ProbePoints, Resolution);
    if (!font)
        return false;
    closeFile(font);
    const std::optional<std::string> bytes = files::read(file);
    return bytes && hasSoundTables(*bytes);
}

float Font::lineHeight() const
{
    return _face ? static_cast<float>(_face->lineHeight()) : _size;
}

float Font::width(std::string_view line) const
{
    int pixels = 0;
    for (const Run& run : split(line))
        pixels += run.face->width(run.text);
    return static_cast<float>(pixels);
}

void Font::draw(std::string_view line, Mask& mask, int left, int top) const
{
    for (const Run& run : split(line))
    {
        const Mask shape = run.face->render(run.text);
        mask.stamp(shape, left, top + _face->baseline() - run.face->ascent());
        left += shape.width;
    }
}

std::vector<Font::Run> Font::split(std::string_view line) const
{
    constexpr char32_t LastAscii = 0x7f;
    std::vector<Run> runs;
    while (_face && !line.empty())
    {
        const Character character = takeCharacter(line);
        const bool isLacking = character.code > LastAscii && !_face->has(character.code);
        const std::shared_ptr<Face> fallback = isLacking ? openFace(FallbackFont, _size) : nullptr;
        const std::shared_ptr<Face>& face = fallback ? fallback : _face;
        if (runs.empty() || runs.back().face != face)
            runs.push_back({face, {}});
        runs.back().text += character.bytes;
    }
    return runs;
}

}
