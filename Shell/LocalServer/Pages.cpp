/*
 * Builds the JSON replies of the local server, keyed by the page names in the game's own URL
 * constants. A reply depends on the posted form, the clock or the values that its page was made
 * with. Invite codes carry their own check characters, so verifyReceipt recognises one without a
 * list of those given out.
 */
#include "Shell/LocalServer/Pages.h"

#include "Classes/Command/ServerCommands.h"
#include "Classes/GameSystem/Network/MD5.h"
#include "Classes/GameSystem/Network/ServerAddress.h"
#include "Engine/Core/Clock.h"
#include "Library/QVLib/Format.h"

#include <algorithm>
#include <charconv>

namespace shell
{

namespace
{

using QVLib::MakeFormatString;

constexpr std::size_t codeStemLength = 6;
constexpr std::size_t codeCheckLength = 2;
/// A friend's invite code adds one part in this many to a pack.
constexpr int inviteBonusDivisor = 5;
constexpr std::size_t escapeDigits = 2;
constexpr std::size_t escapeLength = 1 + escapeDigits;
constexpr int hexadecimal = 16;

std::string toUpperCase(std::string text)
{
    // std::toupper is undefined for most negative values, which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

std::string digestOf(const std::string& text, std::size_t length)
{
    return toUpperCase(MD5Digest(text).substr(0, length));
}

std::string withCheckDigits(const std::string& stem)
{
    return stem + digestOf(stem, codeCheckLength);
}

bool isInviteCode(const std::string& code)
{
    return code.size() == codeStemLength + codeCheckLength && code == withCheckDigits(code.substr(0, codeStemLength));
}

/// As a form reader takes it: '+' is a space, and '%' with two hexadecimal digits the byte that they write.
std::string decodeFormValue(std::string_view value)
{
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at)
    {
        unsigned byte = 0;
        const char* digits = value.data() + at + 1;
        // The length check keeps from_chars inside the value, and the end pointer demands both
        // digits: "%41" becomes 'A', while "%4g" stays as written.
        if (value[at] == '%' && value.size() - at >= escapeLength &&
            std::from_chars(digits, digits + escapeDigits, byte, hexadecimal).ptr == digits + escapeDigits)
        {
            text += static_cast<char>(byte);
            at += escapeDigits;
        }
        else
            text += value[at] == '+' ? ' ' : value[at];
    }
    return text;
}

Reply giveInviteCode(const Form&)
{
    return {MakeFormatString(R"({"error":0,"code":"%s"})", makeInviteCode(engine::clock::now().count()))};
}

Reply tellTime(const Form&)
{
    return {MakeFormatString(R"({"error":0,"time":%d})", engine::clock::seconds())};
}

Reply verifyReceipt(const Form& receipt)
{
    // Codes are made in upper case, so a typed one is raised before the exact comparison. The
    // player's own code earns nothing. The division drops the remainder: an amount of 12 gives a
    // bonus of 2.
    const std::string claimedCode = toUpperCase(receipt["claiming_code"]);
    const bool isInvited = isInviteCode(claimedCode) && claimedCode != receipt["invite_code"];
    const int bonus = isInvited ? QVLib::StringToInt(receipt["amount"]) / inviteBonusDivisor : 0;
    return {MakeFormatString(R"({"error":0,"invite":%d,"bonus":%d})", isInvited ? 1 : 0, bonus)};
}

}

std::string Form::operator[](const std::string& name) const
{
    // The '&' put in front lets the first field match too, and keeps "c" from matching inside
    // "bc=". It also shifts the text by one, so the match's index is where the name starts in
    // _body: for "bc" in "a=1&bc=2" it is 4, and the value starts at 4 + 2 + 1 = 7.
    const std::size_t field = ('&' + _body).find('&' + name + '=');
    if (field == std::string::npos)
        return {};
    const std::string rest = _body.substr(field + name.size() + 1);
    return decodeFormValue(rest.substr(0, rest.find('&')));
}

Pages standardPages()
{
    return {
        {CHECK_INFO_URL.Page, granting(0, 0)},    {INVITE_CODE_URL.Page, giveInviteCode},
        {REQUEST_TIME_URL.Page, tellTime},        {SEND_LOG_RECEIPT_URL.Page, always({R"({"error":0})"})},
        {VERIFY_RECEIPT_URL.Page, verifyReceipt},
    };
}

Page always(Reply reply)
{
    return [reply = std::move(reply)](const Form&) { return reply; };
}

Page granting(int gift, int referralMoney, bool wantsLog)
{
    // The checksum is computed from the request's own info field as well as the amounts, so it
    // cannot be prepared when the page is made.
    return [=](const Form& form) {
        return Reply{MakeFormatString(R"({"error":0,"info":"%s","system":%d,"invite":%d,"log":%s})",
                                      cCheckInfoCommand::Checksum(form["info"], gift, referralMoney), gift,
                                      referralMoney, wantsLog ? "true" : "false")};
    };
}

std::string makeInviteCode(long long serial)
{
    // Six digest characters of the serial's decimal text, then two of the digest of those six. The
    // same serial gives the same code.
    return withCheckDigits(digestOf(std::to_string(serial), codeStemLength));
}

}
