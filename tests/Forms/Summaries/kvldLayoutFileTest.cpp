// The summary windows' grid layout files: what is read back, and when a file
// counts as too old.
#include "Forms/Summaries/kvldLayoutFile.h"

#include "Library/Xml/kvldXmlNode.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using kvld::TLayoutText;

// Keeps the order of the list, so one comparison with the expected names checks count, order and
// spelling together. An empty list gives an empty result, which is what a refused file reads as.
std::vector<std::string> NamesOf(const std::vector<TLayoutText>& Texts)
{
    std::vector<std::string> names;
    for (const TLayoutText& text : Texts)
        names.push_back(text.FName);
    return names;
}

TEST(LayoutFile, TheVersionDecidesOnlyWhenAMinimumIsAsked)
{
    kvld::test::TTempFolder dir;
    struct TCase {
        const char* FVersion;
        const char* FMinVersion;
        bool FRead;
    };
    // The bound is inclusive: 1.00.0007 is read when 1.00.0007 is asked. An empty version fails
    // against a real minimum but passes when the minimum is empty, because then no comparison
    // takes place.
    const TCase cases[] = {
        {"1.00.0006", "", true},           // the program's file: not compared
        {"1.00.0006", "1.00.0007", false}, // the project's file: older
        {"1.00.0007", "1.00.0007", true},
        {"1.00.0010", "1.00.0007", true},
        {"", "1.00.0007", false},
        {"", "", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.FVersion) + " / " + c.FMinVersion);
        // Nothing here creates the subfolder, so the first write succeeds only if WriteLayoutFile
        // makes it. The later cases write over the same file, and entries left from an earlier
        // case would show up as extra names.
        const auto file = dir.Path() / "窗体控件数据" / "frm.xml";
        ASSERT_TRUE(kvld::WriteLayoutFile(file, "构件汇总", c.FVersion, {{"上表", "列宽=300"}, {"下表", "位置"}}));
        const std::vector<TLayoutText> read = kvld::ReadLayoutFile(file, "构件汇总", c.FMinVersion);
        if (!c.FRead) {
            // A file that is too old reads as an empty list, the same result a missing file gives,
            // so a caller cannot tell the two apart by the result.
            EXPECT_TRUE(read.empty());
            continue;
        }
        ASSERT_EQ(NamesOf(read), (std::vector<std::string>{"上表", "下表"}));
        EXPECT_EQ(read[0].FText, "列宽=300");
        EXPECT_EQ(read[1].FText, "位置");
    }
}

TEST(LayoutFile, TheFileHoldsTheVersionFirstAndBase64OfTheSystemCodePage)
{
    kvld::test::TTempFolder dir;
    const auto file = dir.Path() / "frm.xml";
    ASSERT_TRUE(kvld::WriteLayoutFile(file, "构件汇总", "1.00.0007", {{"thgA", "名"}, {"thgB", ""}}));
    kvld::TXmlDocument document;
    ASSERT_TRUE(document.LoadFromFile(file));
    EXPECT_EQ(document.Root().Name(), "root");
    const std::vector<kvld::TXmlNode> forms = document.Root().Children();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].Name(), "构件汇总");
    std::vector<std::string> children;
    // Name and text are joined so that one comparison covers both and the order of the elements.
    // The bytes C3 FB become "w/s=" in Base64; the UTF-8 bytes E5 90 8D would give "5ZCN" instead.
    for (const kvld::TXmlNode& node : forms[0].Children())
        children.push_back(node.Name() + "=" + node.Text());
    // "名" is C3FB in GBK.
    EXPECT_EQ(children, (std::vector<std::string>{"VER=1.00.0007", "thgA=w/s=", "thgB="}));
    // The empty element is not handed out as a layout.
    EXPECT_EQ(NamesOf(kvld::ReadLayoutFile(file, "构件汇总", "")), std::vector<std::string>{"thgA"});
}

TEST(LayoutFile, DamagedFilesAndEntriesLeaveTheLayoutsAlone)
{
    kvld::test::TTempFolder dir;
    const auto damaged = dir.Path() / "damaged.xml";
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the read. The window's element and the root stay open, which makes the whole document
    // unreadable although its version is complete.
    std::ofstream(damaged) << "<root><构件汇总><VER>1.00.0007</VER>";
    EXPECT_TRUE(kvld::ReadLayoutFile(damaged, "构件汇总", "").empty());
    EXPECT_TRUE(kvld::ReadLayoutFile(dir.Path() / "missing.xml", "构件汇总", "").empty());

    const auto mixed = dir.Path() / "mixed.xml";
    // An asterisk is not in the Base64 alphabet, while "QUI=" decodes to the bytes 41 42, "AB".
    // One bad entry must not cost the good one beside it.
    std::ofstream(mixed) << "<root><构件汇总><VER>1.00.0007</VER><thgA>**</thgA><thgB>QUI=</thgB></构件汇总></root>";
    const std::vector<TLayoutText> read = kvld::ReadLayoutFile(mixed, "构件汇总", "1.00.0007");
    ASSERT_EQ(NamesOf(read), std::vector<std::string>{"thgB"}) << "text that is no Base64 is left out";
    EXPECT_EQ(read[0].FText, "AB");
    EXPECT_TRUE(kvld::ReadLayoutFile(mixed, "钢筋小计", "").empty()) << "another window's element";

    // A folder in the place of the file: not written, and nothing claims so.
    std::filesystem::create_directories(dir.Path() / "busy.xml" / "inner");
    // The inner folder keeps busy.xml from being empty, so it cannot simply be removed or replaced
    // by a file. The write has to report false and leave the folder standing.
    EXPECT_FALSE(kvld::WriteLayoutFile(dir.Path() / "busy.xml", "构件汇总", "1.00.0007", {{"thgA", "x"}}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "busy.xml"));
}

} // namespace
