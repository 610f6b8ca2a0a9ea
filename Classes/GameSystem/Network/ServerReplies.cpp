#include "Classes/GameSystem/Network/ServerReplies.h"

#include "Classes/GameSystem/Network/JsonObject.h"
#include "Classes/GameSystem/Network/MD5.h"
#include "Classes/GameSystem/Network/ServerRequests.h"
#include "Generated/Settings.h"
#include "Library/QVLib/Format.h"

#include <algorithm>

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

constexpr unsigned char DELETE_CHARACTER = 0x7f;

/// The field leaves spaces out, and no keyboard types a control character.
bool IsTypedIntoTheField(unsigned char character)
{
    return character > ' ' && character != DELETE_CHARACTER;
}

}

std::optional<QVLib::cBasicString> ReadInviteCodeReply(const cJsonObject& reply)
{
    auto code = reply.GetString("code");
    if (code && (code->size() > INVITE_CODE_MAX_BYTES || !std::ranges::all_of(*code, IsTypedIntoTheField) ||
                 !IsSentAsItStands(*code)))
        return std::nullopt;
    return code;
}

std::optional<int> ReadServerTimeReply(const cJsonObject& reply)
{
    return reply.GetInt("time");
}
