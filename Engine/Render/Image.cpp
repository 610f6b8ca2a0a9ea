/*
 * Decodes pictures into premultiplied pixels, checks that picture files are whole, and answers
 * whether parts of an image are opaque. Sizes and checks of a PNG come from its chunks, while
 * other kinds go through SDL's decoder. The verdict on a file is kept under the file's size and
 * time of writing, in a map that threads share behind a lock. An opacity map scans the image once,
 * when it is built, and then answers from four stored sums.
 */
#include "Engine/Render/Image.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace engine
{
namespace
{

constexpr int BlockSide = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

std::optional<Size> readPngSize(const std::string& file)
{
    // The signature takes 8 bytes, and the first chunk's length and type 4 each, so the width
    // begins at byte 16 and the height follows it.
    constexpr std::streamoff SizeOffset = 16;

    std::ifstream stream(file, std::ios::binary);
    std::string start(PngSignature.size(), '\0');
    std::array<std::uint32_t, 2> sides{};
    stream.read(start.data(), std::ssize(start));
    stream.seekg(SizeOffset).read(reinterpret_cast<char*>(sides.data()), sizeof sides);
    // A stream that has failed stays failed, so this one test covers the opening, both reads and
    // the seek.
    if (!stream || start != PngSignature)
        return std::nullopt;
    return Size{static_cast<float>(SDL_SwapBE32(sides[0])), static_cast<float>(SDL_SwapBE32(sides[1]))};
}

/// What a file held when it was read: a file that is replaced is read again.
struct FileState
{
    std::string file;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;

    auto operator<=>(const FileState&) const = default;
};

std::optional<FileState> stateOf(const std::string& file)
{
    std::error_code error;
    FileState state{file, std::filesystem::file_size(file, error), {}};
    // The second call would clear the error of the first, so it runs only when there is none.
    if (!error)
        state.written = std::filesystem::last_write_time(file, error);
    return error ? std::nullopt : std::optional(state);
}

struct CheckedPictures
{
    std::mutex lock;
    // A replaced file gets a new key; the entry for its old state stays.
    std::map<FileState, bool> isSound;
};

std::uint32_t readBigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    // The cast keeps a byte above 127 from being sign-extended over the higher bits. The bytes 0,
    // 0, 1, 44 give 1 * 256 + 44 = 300.
    for (const char byte : bytes.substr(0, 4))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// Whether the bytes after a PNG's signature are whole chunks, each with its checksum, from a header of a picture
/// that has pixels, through its data, to the end. A file that is cut short or garbled fails; reading it is a fraction
/// of inflating its pixels.
bool hasWholeChunks(std::string_view bytes)
{
    // A chunk's length, type and checksum frame its data; a header holds the width, height and five bytes more.
    constexpr std::size_t FrameSize = 12;
    constexpr std::uint32_t HeaderSize = 13;
    bool hasData = false;
    for (bool isFirst = true; bytes.size() >= FrameSize; isFirst = false)
    {
        const std::uint32_t length = readBigEndian(bytes);
        // The loop's condition keeps the subtraction from wrapping, and a length read from the
        // file is never added to anything before it has passed this test.
        if (length > bytes.size() - FrameSize)
            return false;
        // The checksum covers the type and the data but not the length, and it lies right after
        // them: for a header of 13 bytes, at 8 + 13 = 21.
        const std::string_view typeAndData = bytes.substr(4, 4 + length);
        const std::string_view type = typeAndData.substr(0, 4);
        const auto* start = reinterpret_cast<const Bytef*>(typeAndData.data());
        if (crc32(0, start, static_cast<uInt>(typeAndData.size())) != readBigEndian(bytes.substr(8 + length)))
            return false;
        // The length is tested before the sides are read, because substr() throws when it starts
        // past the end, as it could in a chunk with one byte of data.
        if (isFirst && (type != "IHDR" || length != HeaderSize || readBigEndian(typeAndData.substr(4)) == 0 ||
                        readBigEndian(typeAndData.substr(8)) == 0))
            return false;
        // The end chunk must also be the last thing in the file, so bytes that trail it count as
        // damage.
        if (type == "IEND")
            return hasData && bytes.size() == FrameSize + length;
        hasData |= type == "IDAT";
        bytes.remove_prefix(FrameSize + length);
    }
    // The bytes ran out before an end chunk came.
    return false;
}

/// A PNG by its chunks, and any other kind of picture by decoding it.
bool isWhole(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    if (bytes.starts_with(PngSignature))
        return hasWholeChunks(std::string_view(bytes).substr(PngSignature.size()));
    // The stream only borrows `bytes`, which must outlive the decoding; the 1 has SDL close the
    // stream itself.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    return decoded != nullptr;
}

bool isSound(const std::string& file)
{
    // The state is taken before the file is read. If the file is replaced in between, the verdict
    // is stored under the old state, and the next call looks for the new one.
    const std::optional<FileState> state = stateOf(file);
    if (!state)
        return false;
    auto& pictures = immortal<CheckedPictures>();
    {
        const std::lock_guard held(pictures.lock);
        if (const auto known = pictures.isSound.find(*state); known != pictures.isSound.end())
            return known->second;
    }
    // The lock is not held while the file is read, so that a large file does not hold up other
    // threads. Two threads may then check the same file at once, and each stores its verdict.
    const bool sound = isWhole(file);
    const std::lock_guard held(pictures.lock);
    return pictures.isSound[*state] = sound;
}

bool isBlockOpaque(const Image& image, int column, int row)
{
    // Blocks at the right and bottom edges may be cut short: in an image 10 pixels wide, column 2
    // covers only pixels 8 and 9.
    const int right = std::min((column + 1) * BlockSide, image.width);
    const int bottom = std::min((row + 1) * BlockSide, image.height);
    const Pixel* pixels = image.pixels.data();
    for (int y = row * BlockSide; y < bottom; ++y)
    {
        for (int x = column * BlockSide; x < right; ++x)
        {
            if (pixels[y * image.width + x].a != SDL_ALPHA_OPAQUE)
                return false;
        }
    }
    return true;
}

/// The blocks that a span of pixels touches, as the first and the one past the last.
std::pair<int, int> blocksOf(float from, float to, int count)
{
    // The ends may come in either order. A span from 5 to 9 touches blocks 1 and 2, which gives 1
    // and 3.
    const auto first = static_cast<int>(std::floor(std::min(from, to) / BlockSide));
    const auto end = static_cast<int>(std::ceil(std::max(from, to) / BlockSide));
    // At least one block is always given, even for an empty span or one outside the image, which
    // gets the nearest block at the edge. `count` must be at least 1, or the bounds of the clamp
    // would cross.
    const int clampedFirst = std::clamp(first, 0, count - 1);
    return {clampedFirst, std::clamp(end, clampedFirst + 1, count)};
}

}

std::optional<Image> Image::decode(const std::string& file)
{
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded)
        return std::nullopt;
    // Premultiplying works on 32-bit pixels, so pictures with a palette or without alpha are
    // converted first.
    const Surface straight(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!straight)
        return std::nullopt;
    Image image(straight->w, straight->h);
    // SDL may pad the rows of a surface, hence its own pitch; the rows of the image lie back to
    // back.
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * static_cast<int>(sizeof(Pixel)));
    return image;
}

