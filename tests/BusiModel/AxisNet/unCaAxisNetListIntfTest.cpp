/*
 * Checks the helpers around axis numbers and side sets, and the reading and writing of the draw
 * settings. Side sets are bit masks in memory and comma text in XML, so the settings tests rest on
 * the same conversions that are tested alone above them. Loading changes just the values whose
 * keys are present, which lets settings be loaded over existing ones.
 */
#include "BusiModel/AxisNet/unCaAxisNetListIntf.h"

#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlNodeAttr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(AxisNumbering, TheNumberAfterAGivenOne)
{
    // The letters end at Y, so both Y and Z go on to AA. In a fraction the part before the slash
    // counts up, in AB the first letter does, and a digit goes before a letter: A1 gives A2, 1A
    // gives 2A. A-1 and the empty text have no successor and give an empty one.
    const std::pair<const char*, const char*> cases[] = {
        {"9", "10"}, {"Y", "AA"}, {"Z", "AA"}, {"y", "aa"}, {"1/3", "2/3"}, {"A1", "A2"}, {"1A", "2A"},
        {"A", "B"},  {"AB", "BB"}, {"H", "I"}, {"A-1", ""}, {"", ""},       {"099", "100"},
    };
    for (const auto& [text, next] : cases)
        EXPECT_EQ(IncAxisNo(text), next) << text;
    EXPECT_EQ(IncAxisNoSkipIO("H"), "J");
    EXPECT_EQ(IncAxisNoSkipIO("n"), "p");
    EXPECT_EQ(IncAxisNoSkipIO("9"), "10");
}

TEST(AxisTypeSet, CommaTextOfTheMemberNumbers)
{
    EXPECT_EQ(AxisTypeSetToText(0), "");
    EXPECT_EQ(AxisTypeSetToText(kAllAxisTypes), "0,1,2,3");
    // The text holds the side numbers: down 0, left 1, up 2, right 3. Writing sorts them, reading
    // takes them in any order.
    EXPECT_EQ(AxisTypeSetToText(AxisTypeBit(atLeft) | AxisTypeBit(atRight)), "1,3");
    EXPECT_EQ(TextToAxisTypeSet("3,0"), AxisTypeBit(atDown) | AxisTypeBit(atRight));
    EXPECT_EQ(TextToAxisTypeSet(""), 0);
    EXPECT_EQ(TextToAxisTypeSet("1,x,9"), AxisTypeBit(atLeft)) << "items that name no side are skipped";
}

TEST(AxisNetDrawSetting, MissingKeysKeepTheirValues)
{
    kvld::TXmlDocument document;
    kvld::TXmlNode root = document.CreateRoot("DrawSetting");
    TCaAxisNetDrawSetting setting;
    setting.AxisMarkDistance = 500;
    setting.LoadFromXml(&root);
    EXPECT_EQ(setting.AxisMarkDistance, 500) << "no AxisNet element";

    kvld::TXmlNode section = root.AddChild("AxisNet");
    section.AddChild("ShowNoSet").SetText("0,2");
    section.AddChild("RemarkLineColor").SetText("32768");
    section.AddChild("DiagonalLen").SetText("3.5");
    setting.LoadFromXml(&root);
    EXPECT_EQ(setting.ShowNoSet, AxisTypeBit(atDown) | AxisTypeBit(atUp));
    EXPECT_EQ(setting.RemarkLineColor, 32768);
    EXPECT_EQ(setting.DiagonalLen, 3.5);
    // The section is there now but lacks this key, so the value set by hand survives a second
    // load.
    EXPECT_EQ(setting.AxisMarkDistance, 500);

    kvld::TXmlDocument written;
    kvld::TXmlNode writtenRoot = written.CreateRoot("DrawSetting");
    setting.SaveToXml(&writtenRoot);
    kvld::TXmlNode writtenSection = FindChildNode(&writtenRoot, "AxisNet");
    EXPECT_EQ(ReadChildNodeText(&writtenSection, "ShowNoSet"), "0,2");
    EXPECT_EQ(ReadChildNodeText(&writtenSection, "AxisMarkDistance"), "500");
    // Saving writes the full set of keys, including those the section read above did not have.
    EXPECT_EQ(writtenSection.Children().size(), 8u);
}

// A net drawn with the shipped settings shows its numbers and dimensions on
// every side, the dimension lines 2 and 3 m beyond the axes.
TEST(AxisNetDrawSetting, TheShippedSettingsNumberEverySide)
{
    kvld::TXmlDocument document;
    // The file name holds non-ASCII text, and the load is asserted because the checks below would
    // otherwise see the defaults.
    ASSERT_TRUE(document.LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "DrawSetting.xml"));
    kvld::TXmlNode root = document.Root();
    TCaAxisNetDrawSetting setting;
    setting.LoadFromXml(&root);
    EXPECT_EQ(setting.ShowNoSet, kAllAxisTypes);
    EXPECT_EQ(setting.AxisMarkDistance, 1000);
    EXPECT_GT(setting.DiagonalLen, 0);
}

} // namespace
