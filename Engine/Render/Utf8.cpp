/*
 * Splits UTF-8 text one character at a time, shortening the caller's view by the bytes taken.
 */
#include "Engine/Render/Utf8.h"

#include <bit>

namespace engine
{

Character takeCharacter(std::string_view& text)
{
    constexpr int BitsPerFollower = 6;
    constexpr unsigned FollowerMask = 0x3f;
    const auto byte = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };

    // The leading ones give the length: C3 A9 announces 2, and 3 << 6 | 0x29 is E9. A sequence cut
    // short yields what it has.
    const auto announced = static_cast<std::size_t>(std::countl_one(byte(0)));
    char32_t code = byte(0) & (0xffu >> announced);
    std::size_t length = 1;
    for (; length < announced && length < text.size() && std::countl_one(byte(length)) == 1; ++length)
        code = code << BitsPerFollower | (byte(length) & FollowerMask);

    const Character character{code, text.substr(0, length)};
    text.remove_prefix(length);
    return character;
}

}
