#pragma once

#include "Library/QVLib/String.h"

#include <memory>
#include <string>
#include <string_view>

namespace QVLib
{

enum class eByteArrayFileMode
{
    Text,
    Binary
};
enum class eByteArrayCrypto
{
    None,
    AES
};

/// A buffer of bytes that loads and saves files, and deciphers what it loads once the automatic crypto is set.
class cByteArray
{
public:
    cByteArray() = default;
    explicit cByteArray(const char* text);
    explicit cByteArray(const cBasicString& text);

    /// These two decipher. They cannot report a failure: use AssignData or LoadFile where it matters.
    cByteArray(const void* data, int length);
    cByteArray(const cBasicString& path, eByteArrayFileMode mode);

    bool AssignData(const void* data, int length, bool decrypt);
    /// Takes the characters up to the first zero.
    bool AssignString(const cBasicString& text);
    void Clear();

    int GetLength() const;
    /// The bytes themselves, zeros included; valid until the array changes.
    std::string_view GetView() const { return _Bytes; }
    std::shared_ptr<char[]> GetData() const;
    std::shared_ptr<unsigned char[]> GetUnsignedData() const;
    /// The bytes up to the first zero.
    cBasicString ToString() const;

    bool LoadFile(const cBasicString& path, eByteArrayFileMode mode, bool decrypt);
    bool ToFile(const cBasicString& path, eByteArrayFileMode mode) const;

    /// The enciphered form is seven arbitrary bytes, then AES-128 in CBC mode. A failure changes nothing.
    bool Encrypt(eByteArrayCrypto crypto, const cByteArray& key);
    bool Decrypt(eByteArrayCrypto crypto, const cByteArray& key);
    bool AESEncrypt(const cByteArray& key);
    bool AESDecrypt(const cByteArray& key);

    static int GetCryptoHeaderSize();
    static std::shared_ptr<cByteArray> GenerateCryptoHeader();

    static void SetAutoCrypto(eByteArrayCrypto crypto);
    static void SetAutoKey(const cByteArray& key);

private:
    static eByteArrayCrypto _AutoCrypto;
    static cByteArray _AutoKey;

    std::string _Bytes;
};

}
