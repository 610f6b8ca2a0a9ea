/*
 * Checks byte arrays on their way through files and through AES, both alone and against the
 * openssl program. Enciphered data is a 7-byte header followed by padded 16-byte blocks. The
 * automatic cipher and its key are static, shared by all arrays, and make loading or constructing
 * an array decipher its bytes. A test that sets the cipher must therefore put it back to None, or
 * later tests would decipher plain data.
 */
#include "Library/QVLib/ByteArray.h"

#include "Generated/Settings.h"
#include "Library/QVLib/Format.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace QVLib;

namespace
{

constexpr auto Binary = eByteArrayFileMode::Binary;
// Sixteen bytes, the length of an AES-128 key; keys of fifteen are refused below.
const cByteArray Key("0123456789abcdef");

cByteArray FromBytes(std::string_view bytes)
{
    cByteArray array;
    array.AssignData(bytes.data(), static_cast<int>(bytes.size()), false);
    return array;
}

// The bytes are taken as unsigned, because a negative char would be widened and print as ffffff80
// instead of 80.
std::string ToHex(std::string_view bytes)
{
    std::string hex;
    for (const unsigned char byte : bytes)
    {
        hex += MakeFormatString("%02x", byte);
    }
    return hex;
}

}

TEST(ByteArray, ZeroBytesSurviveAFileButEndTheText)
{
    const cTemporaryFolder folder;
    // The length is given because the view would otherwise end at the zero byte.
    const std::string_view bytes("ab\0c", 4);
    ASSERT_TRUE(FromBytes(bytes).ToFile(folder.PathOf("file"), Binary));

    const cByteArray loaded(folder.PathOf("file"), Binary);
    EXPECT_EQ(std::string_view(loaded.GetData().get(), loaded.GetLength()), bytes);
    EXPECT_EQ(loaded.ToString(), "ab");
}

TEST(ByteArray, AFailedReadOrWriteIsReported)
{
    const cTemporaryFolder folder;
    cByteArray array("kept");
    EXPECT_FALSE(array.LoadFile(folder.PathOf("missing"), Binary, false));
    EXPECT_FALSE(array.LoadFile(folder.GetPath().string(), Binary, false));
    // The file exists, so the unknown mode alone must cause the refusal.
    EXPECT_FALSE(array.LoadFile(folder.Write("file", "x"), eByteArrayFileMode{2}, false));
    // On Linux this device opens but fails when written to, so the error appears after a
    // successful open.
    EXPECT_FALSE(array.ToFile("/dev/full", Binary));
    EXPECT_EQ(array.ToString(), "kept");
}

TEST(ByteArray, LoadsWhatOpenSslEnciphered)
{
    const cTemporaryFolder folder;
    const std::string text = "twenty-eight bytes of script";
    const cBasicString command =
        MakeFormatString("openssl enc -aes-128-cbc -K %s -iv %s -in '%s' -out '%s'", ToHex(Key.GetView()),
                         ToHex(Settings::ContentIV), folder.Write("plain", text), folder.PathOf("body"));
    ASSERT_EQ(std::system(command.c_str()), 0);

    // The cipher and key must be set before the array is constructed, since the constructor
    // deciphers what it loads. Seven bytes are put in front because openssl writes no such header.
    cByteArray::SetAutoCrypto(eByteArrayCrypto::AES);
    cByteArray::SetAutoKey(Key);
    EXPECT_EQ(cByteArray(folder.Write("file", "HEADER!" + folder.Read("body")), Binary).ToString(), text);
    cByteArray::SetAutoCrypto(eByteArrayCrypto::None);
}

TEST(ByteArray, EncipheringRoundTripsAtEveryPadding)
{
    for (const int length : {0, 1, 15, 16, 17})
    {
        const std::string text(length, 'x');
        cByteArray array(text);
        ASSERT_TRUE(array.AESEncrypt(Key));
        // Padding adds at least one byte: 15 bytes fill one block, 7 + 16 = 23, while 16 need a
        // second, 7 + 32 = 39.
        EXPECT_EQ(array.GetLength(), 7 + (length / 16 + 1) * 16);
        ASSERT_TRUE(array.AESDecrypt(Key));
        EXPECT_EQ(array.GetView(), text);
    }
}

TEST(ByteArray, BrokenCipherTextIsRefusedAndLeftAsItWas)
{
    cByteArray enciphered(std::string(32, 'x'));
    ASSERT_TRUE(enciphered.AESEncrypt(Key));

    // Cut after a whole block, it ends in the letter x, which is no padding.
    for (const int length : {0, 6, 7, 7 + 15, 7 + 16})
    {
        // The view points into the enciphered array, which must not change while the loop runs.
        const std::string_view cut = enciphered.GetView().substr(0, length);
        cByteArray array = FromBytes(cut);
        EXPECT_FALSE(array.AESDecrypt(Key)) << length;
        EXPECT_EQ(array.GetView(), cut);
    }
    EXPECT_FALSE(enciphered.AESDecrypt(cByteArray("fifteen bytes..")));
}

TEST(ByteArray, WhatTheChosenCipherEnciphersTheReaderDeciphers)
{
    const std::string text = "twenty-eight bytes of script";
    cByteArray array(text.c_str());
    ASSERT_TRUE(array.Encrypt(eByteArrayCrypto::None, Key));
    EXPECT_EQ(array.GetView(), text);
    EXPECT_FALSE(array.Encrypt(eByteArrayCrypto::AES, cByteArray("fifteen bytes..")));
    EXPECT_EQ(array.GetView(), text);

    ASSERT_TRUE(array.Encrypt(eByteArrayCrypto::AES, Key));
    EXPECT_EQ(cByteArray::GetCryptoHeaderSize(), 7);
    // The 28 bytes are padded to 32.
    EXPECT_EQ(array.GetLength(), cByteArray::GetCryptoHeaderSize() + 32);
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(array.GetUnsignedData().get()), array.GetLength()),
              array.GetView());

    cByteArray::SetAutoCrypto(eByteArrayCrypto::AES);
    cByteArray::SetAutoKey(Key);
    // This constructor deciphers too, so the cipher is switched off again before anything else is
    // built.
    cByteArray read(array.GetData().get(), array.GetLength());
    cByteArray::SetAutoCrypto(eByteArrayCrypto::None);
    EXPECT_EQ(read.GetView(), text);

    read.Clear();
    EXPECT_EQ(read.GetLength(), 0);
    EXPECT_EQ(read.ToString(), "");
}
