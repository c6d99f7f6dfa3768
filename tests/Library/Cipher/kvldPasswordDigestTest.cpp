/*
 * Makes salted digests from passwords and compares stored texts with entered ones. A stored text
 * that lacks the digest form is compared as a plain password.
 */
#include "Library/Cipher/kvldPasswordDigest.h"

#include <gtest/gtest.h>

TEST(PasswordDigest, SaltedDigestsCheckTheirPasswordOnly)
{
    const std::string a = kvld::MakePasswordDigest("秘密");
    const std::string b = kvld::MakePasswordDigest("秘密");
    EXPECT_TRUE(kvld::IsPasswordDigest(a));
    EXPECT_EQ(a.find("秘密"), std::string::npos);
    // A fresh salt every time: equal passwords give different stored texts.
    EXPECT_NE(a, b);
    EXPECT_TRUE(kvld::PasswordMatches(a, "秘密"));
    EXPECT_TRUE(kvld::PasswordMatches(b, "秘密"));
    EXPECT_FALSE(kvld::PasswordMatches(a, "秘"));
    // Entering the stored digest itself must not count as the password.
    EXPECT_FALSE(kvld::PasswordMatches(a, a));
    // An empty password is stored as empty text, which then matches only empty input.
    EXPECT_EQ(kvld::MakePasswordDigest(""), "");
}

TEST(PasswordDigest, PlainPasswordsOfOlderFilesStillCheck)
{
    EXPECT_FALSE(kvld::IsPasswordDigest("abc"));
    EXPECT_TRUE(kvld::PasswordMatches("abc", "abc"));
    EXPECT_FALSE(kvld::PasswordMatches("abc", "abd"));
    EXPECT_TRUE(kvld::PasswordMatches("", ""));
    EXPECT_FALSE(kvld::PasswordMatches("", "x"));
    // Near misses of the digest form are plain texts.
    std::string digest = kvld::MakePasswordDigest("x");
    digest.back() = 'G';
    EXPECT_FALSE(kvld::IsPasswordDigest(digest));
    // This cuts off the 'G' just written, so length alone is wrong here.
    EXPECT_FALSE(kvld::IsPasswordDigest(digest.substr(0, digest.size() - 1)));
}
