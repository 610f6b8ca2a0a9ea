/*
 * Turns a layer's text into tile numbers. decodeLayerData() picks the path by encoding and
 * compression: CSV is parsed directly, while base64 becomes bytes, is unpacked if compressed, and
 * is then joined into numbers. Damaged compressed data, unknown formats and a wrong cell count
 * throw std::runtime_error.
 */
#include "Engine/TileMap/LayerData.h"

#include <zlib.h>

#include <charconv>
#include <climits>
#include <stdexcept>

namespace engine
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

std::vector<Gid> parseCsv(std::string_view text)
{
    constexpr std::string_view Separators = ", \t\r\n";
    std::vector<Gid> cells;
    // Runs of separators count as one, so a line break after a comma makes no empty cell.
    for (std::size_t at = text.find_first_not_of(Separators); at != text.npos;
         at = text.find_first_not_of(Separators, at))
    {
        const auto result = std::from_chars(text.data() + at, text.data() + text.size(), cells.emplace_back());
        // A number too large for Gid fails here as well.
        if (result.ec != std::errc())
            throw std::runtime_error("a layer holds something that is no tile number");
        at = static_cast<std::size_t>(result.ptr - text.data());
    }
    return cells;
}

Bytes decodeBase64(std::string_view text)
{
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int BitsPerDigit = 6;
    Bytes bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char character : text)
    {
        const std::size_t digit = Digits.find(character);
        if (digit == Digits.npos)
            continue;
        bits = bits << BitsPerDigit | digit;
        bitCount += BitsPerDigit;
        if (bitCount >= CHAR_BIT)
        {
            // The bits left over wait for the next digit: "AQ" gives 0 and 16, twelve bits, of
            // which the top eight make the byte 1 and four remain.
            bitCount -= CHAR_BIT;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

Bytes decompress(Bytes packed, std::size_t maxSize)
{
    constexpr int DetectZlibOrGzip = 32;
    Bytes bytes(maxSize);
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    // Z_FINISH expects the whole stream in one call, so data that unpacks to more than maxSize
    // fails here too; shorter data passes and is caught by the cell count.
    const bool whole =
        inflateInit2(&stream, MAX_WBITS + DetectZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    // Comes before the throw, so that zlib's state is freed on failure as well.
    inflateEnd(&stream);
    if (!whole)
        throw std::runtime_error("a layer's compressed data is damaged");
    bytes.resize(stream.total_out);
    return bytes;
}

std::vector<Gid> fromLittleEndian(const Bytes& bytes)
{
    std::vector<Gid> cells(bytes.size() / sizeof(Gid));
    // The lowest byte comes first whatever the host's order: bytes 1 and 2 followed by zeros give
    // 513.
    for (std::size_t i = 0; i < cells.size() * sizeof(Gid); ++i)
        cells[i / sizeof(Gid)] |= Gid{bytes[i]} << (i % sizeof(Gid) * CHAR_BIT);
    return cells;
}

}

std::vector<Gid> decodeLayerData(std::string_view text, std::string_view encoding, std::string_view compression,
                                 std::size_t cellCount)
{
    std::vector<Gid> cells;
    if (encoding == "csv")
        cells = parseCsv(text);
    else if (encoding == "base64" && compression.empty())
        cells = fromLittleEndian(decodeBase64(text));
    else if (encoding == "base64" && (compression == "zlib" || compression == "gzip"))
        cells = fromLittleEndian(decompress(decodeBase64(text), cellCount * sizeof(Gid)));
    else
        throw std::runtime_error("layers must be CSV, or base64 with zlib, gzip or no compression");

    if (cells.size() != cellCount)
        throw std::runtime_error("a layer does not have the size of the map");
    return cells;
}

}
