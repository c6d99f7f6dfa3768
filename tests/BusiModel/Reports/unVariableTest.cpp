/*
 * Writes small binary dictionaries byte by byte and checks how they are read. The helpers encode
 * integers and strings behind a type byte, and File puts a first byte, a category count and a
 * closing zero around a body. In the body a category is a name, a count and that many variables,
 * and a variable is a name, a field name and a data type. A wrong first or last byte raises, while
 * an unreadable category makes the load return false and keeps the categories completed before it.
 */
#include "BusiModel/Reports/unVariable.h"

#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The typed values of the stream, written as the file holds them.
std::string Int(std::int32_t Value, int Width)
{
    // The type byte tells the width, and the value follows low byte first: -300 in width 2 becomes
    // 03 D4 FE. The value has to fit the width, since higher bytes are dropped.
    std::string out(1, static_cast<char>(Width == 1 ? 0x02 : Width == 2 ? 0x03 : 0x04));
    for (int i = 0; i < Width; ++i)
        out += static_cast<char>((static_cast<std::uint32_t>(Value) >> (8 * i)) & 0xFF);
    return out;
}
std::string Length32(std::size_t Count)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((Count >> (8 * i)) & 0xFF);
    return out;
}
enum class TEnc { ShortAnsi, LongAnsi, Utf16, Utf8 };
std::string Str(const std::string& Text, TEnc Encoding)
{
    switch (Encoding) {
    case TEnc::ShortAnsi: {
        const std::string gbk = kvld::Utf8ToGbk(Text);
        // The length is a single byte counting GBK bytes, so the encoded text may have at most 255
        // of them; 工程量 takes 6.
        return "\x06" + std::string(1, static_cast<char>(gbk.size())) + gbk;
    }
    case TEnc::LongAnsi: {
        const std::string gbk = kvld::Utf8ToGbk(Text);
        return "\x0C" + Length32(gbk.size()) + gbk;
    }
    case TEnc::Utf16: {
        // The texts here are within the basic plane: one unit per character.
        std::u16string units;
        for (std::size_t i = 0; i < Text.size();) {
            const auto c = static_cast<unsigned char>(Text[i]);
            if (c < 0x80) {
                units += static_cast<char16_t>(c);
                i += 1;
            } else {
                // Joins a three-byte UTF-8 sequence: E5 B7 A5 gives 0x5000 + 0xDC0 + 0x25 =
                // 0x5DE5, which is 工. Texts passed here must consist of ASCII and three-byte
                // characters, as two-byte ones are not told apart.
                units += static_cast<char16_t>(((c & 0x0F) << 12) | ((Text[i + 1] & 0x3F) << 6) | (Text[i + 2] & 0x3F));
                i += 3;
            }
        }
        // The length counts 16-bit units and not bytes, so 工程量 is written as 3 with 6 bytes after
        // it.
        std::string out = "\x12" + Length32(units.size());
        for (char16_t u : units)
            out += std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
        return out;
    }
    case TEnc::Utf8:
        return "\x14" + Length32(Text.size()) + Text;
    }
    return {};
}
// The closing zero is built as a one-character string, because the literal "\0" would be taken as
// an empty string and add nothing.
std::string File(int Categories, const std::string& Body) { return "\x01" + Int(Categories, 1) + Body + std::string(1, '\0'); }

class Dictionary : public ::testing::Test {
protected:
    bool Load(const std::string& Bytes) { return FDictionary.LoadFromFile(FTemp.Write("Print.dict", Bytes)); }
    kvld::test::TTempFolder FTemp;
    TDictionary FDictionary;
};

TEST_F(Dictionary, EveryStringEncodingAndIntegerWidthReadsTheSameValues)
{
    const struct {
        TEnc FEncoding;
        int FWidth;
    } cases[] = {{TEnc::ShortAnsi, 1}, {TEnc::LongAnsi, 2}, {TEnc::Utf16, 4}, {TEnc::Utf8, 1}};
    std::string body;
    // The same category is written once per encoding. The first integer is its number of
    // variables, the second the variable's data type.
    for (const auto& c : cases)
        body += Str("工程量", c.FEncoding) + Int(1, c.FWidth) + Str("工程量_名称", c.FEncoding) +
                Str("Name", c.FEncoding) + Int(1, c.FWidth);
    ASSERT_TRUE(Load(File(4, body)));
    ASSERT_EQ(FDictionary.Count(), 4);
    for (int i = 0; i < FDictionary.Count(); ++i) {
        const TCategory* category = FDictionary.Categories(i);
        EXPECT_EQ(category->GetName(), "工程量") << i;
        ASSERT_EQ(category->Count(), 1) << i;
        EXPECT_EQ(category->Variables(0)->GetName(), "工程量_名称") << i;
        EXPECT_EQ(category->Variables(0)->GetFieldName(), "Name") << i;
        EXPECT_EQ(category->Variables(0)->GetDataType(), 1) << i;
    }
    // Negative numbers keep their sign in every width.
    ASSERT_TRUE(Load(File(1, Str("C", TEnc::Utf8) + Int(3, 1) + Str("C_1", TEnc::Utf8) + Str("F", TEnc::Utf8) +
                                 Int(-2, 1) + Str("C_2", TEnc::Utf8) + Str("F", TEnc::Utf8) + Int(-300, 2) +
                                 Str("C_3", TEnc::Utf8) + Str("F", TEnc::Utf8) + Int(-70000, 4))));
    // Index 4 is the fifth category: loading again added to the four already in the dictionary
    // instead of replacing them.
    const TCategory* numbers = FDictionary.Categories(4);
    EXPECT_EQ(numbers->Variables(0)->GetDataType(), -2);
    EXPECT_EQ(numbers->Variables(1)->GetDataType(), -300);
    EXPECT_EQ(numbers->Variables(2)->GetDataType(), -70000);
}

