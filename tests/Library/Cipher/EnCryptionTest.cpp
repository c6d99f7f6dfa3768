/*
 * Encrypts texts to Base64 and back with a key set through InitKey, which has to come before the
 * first use. Equal keys must read each other's output, while a different key gives other text.
 * Missing keys, unknown cipher names and malformed input are reported by exceptions. The shared
 * settings cipher is compared with a separately keyed one.
 */
#include "Library/Cipher/EnCryption.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

TEST(EnCryption, RoundTripsTextsOfAnyLength)
{
    TEnCryption cipher;
    cipher.InitKey("QRW7391", "TCipher_1DES");
    // The lengths include 8 bytes, the block size of DES, and one byte either side of a full
    // block's end with 9, plus multi-byte and non-text bytes.
    for (std::string_view plain : {"a", "12345678", "123456789", "清单数据库密码", "混合 text, 中文 and \x01\xFF bytes"}) {
        const std::string text = cipher.EncryptString(plain);
        EXPECT_NE(text, plain);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(cipher.DecryptString(text), plain);
    }
    // Empty text stays empty in both directions, with no padding block added.
    EXPECT_EQ(cipher.EncryptString(""), "");
    EXPECT_EQ(cipher.DecryptString(""), "");
}

TEST(EnCryption, KeyDecides)
{
    TEnCryption a, b, c;
    a.InitKey("QRW7391", "TCipher_1DES");
    b.InitKey("QRW7392", "tcipher_1des");
    c.InitKey("QRW7391", "TCipher_1DES");
    const std::string text = a.EncryptString("工程数据");
    EXPECT_NE(b.EncryptString("工程数据"), text);
    // A wrong key yields different bytes and does not throw, so a caller cannot detect it by
    // exception.
    EXPECT_NE(b.DecryptString(text), "工程数据");
    EXPECT_EQ(c.DecryptString(text), "工程数据");
    // The stored key property is not what the operations use.
    c.SetKey("other");
    EXPECT_EQ(c.DecryptString(text), "工程数据");
}

TEST(EnCryption, Failures)
{
    TEnCryption cipher;
    EXPECT_THROW(cipher.EncryptString("x"), kvld::Exception); // no InitKey yet
    EXPECT_THROW(cipher.InitKey("k", "TCipher_Blowfish"), kvld::Exception);
    cipher.InitKey("k", "TCipher_1DES");
    // "abc" is not a multiple of four characters, "ab=c" has padding before a character, and
    // "YWJj\n" is a complete group followed by a line break, which is not skipped.
    for (std::string_view bad : {"abc", "ab=c", "YWJj\n"}) {
        try {
            cipher.DecryptString(bad);
            // Reached only when nothing was thrown; an exception of another type passes the
            // handler and fails the test too.
            ADD_FAILURE() << bad;
        } catch (const kvld::EConvertError& e) {
            EXPECT_STREQ(e.what(), "Input can not be convert to MIME64 Format.");
        }
    }
}

TEST(EnCryption, PublishedTextsAndTheSettingsCipher)
{
    TEnCryption cipher;
    const auto* key = cipher.ClassInfo().FindProp("KEY");
    const auto* context = cipher.ClassInfo().FindProp("Context");
    ASSERT_TRUE(key && context);
    key->FSet(cipher, kvld::TVariant("k1"));
    context->FSet(cipher, kvld::TVariant("c1"));
    EXPECT_EQ(cipher.GetKey(), "k1");
    EXPECT_EQ(context->FGet(cipher).AsString(), "c1");

    // Keyed by the default of SettingsCipherKey.
    TEnCryption& settings = kvld::SettingsCipher();
    // Each call returns the same object, so its users share one key state.
    EXPECT_EQ(&settings, &kvld::SettingsCipher());
    TEnCryption reader;
    reader.InitKey("QRW7391", "TCipher_1DES");
    EXPECT_EQ(reader.DecryptString(settings.EncryptString("密码")), "密码");
}
