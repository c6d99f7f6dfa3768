#include "BusiModel/Cad/unCaCADTransList.h"

#include "Platform/Core/kvldErrors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::unique_ptr<TCaCADTransList> Pairs(std::initializer_list<std::pair<const char*, const char*>> List)
{
    auto list = kvld::MakeObject<TCaCADTransList>();
    for (const auto& [source, target] : List)
        list->AddPair(source, target);
    return list;
}

TEST(CadTransList, PairsApplyInTheirOrderToEveryOccurrence)
{
    struct TCase {
        std::unique_ptr<TCaCADTransList> FList;
        const char* FText;
        const char* FExpected;
    };
    const TCase cases[] = {
        {Pairs({{"ab", "x"}, {"x", "y"}}), "ab1", "y1"},
        {Pairs({{"x", "y"}, {"ab", "x"}}), "ab1", "x1"},
        {Pairs({{"%%132", "Φ"}}), "4%%13220@%%132", "4Φ20@Φ"},
        {Pairs({{"%%C", "Φ"}}), "%%c8", "%%c8"}, // case-sensitive
        {Pairs({{"a", "aa"}}), "aba", "aabaa"},  // a target holding its source ends
        {Pairs({{"", "x"}}), "ab", "ab"},
        {nullptr, "ab1", "ab1"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::TranslateText(c.FList.get(), c.FText), c.FExpected) << c.FText;
}

TEST(CadTransList, TheFileRoundTripsAndAnEmptyListWritesABareRoot)
{
    kvld::test::TTempFolder temp;
    const std::filesystem::path file = temp.Path() / "CAD符号转换表.xml";
    auto list = Pairs({{"%%130", "Ⅰ"}, {"<&>", "\"q\""}});
    ASSERT_EQ(list->SaveToFile(file), 0);
    auto back = kvld::MakeObject<TCaCADTransList>();
    back->AddPair("old", "gone");
    ASSERT_EQ(back->LoadFromFile(file), 0);
    ASSERT_EQ(back->GetCount(), 2);
    EXPECT_EQ(back->GetRow(1)->GetSrcStr(), "<&>");
    EXPECT_EQ(back->GetRow(1)->GetDstStr(), "\"q\"");
    EXPECT_EQ(back->GetRow(0)->GetOwner(), back.get());

    ASSERT_EQ(kvld::MakeObject<TCaCADTransList>()->SaveToFile(file), 0);
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("<CADTransList/>"), std::string::npos) << text;
    EXPECT_EQ(back->LoadFromFile(file), 0);
    EXPECT_EQ(back->GetCount(), 0);

    back->AddPair("a", "b");
    EXPECT_EQ(back->LoadFromFile(temp.Path() / "none.xml"), -1);
    EXPECT_EQ(back->GetCount(), 0) << "a missing file leaves the list empty";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "<CADTransList><CADTrans SrcStr=\"a\"";
    EXPECT_THROW(back->LoadFromFile(file), kvld::EReadError);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "<CADTransList><CADTrans SrcStr=\"a\"/></CADTransList>";
    ASSERT_EQ(back->LoadFromFile(file), 0);
    EXPECT_EQ(back->GetRow(0)->GetDstStr(), "");
}

TEST(CadTransList, TheDrawingsTextsInModelSpaceAndBlocksAreTranslatedWithNewBoxes)
{
    kvld::cad::TCadDocument drawing;
    kvld::cad::TCadEntity text;
    text.Kind = kvld::cad::TCadEntityKind::Text;
    text.Points = {{0, 0}};
    text.Height = 10;
    text.Text = "%%1328@200";
    text.TextBox = kvld::cad::TextBoxOf({0, 0}, text.Text, 10, 0);
    kvld::cad::TCadEntity line;
    line.Kind = kvld::cad::TCadEntityKind::Line;
    line.Points = {{0, 0}, {1, 1}};
    drawing.Entities = {text, line};
    drawing.AddBlock("B", {});
    drawing.Blocks[0].Entities = {text};
    auto list = Pairs({{"%%132", "Φ"}});
    EXPECT_EQ(kvld::TranslateEntityTexts(drawing, list.get()), 2);
    EXPECT_EQ(drawing.Entities[0].Text, "Φ8@200");
    EXPECT_EQ(drawing.Blocks[0].Entities[0].Text, "Φ8@200");
    EXPECT_EQ(drawing.Entities[0].TextBox, kvld::cad::TextBoxOf({0, 0}, "Φ8@200", 10, 0));
    EXPECT_EQ(kvld::TranslateEntityTexts(drawing, nullptr), 0);
}

} // namespace