std::optional<Size> Image::measure(const std::string& file)
{
    // Only the first 24 bytes are looked at, so a PNG that is damaged further on still has a size.
    if (const auto size = readPngSize(file))
        return size;
    const auto image = decode(file);
    return image ? std::optional(image->size()) : std::nullopt;
}

std::string findUnreadablePicture(std::string_view path)
{
    const std::string file = files::find(path);
    if (!file.empty() && isSound(file))
        return {};
    std::string name = files::installedName(path);
    logError((file.empty() ? "Missing image: " : "Damaged image: ") + name);
    return name;
}

// The divisions round up, so 10 pixels make 3 columns. The grid of corners has one more column and
// row than the blocks, and its first ones stay 0, which spares the sums a special case at the
// edge.
OpacityMap::OpacityMap(const Image& image)
    : _columns((image.width + BlockSide - 1) / BlockSide), _rows((image.height + BlockSide - 1) / BlockSide),
      _holes(static_cast<std::size_t>(_columns + 1) * (_rows + 1))
{
    for (int row = 0; row < _rows; ++row)
    {
        int inRow = 0;
        for (int column = 0; column < _columns; ++column)
        {
            inRow += isBlockOpaque(image, column, row) ? 0 : 1;
            // The sum at a corner is the one directly above it plus the holes of this row so far,
            // so rows must be filled from the top.
            holesBefore(column + 1, row + 1) = holesBefore(column + 1, row) + inRow;
        }
    }
}

// The holes within a rectangle are the difference of two sums at its end row less the same
// difference at its first row; the region is opaque when the two are equal. With a single hole in
// column 1 of row 0, asking for that block compares 1 - 0 with 0 - 0, so it is not opaque. Since
// whole blocks are counted, a clear pixel just outside the region can also make the answer false.
bool OpacityMap::isOpaque(const Rect& region) const
{
    if (_columns == 0 || _rows == 0)
        return false;
    const auto [left, right] = blocksOf(region.left(), region.right(), _columns);
    const auto [first, end] = blocksOf(region.bottom(), region.top(), _rows);
    return holesBefore(right, end) - holesBefore(left, end) == holesBefore(right, first) - holesBefore(left, first);
}

}