TEST_F(Dictionary, AnUnknownTypeByteInTheSecondCategoryKeepsTheFirst)
{
    const std::string first = Str("工程量", TEnc::Utf8) + Int(1, 1) + Str("工程量_名称", TEnc::Utf8) +
                              Str("Name", TEnc::Utf8) + Int(0, 1);
    // The type byte 07, which none of the helpers writes, stands where the field name should
    // begin. The category was already named and counted by then, yet it is dropped whole.
    const std::string second = Str("钢筋明细表", TEnc::Utf8) + Int(1, 1) + Str("钢筋明细表_级别", TEnc::Utf8) +
                               "\x07" + Length32(5) + "Level" + Int(0, 1);
    EXPECT_FALSE(Load(File(2, first + second)));
    ASSERT_EQ(FDictionary.Count(), 1);
    EXPECT_EQ(FDictionary.Categories(0)->GetName(), "工程量");
    EXPECT_EQ(FDictionary.FindCategory("钢筋明细表"), nullptr);

    // A new dictionary, because FDictionary already holds a category. Here the closing zero
    // follows the category's name, where its count should be.
    TDictionary cut;
    EXPECT_FALSE(cut.LoadFromFile(FTemp.Write("cut.dict", File(2, first + Str("钢筋", TEnc::Utf8)))))
        << "a category cut short";
    EXPECT_EQ(cut.Count(), 1);
}

TEST_F(Dictionary, AWrongFirstOrLastByteOrAMissingFileRaises)
{
    // Four bytes: 01, the count 0 written as 02 00, and the closing zero. Changing just the first
    // or the last leaves the rest valid, so the exception must come from that byte.
    const std::string good = File(0, "");
    EXPECT_TRUE(Load(good));
    EXPECT_THROW(Load("\x02" + good.substr(1)), kvld::EReadError);
    EXPECT_THROW(Load(good.substr(0, good.size() - 1) + "\x01"), kvld::EReadError);
    EXPECT_THROW(Load(""), kvld::EReadError);
    EXPECT_THROW(FDictionary.LoadFromFile(FTemp.Path() / "none.dict"), kvld::EReadError);
}

TEST_F(Dictionary, AVariableIsFoundOnlyInTheCategoryItsNameStartsWith)
{
    const auto variable = [](const char* Name, const char* Field) {
        return Str(Name, TEnc::Utf8) + Str(Field, TEnc::Utf8) + Int(0, 1);
    };
    // C_W also stands in category D, which comes first in the file, so a plain search through the
    // variables would return InD. Within C the earlier of two equal names wins.
    ASSERT_TRUE(Load(File(2, Str("D", TEnc::Utf8) + Int(2, 1) + variable("C_W", "InD") + variable("D_W", "Own") +
                                 Str("C", TEnc::Utf8) + Int(2, 1) + variable("C_W", "InC") + variable("C_W", "Second"))));
    ASSERT_NE(FDictionary.FindVariable("C_W"), nullptr);
    EXPECT_EQ(FDictionary.FindVariable("C_W")->GetFieldName(), "InC") << "category C, first of the name";
    EXPECT_EQ(FDictionary.FindVariable("D_W")->GetFieldName(), "Own");
    // In this order: no underscore, an empty prefix, an empty name, an unknown category, and a
    // known category without that variable.
    for (const char* name : {"CW", "_W", "", "E_W", "C_X"})
        EXPECT_EQ(FDictionary.FindVariable(name), nullptr) << name;
    // The prefix ends at the first underscore, so this gives A and not A_B.
    EXPECT_EQ(CategoryOfVariable("A_B_C"), "A");
    EXPECT_EQ(CategoryOfVariable("AB"), "");
}

} // namespace
