#include "Classes/GameSystem/Network/ServerReplies.h"

#include "Classes/GameSystem/Network/JsonObject.h"
#include "Classes/GameSystem/Network/MD5.h"
#include "Classes/GameSystem/Network/ServerRequests.h"
#include "Generated/Settings.h"
#include "Library/QVLib/Format.h"

#include <string_view>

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
/// The first byte of the characters from U+0080 to U+00BF, of which those up to U+009F are control characters.
constexpr unsigned char LATIN_1_LEAD_BYTE = 0xc2;
constexpr unsigned char LAST_CONTROL_TRAIL_BYTE = 0x9f;

/// The field leaves spaces out, and no keyboard types a control character. A reply is read as sound UTF-8.
bool IsTypedIntoTheField(std::string_view code)
{
    for (std::size_t at = 0; at < code.size(); ++at)
    {
        const auto character = static_cast<unsigned char>(code[at]);
        if (character <= ' ' || character == DELETE_CHARACTER)
            return false;
        if (character == LATIN_1_LEAD_BYTE && at + 1 < code.size() &&
            static_cast<unsigned char>(code[at + 1]) <= LAST_CONTROL_TRAIL_BYTE)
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
    return reply.GetInt("time");
}
