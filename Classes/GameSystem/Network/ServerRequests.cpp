#include "Classes/GameSystem/Network/ServerRequests.h"

#include <algorithm>
#include <initializer_list>

namespace
{

/// A form reader takes every other character inside a value for itself, '=' among them, so that the salt's characters
/// and the ledgers' texts go out as they are.
constexpr std::string_view ESCAPED_CHARACTERS = "&%+";
constexpr std::string_view HEXADECIMAL_DIGITS = "0123456789ABCDEF";
constexpr int BITS_PER_DIGIT = 4;
constexpr unsigned LOW_DIGIT_MASK = 0xF;

bool IsEscaped(char character)
{
    return ESCAPED_CHARACTERS.find(character) != std::string_view::npos;
}

void AppendValue(QVLib::cBasicString& body, std::string_view value)
{
    for (const char character : value)
    {
        if (!IsEscaped(character))
        {
            body += character;
            continue;
        }
        const auto byte = static_cast<unsigned char>(character);
        body += '%';
        body += HEXADECIMAL_DIGITS[byte >> BITS_PER_DIGIT];
        body += HEXADECIMAL_DIGITS[byte & LOW_DIGIT_MASK];
    }
}

/// A field's name is ours; its value may come from anywhere.
struct sFormField
{
    std::string_view Name;
    std::string_view Value;
};

QVLib::cBasicString FormBody(std::initializer_list<sFormField> fields)
{
    QVLib::cBasicString body;
    for (const sFormField& field : fields)
    {
        if (&field != fields.begin())
            body += '&';
        body += field.Name;
        body += '=';
        AppendValue(body, field.Value);
    }
    return body;
}

}

bool IsSentAsItStands(std::string_view value)
{
    return std::none_of(value.begin(), value.end(), IsEscaped);
}

QVLib::cBasicString CheckInfoBody(std::string_view inviteCode, std::string_view salt)
{
    return FormBody({{"code", inviteCode}, {"info", salt}});
}

QVLib::cBasicString SendLogBody(std::string_view inviteCode, std::string_view purchases, std::string_view systemGifts,
                                std::string_view inviteRewards)
{
    return FormBody(
        {{"code", inviteCode}, {"transaction", purchases}, {"system", systemGifts}, {"invite", inviteRewards}});
}
