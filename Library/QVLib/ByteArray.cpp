/*
 * Holds bytes in memory, moves them to and from files, and enciphers or deciphers them in place
 * through OpenSSL. Loading and assigning can hand over to Decrypt with a crypto mode and key
 * shared by the whole process, which must both be set before the first enciphered load. AESEncrypt
 * and AESDecrypt add and strip the header and the padding, and leave the whole blocks to
 * RunCipher.
 */
#include "Library/QVLib/ByteArray.h"

#include "Generated/Settings.h"
#include "Library/QVLib/Random.h"

#include <openssl/evp.h>

#include <array>
#include <climits>
#include <fstream>
#include <optional>

namespace QVLib
{
namespace
{

constexpr std::size_t CryptoHeaderSize = 7;
constexpr std::size_t KeySize = 16;
constexpr std::size_t BlockSize = 16;
constexpr std::size_t ReadChunkSize = 16 * 1024;

enum class eDirection
{
    Decipher,
    Encipher
};

const unsigned char* AsUnsigned(const char* bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes);
}

/// Runs AES-128 in CBC mode over whole blocks; the padding is the caller's.
std::optional<std::string> RunCipher(eDirection direction, std::string_view key, std::string_view input)
{
    // OpenSSL takes the key as a bare pointer and reads 16 bytes from it, so a key of another
    // length must be refused here.
    if (key.size() != KeySize || input.empty() || input.size() % BlockSize != 0)
    {
        return std::nullopt;
    }

    const std::shared_ptr<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string output(input.size(), '\0');
    int length = 0;
    // With padding off and whole blocks as input, the update writes the entire output, so no final
    // call is needed.
    const bool succeeded = context &&
                           EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, AsUnsigned(key.data()),
                                             AsUnsigned(Settings::ContentIV), direction == eDirection::Encipher) &&
                           EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                           EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &length,
                                            AsUnsigned(input.data()), static_cast<int>(input.size()));
    return succeeded ? std::optional(std::move(output)) : std::nullopt;
}

std::optional<std::ios::openmode> GetOpenMode(eByteArrayFileMode mode)
{
    switch (mode)
    {
    case eByteArrayFileMode::Text:
        return std::ios::openmode{};
    case eByteArrayFileMode::Binary:
        return std::ios::binary;
    }
    // Reached by a value that is not in the enumeration; callers then fail without touching a
    // file.
    return std::nullopt;
}

// The copy has exactly as many bytes as the array, with no zero added at the end.
template <class Byte>
std::shared_ptr<Byte[]> CopyBytes(std::string_view bytes)
{
    std::shared_ptr<Byte[]> copy(new Byte[bytes.size()]);
    std::ranges::copy(bytes, copy.get());
    return copy;
}

}

eByteArrayCrypto cByteArray::_AutoCrypto = eByteArrayCrypto::None;
cByteArray cByteArray::_AutoKey;

cByteArray::cByteArray(const char* text)
{
    AssignString(text);
}

cByteArray::cByteArray(const cBasicString& text)
{
    AssignString(text);
}

cByteArray::cByteArray(const void* data, int length)
{
    AssignData(data, length, true);
}

cByteArray::cByteArray(const cBasicString& path, eByteArrayFileMode mode)
{
    LoadFile(path, mode, true);
}

bool cByteArray::AssignData(const void* data, int length, bool decrypt)
{
    // A negative length gives an empty array. If deciphering then fails, the array keeps the bytes
    // as given, so the result must be checked.
    _Bytes = cBasicString(static_cast<const char*>(data), std::max(length, 0));
    return !decrypt || Decrypt(_AutoCrypto, _AutoKey);
}

bool cByteArray::AssignString(const cBasicString& text)
{
    _Bytes = text.c_str();
    return true;
}

void cByteArray::Clear()
{
    _Bytes.clear();
}

int cByteArray::GetLength() const
{
    return static_cast<int>(_Bytes.size());
}

std::shared_ptr<char[]> cByteArray::GetData() const
{
    return CopyBytes<char>(_Bytes);
}

