/*
 * Checks that ElementText writes an element with its attributes, children and text, escaping
 * markup characters again, and gives an empty string for a null node.
 */
#include "Library/Xml/kvldXmlElementText.h"

#include "Library/Xml/kvldXmlNode.h"

#include <gtest/gtest.h>

TEST(XmlElementText, AnElementIsWrittenWithEverythingBelowItInUtf8)
{
    kvld::TXmlDocument doc("GB2312");
    ASSERT_TRUE(
        doc.LoadFromText("<SysComp NM=\"柱\"><SLIST ID=\"3\"><BaseSteel CD=\"a&amp;b\"/>x&lt;y</SLIST></SysComp>"));
    const std::vector<kvld::TXmlNode> children = doc.Root().Children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(kvld::ElementText(children[0]), "<SLIST ID=\"3\"><BaseSteel CD=\"a&amp;b\"/>x&lt;y</SLIST>");
    EXPECT_EQ(kvld::ElementText(kvld::TXmlNode()), "");
}
