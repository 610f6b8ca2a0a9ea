/*
 * Hashes a text with OpenSSL in one call and spells out the digest.
 */
#include "Classes/GameSystem/Network/MD5.h"

#include "Library/QVLib/Format.h"

#include <openssl/evp.h>

#include <span>

QVLib::cBasicString MD5Digest(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);

    QVLib::cBasicString digits;
    // Two digits for each byte keep leading zeros: 10 becomes "0a".
    for (const unsigned byte : std::span(digest, length))
        digits += QVLib::MakeFormatString("%02x", byte);
    return digits;
}
