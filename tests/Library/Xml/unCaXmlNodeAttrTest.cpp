#include "Library/Xml/unCaXmlNodeAttr.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

using kvld::TXmlDocument;
using kvld::TXmlNode;

TEST(XmlNodeAttr, BoolReadsTheSystemsSpellings)
{
    const struct {
        const char* FText;
        bool FFlag;
    } cases[] = {{"Yes", true}, {"yes", true}, {"TRUE", true}, {"t", true}, {"y", true}, {"Tx", true},
                 {"No", false}, {"FALSE", false}, {"2", false}, {"", false}, {"F", false}};
    TXmlDocument doc;
    TXmlNode node = doc.CreateRoot("R");
    for (const auto& c : cases) {
        node.SetAttribute("V", c.FText);
        bool flag = !c.FFlag;
        EXPECT_EQ(ReadXmlNodeAttrBool(&node, "V", flag), 0) << c.FText;
        EXPECT_EQ(flag, c.FFlag) << c.FText;
    }
}

TEST(XmlNodeAttr, MissingNodeOrAttribute)
{
    TXmlDocument doc;
    TXmlNode node = doc.CreateRoot("R");
    TXmlNode none;
    std::string text = "kept";
    EXPECT_EQ(ReadXmlNodeAttrText(nullptr, "A", text), -1);
    EXPECT_EQ(ReadXmlNodeAttrText(&none, "A", text), -1);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(ReadXmlNodeAttrText(&node, "A", text), -1);
    EXPECT_EQ(text, "");

    bool flag = true;
    EXPECT_EQ(ReadXmlNodeAttrBool(&node, "A", flag), -1);
    EXPECT_TRUE(flag);
    double value = 7;
    EXPECT_EQ(ReadXmlNodeAttrFloat(&node, "A", value), -1);
    EXPECT_EQ(value, 7);
    WriteXmlNodeAttrText(&none, "A", "x"); // no node: nothing happens
}

TEST(XmlNodeAttr, WriteAndReadValues)
{
    TXmlDocument doc;
    TXmlNode node = doc.CreateRoot("R");
    WriteXmlNodeAttrBool(&node, "B", true);
    WriteXmlNodeAttrText(&node, "T", "文字");
    WriteXmlNodeAttrText(&node, "F", "2.5");
    std::string text;
    EXPECT_EQ(ReadXmlNodeAttrText(&node, "B", text), 0);
    EXPECT_EQ(text, "T");
    double value = 0;
    EXPECT_EQ(ReadXmlNodeAttrFloat(&node, "F", value), 0);
    EXPECT_EQ(value, 2.5);
    WriteXmlNodeAttrText(&node, "F", "2,5");
    EXPECT_THROW(ReadXmlNodeAttrFloat(&node, "F", value), kvld::EConvertError);
}

TEST(XmlNodeAttr, ChildNodes)
{
    TXmlDocument doc;
    ASSERT_TRUE(doc.LoadFromText("<R> <a>x</a><A>upper</A><a>second</a></R>"));
    TXmlNode root = doc.Root();
    EXPECT_EQ(ReadChildNodeText(&root, "a"), "x");
    EXPECT_EQ(ReadChildNodeText(&root, "A"), "upper");
    EXPECT_EQ(ReadChildNodeText(&root, "b"), "");
    EXPECT_TRUE(FindChildNode(&root, "b").IsNull());
    EXPECT_TRUE(FindChildNode(nullptr, "a").IsNull());
}