std::shared_ptr<unsigned char[]> cByteArray::GetUnsignedData() const
{
    return CopyBytes<unsigned char>(_Bytes);
}

cBasicString cByteArray::ToString() const
{
    return _Bytes.c_str();
}

bool cByteArray::LoadFile(const cBasicString& path, eByteArrayFileMode mode, bool decrypt)
{
    const auto openMode = GetOpenMode(mode);
    if (!openMode)
    {
        return false;
    }

    std::ifstream file(path, *openMode);
    std::string bytes;
    std::array<char, ReadChunkSize> chunk;
    while (file)
    {
        // The last read fails on a short chunk, yet gcount still tells how many bytes came: a file
        // of 20,000 bytes gives 16,384 and then 3,616.
        file.read(chunk.data(), chunk.size());
        bytes.append(chunk.data(), file.gcount());
    }
    // A file that could not be opened never reaches its end, so it fails here and the old bytes
    // stay; an empty file succeeds.
    if (file.bad() || !file.eof())
    {
        return false;
    }
    _Bytes = std::move(bytes);
    return !decrypt || Decrypt(_AutoCrypto, _AutoKey);
}

bool cByteArray::ToFile(const cBasicString& path, eByteArrayFileMode mode) const
{
    const auto openMode = GetOpenMode(mode);
    if (!openMode)
    {
        return false;
    }

    std::ofstream file(path, *openMode);
    file << _Bytes;
    // Closing writes out what is still buffered, so an error such as a full disk may show only
    // afterwards.
    file.close();
    return !file.fail();
}

bool cByteArray::Encrypt(eByteArrayCrypto crypto, const cByteArray& key)
{
    return crypto == eByteArrayCrypto::AES ? AESEncrypt(key) : crypto == eByteArrayCrypto::None;
}

bool cByteArray::Decrypt(eByteArrayCrypto crypto, const cByteArray& key)
{
    return crypto == eByteArrayCrypto::AES ? AESDecrypt(key) : crypto == eByteArrayCrypto::None;
}

bool cByteArray::AESEncrypt(const cByteArray& key)
{
    // Between 1 and 16 bytes, each holding their number: 20 bytes get 12, and 32 get a whole block
    // of 16, so that deciphering finds a count in the last byte in either case.
    const std::size_t padding = BlockSize - _Bytes.size() % BlockSize;
    const std::string padded = _Bytes + std::string(padding, static_cast<char>(padding));
    const auto body = RunCipher(eDirection::Encipher, key._Bytes, padded);
    if (!body)
    {
        return false;
    }
    // The 20 bytes of the example end up as 7 + 32 = 39.
    _Bytes = GenerateCryptoHeader()->_Bytes + *body;
    return true;
}

bool cByteArray::AESDecrypt(const cByteArray& key)
{
    const std::string_view body = sTextView<char>(_Bytes).Slice(CryptoHeaderSize, _Bytes.npos);
    const auto padded = RunCipher(eDirection::Decipher, key._Bytes, body);
    if (!padded)
    {
        return false;
    }
    // There is a last byte, since RunCipher refuses empty input. The cast keeps a char above 127
    // from turning into a negative number and then a huge size.
    const std::size_t padding = static_cast<unsigned char>(padded->back());
    if (padding < 1 || padding > BlockSize)
    {
        return false;
    }
    _Bytes = padded->substr(0, padded->size() - padding);
    return true;
}

int cByteArray::GetCryptoHeaderSize()
{
    return CryptoHeaderSize;
}

std::shared_ptr<cByteArray> cByteArray::GenerateCryptoHeader()
{
    auto header = std::make_shared<cByteArray>();
    header->_Bytes.resize(CryptoHeaderSize);
    std::ranges::generate(header->_Bytes, [] { return static_cast<char>(RandomRange(0, UCHAR_MAX)); });
    return header;
}

void cByteArray::SetAutoCrypto(eByteArrayCrypto crypto)
{
    _AutoCrypto = crypto;
}

void cByteArray::SetAutoKey(const cByteArray& key)
{
    _AutoKey = key;
}

}
