#include "Classes/GameSystem/Network/ServerReplies.h"

#include "Classes/GameSystem/Network/JsonObject.h"
#include "Classes/GameSystem/Network/MD5.h"
#include "Classes/GameSystem/Network/ServerRequests.h"
#include "Engine/Render/Utf8.h"
#include "Generated/Settings.h"
#include "Library/QVLib/Format.h"

#include <algorithm>
#include <string_view>
#include <utility>

bool IsServedReply(bool succeeded, const cJsonObject& reply)
{
    return succeeded && reply.GetInt("error") == 0;
}

QVLib::cBasicString CheckInfoChecksum(const QVLib::cBasicString& salt, int system, int invite)
{
    return MD5Digest(QVLib::MakeFormatString("%s%s%08d%08d", Settings::ChecksumWord, salt, system, invite));
}

std::optional<sCheckInfoReply> ReadCheckInfoReply(const cJsonObject& reply, const QVLib::cBasicString& salt)
{
    const auto checksum = reply.GetString("info");
    const auto system = reply.GetInt("system");
    const auto invite = reply.GetInt("invite");
    const auto wantsLog = reply.GetBool("log");
    if (!checksum || !system || !invite || !wantsLog)
        return std::nullopt;

    if (*checksum != CheckInfoChecksum(salt, *system, *invite))
        return sCheckInfoReply{.WantsLog = *wantsLog};
    // A grant is never negative: a vouched-for reply that says otherwise is malformed, and neither logged nor applied.
    if (*system < 0 || *invite < 0)
        return std::nullopt;
    return sCheckInfoReply{.SystemGift = *system, .InviteReward = *invite, .WantsLog = *wantsLog};
}

namespace
{

/// Characters that draw nothing, from first to last: the control characters, every kind of space, the format
/// characters (soft hyphen, zero-width space, directional marks, word joiner, byte-order mark, tags and the like) and
/// the fillers of the Korean script.
constexpr std::pair<char32_t, char32_t> UNSEEN_CHARACTERS[] = {
    {0x0000, 0x0020},   {0x007f, 0x00a0},   {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},
    {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x115f, 0x1160},
    {0x1680, 0x1680},   {0x180e, 0x180e},   {0x2000, 0x200f},   {0x2028, 0x202f},   {0x205f, 0x2064},
    {0x2066, 0x206f},   {0x3000, 0x3000},   {0x3164, 0x3164},   {0xfeff, 0xfeff},   {0xffa0, 0xffa0},
    {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
    {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f},
};

bool IsSeen(char32_t character)
{
    return std::ranges::none_of(UNSEEN_CHARACTERS, [character](const auto& range) {
        return range.first <= character && character <= range.second;
    });
}

/// A friend reads the code off the screen and types it: each of its characters shows. A reply is read as sound UTF-8.
bool IsTypedIntoTheField(std::string_view code)
{
    while (!code.empty())
    {
        if (!IsSeen(engine::takeCharacter(code).code))
            return false;
    }
    return true;
}

}

std::optional<QVLib::cBasicString> ReadInviteCodeReply(const cJsonObject& reply)
{
    auto code = reply.GetString("code");
    if (code && (code->size() > INVITE_CODE_MAX_BYTES || !IsTypedIntoTheField(*code) || !IsSentAsItStands(*code)))
        return std::nullopt;
    return code;
}

std::optional<int> ReadServerTimeReply(const cJsonObject& reply)
{
    const auto time = reply.GetInt("time");
    return time && *time >= EARLIEST_SERVER_TIME ? time : std::nullopt;
}
