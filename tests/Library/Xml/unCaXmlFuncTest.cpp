#include "Library/Xml/unCaXmlFunc.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"
#include "support/TempFile.h"

#include "support/ErrorText.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <bit>
#include <functional>
#include <cmath>
#include <limits>

using kvld::TMemoryStream;
using kvld::test::TTempFile;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TMemoryStream StreamOf(std::string_view Text)
{
    TMemoryStream stream;
    stream.Write(Text.data(), static_cast<std::int64_t>(Text.size()));
    stream.SetPosition(0);
    return stream;
}

} // namespace

TEST(XmlValues, BooleanSpellings)
{
    EXPECT_STREQ(XmlBoolToStr(true), "T");
    EXPECT_STREQ(XmlBoolToStr(false), "F");
    for (const char* text : {"T", "t", "TRUE", "true", "True"})
        EXPECT_TRUE(XmlStrToBool(text)) << text;
    for (const char* text : {"", "F", "1", "Y", "yes", " T", "TRUEX"})
        EXPECT_FALSE(XmlStrToBool(text)) << text;
}

TEST(XmlValues, IntegerSpellings)
{
    EXPECT_EQ(XmlIntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(XmlIntToStr(42), "42");
    EXPECT_EQ(XmlInt64ToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

TEST(XmlValues, FloatSpellingsAndReading)
{
    const struct {
        double FValue;
        const char* FText;
    } cases[] = {
        {0.1, "0.1"}, {100, "100"}, {-2.5, "-2.5"}, {0.0001, "0.0001"}, {0.00001, "1E-5"}, {1e20, "1E20"},
        {1e-6, "1E-6"}, {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {kInf, "INF"}, {-kInf, "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlFloatToStr(c.FValue), c.FText);
        EXPECT_EQ(XmlStrToFloat(c.FText), c.FValue) << c.FText;
    }
    EXPECT_EQ(XmlFloatToStr(std::nan("")), "NAN");
    EXPECT_EQ(XmlStrToFloat("-inf"), -kInf);
    EXPECT_EQ(XmlStrToFloat("Inf"), kInf);
    for (const char* text : {"abc", "", "1,5", "+INF", "1E400"})
        EXPECT_EQ(XmlStrToFloat(text), 0.0) << text;
    // Not-a-number reads as the quiet NaN with the sign bit set.
    for (const char* text : {"NAN", "nan"})
        EXPECT_EQ(std::bit_cast<std::uint64_t>(XmlStrToFloat(text)), 0xFFF8000000000000ull) << text;
}

TEST(XmlValues, VariantTexts)
{
    EXPECT_EQ(VariantToText(TextToVariant("墙")), "墙");
    EXPECT_EQ(VariantToText(kvld::TVariant()), "");
}

TEST(XmlEscape, ReplacesSpecialsAndControls)
{
    const struct {
        std::string_view FText;
        const char* FEscaped;
    } cases[] = {
        {"a<b & c'd", "a&lt;b &amp; c&apos;d"},
        {"\"x\">", "&quot;x&quot;&gt;"},
        {std::string_view("a\0b", 3), "a b"},
        {"\x01\x1F", "  "},
        {"a\r\nb\tc", "a&#13;&#10;b&#9;c"},
        {"混凝土C30", "混凝土C30"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlEscape(c.FText), c.FEscaped) << c.FText;
}

// Line breaks and tabs written as character references keep their values through
// an XML reader, which would turn literal ones into blanks.
TEST(XmlEscape, AttributeValuesSurviveReading)
{
    const std::string value = "第一行\r\n第二行\t<&>'\"";
    const std::string xml = "<A V=\"" + XmlEscape(value) + "\"/>";
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    xmlChar* read = xmlGetProp(xmlDocGetRootElement(doc), BAD_CAST "V");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read)), value);
    xmlFree(read);
    xmlFreeDoc(doc);
}

namespace {

// A stream that reports the byte count it is told to, or throws.
class TFakeStream : public kvld::TStream {
public:
    explicit TFakeStream(std::int64_t Extra, bool Fail = false) : FExtra(Extra), FFail(Fail) {}
    std::int64_t Read(void*, std::int64_t) override { return 0; }
    std::int64_t Write(const void*, std::int64_t Count) override
    {
        if (FFail)
            throw std::runtime_error("device gone");
        return Count + FExtra;
    }
    std::int64_t Seek(std::int64_t, kvld::TSeekOrigin) override { return 0; }

private:
    std::int64_t FExtra;
    bool FFail;
};

} // namespace

TEST(WriteAnsiToStream, FailuresGiveTheFourMessages)
{
    EXPECT_NO_THROW(WriteAnsiToStream(nullptr, ""));
    EXPECT_EQ(kvld::test::ErrorText<kvld::EWriteError>([] { WriteAnsiToStream(nullptr, "x"); }), "传入参数Stream不能为空指针!");

    TFakeStream shorter(-1), longer(1), throwing(0, true);
    EXPECT_EQ(kvld::test::ErrorText<kvld::EWriteError>([&] { WriteAnsiToStream(&shorter, "abc"); }), "磁盘空间不足,保存时发生异常!");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EWriteError>([&] { WriteAnsiToStream(&longer, "abc"); }), "保存时发生异常,请保证存储媒介能正常使用!");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EWriteError>([&] { WriteAnsiToStream(&throwing, "abc"); }), "保存时发生异常,请检查系统盘磁盘空间是否足够!");

    // A real full disk reports a short write.
    kvld::TFileStream full("/dev/full", kvld::TFileMode::OpenReadWrite);
    EXPECT_EQ(kvld::test::ErrorText<kvld::EWriteError>([&] { WriteXmlText(&full, "<A/>", XmlOutputEncoding()); }), "磁盘空间不足,保存时发生异常!");

    // A file the system refuses to write raises inside the stream.
    TTempFile file("x");
    kvld::TFileStream readOnly(file.Path(), kvld::TFileMode::OpenRead);
    EXPECT_EQ(kvld::test::ErrorText<kvld::EWriteError>([&] { WriteAnsiToStream(&readOnly, "abc"); }), "保存时发生异常,请检查系统盘磁盘空间是否足够!");
}

TEST(WriteXmlText, Utf8UnchangedOtherwiseGbk)
{
    TMemoryStream utf8, gbk;
    WriteXmlText(&utf8, "<A N=\"中\"/>", XmlOutputEncoding());
    WriteXmlText(&gbk, "<A N=\"中\"/>", 0);
    EXPECT_EQ(utf8.Text(), "<A N=\"中\"/>");
    EXPECT_EQ(gbk.Text(), "<A N=\"\xD6\xD0\"/>");
}

TEST(FindTextInStream, FindsAcrossTheChunkBoundaryAndKeepsPosition)
{
    std::string content(1020, 'x');
    content += "<MARKER10>";
    content += std::string(2000, 'y') + "<MARKER10>";
    TTempFile file(content);
    kvld::TFileStream stream(file.Path(), kvld::TFileMode::OpenRead);

    EXPECT_EQ(FindTextInStream(stream, "<MARKER10>"), 1020);
    EXPECT_EQ(stream.Position(), 0);
    stream.SetPosition(1021);
    EXPECT_EQ(FindTextInStream(stream, "<MARKER10>"), 3030);
    EXPECT_EQ(FindTextInStream(stream, "<ABSENT>"), -1);
    EXPECT_EQ(FindTextInStream(stream, ""), -1);
    EXPECT_EQ(stream.Position(), 1021);
}

TEST(FindTextInStream, TextLongerThanAChunk)
{
    const std::string marker(1500, 'm');
    auto stream = StreamOf(std::string(3000, 'x') + marker + "x");
    EXPECT_EQ(FindTextInStream(stream, marker), 3000);
}

TEST(StreamPatching, ReadsCopiesAndExtracts)
{
    const std::string header = R"(<?xml version="1.0"?><PROJECT VER="1.00.0012" ENCRYPT="t" NAME="">)";
    auto source = StreamOf(header + "<FLOOR ID=\"3\"/>");

    EXPECT_EQ(ReadStreamAttr(source, "VER"), "1.00.0012");
    EXPECT_EQ(ReadStreamAttr(source, "NAME"), "");
    EXPECT_EQ(ReadStreamAttr(source, "MISSING"), "");
    EXPECT_TRUE(ReadStreamAttrBool(source, "ENCRYPT"));
    EXPECT_FALSE(ReadStreamAttrBool(source, "VER"));
    EXPECT_EQ(source.Position(), 0);

    TMemoryStream target;
    target.Write("[", 1);
    EXPECT_EQ(ExtractStreamElement(source, target, "PROJECT"), 0);
    EXPECT_EQ(target.Text(), R"([ VER="1.00.0012" ENCRYPT="t" NAME="")");
    EXPECT_EQ(target.Position(), 1);
    EXPECT_EQ(ExtractStreamElement(source, target, "ABSENT"), 0);
    EXPECT_EQ(target.Size(), static_cast<std::int64_t>(target.Text().size()));

    TMemoryStream copy;
    source.SetPosition(5);
    EXPECT_EQ(CopyStreamRange(source, copy, static_cast<std::int64_t>(header.size()) + 6, static_cast<std::int64_t>(header.size())), 0);
    EXPECT_EQ(copy.Text(), "<FLOOR");
    EXPECT_EQ(source.Position(), 5);
}

TEST(StreamPatching, WriteStreamAttrBoolChangesExactlyOneByte)
{
    const std::string content = std::string(1500, ' ') + R"(<PROJECT COMPRESS="T" ENCRYPT="T" VER="1.00.0012"><A/></PROJECT>)";
    TTempFile file(content);
    {
        kvld::TFileStream stream(file.Path(), kvld::TFileMode::OpenReadWrite);
        WriteStreamAttrBool(stream, "ENCRYPT=\"", false);
        EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(content.find("ENCRYPT=\"") + 10));
        WriteStreamAttrBool(stream, "ABSENT=\"", true);
    }
    std::string expected = content;
    expected[content.find("ENCRYPT=\"") + 9] = 'F';
    EXPECT_EQ(file.Content(), expected);
}
