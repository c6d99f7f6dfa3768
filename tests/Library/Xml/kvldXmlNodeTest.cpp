#include "Library/Xml/kvldXmlNode.h"

#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "support/TempFile.h"

#include <gtest/gtest.h>

using kvld::TXmlDocument;
using kvld::TXmlNode;
using kvld::test::TTempFile;

TEST(XmlDocument, WritesTheSystemsSpellingInGbkAndReadsItBack)
{
    TXmlDocument doc("GB2312");
    TXmlNode root = doc.CreateRoot("选项");
    TXmlNode row = root.AddChild("数据");
    row.SetAttribute("名称", "a<\"&'>\tb");
    row.SetAttribute("名称", "宽度 & <高>"); // replaces, keeps its place
    row.SetAttribute("B", "");
    root.AddChild("空");

    const std::string expected = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n"
                                 "<选项><数据 名称=\"宽度 &amp; &lt;高&gt;\" B=\"\"/><空/></选项>\r\n";
    EXPECT_EQ(doc.SaveToText(), kvld::Utf8ToGbk(expected));

    TTempFile file;
    doc.SaveToFile(file.Path());
    TXmlDocument read;
    ASSERT_TRUE(read.LoadFromFile(file.Path()));
    EXPECT_EQ(read.Encoding(), "GB2312");
    TXmlNode readRoot = read.Root();
    EXPECT_EQ(readRoot.Name(), "选项");
    const auto children = readRoot.Children();
    ASSERT_EQ(children.size(), 2u);
    std::string value = "untouched";
    EXPECT_TRUE(children[0].GetAttribute("名称", value));
    EXPECT_EQ(value, "宽度 & <高>");
    EXPECT_FALSE(children[1].GetAttribute("名称", value));
    EXPECT_EQ(value, "宽度 & <高>");
}

TEST(XmlDocument, GbkCharactersOutsideGb2312ReadAsDeclaredGb2312)
{
    // Files declared GB2312 are GBK on disk; 镕 exists only in GBK.
    TXmlDocument doc;
    ASSERT_TRUE(doc.LoadFromText(kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"gb2312\"?><R A=\"朱镕基\">正文</R>")));
    std::string value;
    EXPECT_TRUE(doc.Root().GetAttribute("A", value));
    EXPECT_EQ(value, "朱镕基");
    EXPECT_EQ(doc.Root().Text(), "正文");
}

TEST(XmlDocument, CharactersOutsideGbkSurviveAsReferences)
{
    TXmlDocument doc("GB2312");
    doc.CreateRoot("R").SetAttribute("A", "钢筋😀?𠀀");
    const std::string text = doc.SaveToText();
    EXPECT_NE(text.find(kvld::Utf8ToGbk("钢筋") + "&#128512;?&#131072;"), std::string::npos);
    TXmlDocument read;
    ASSERT_TRUE(read.LoadFromText(text));
    std::string value;
    EXPECT_TRUE(read.Root().GetAttribute("A", value));
    EXPECT_EQ(value, "钢筋😀?𠀀");
}

TEST(XmlDocument, RefusesUntrustedConstructsAndBrokenFiles)
{
    const char* cases[] = {
        // declared entities (expansion bombs) are refused outright
        "<?xml version=\"1.0\"?><!DOCTYPE R [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><R A=\"&b;\"/>",
        // external entities are never fetched
        "<?xml version=\"1.0\"?><!DOCTYPE R [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><R>&x;</R>",
        "<R><A></R>",
        "",
    };
    for (const char* text : cases) {
        TXmlDocument doc;
        doc.CreateRoot("Kept");
        EXPECT_FALSE(doc.LoadFromText(text)) << text;
        EXPECT_EQ(doc.Root().Name(), "Kept") << text;
    }
    TXmlDocument doc;
    EXPECT_FALSE(doc.LoadFromFile("/nonexistent/kvld.stb"));
}

TEST(XmlDocument, NamesThatWouldBreakTheFileAreNotWritten)
{
    TXmlDocument doc;
    TXmlNode root = doc.CreateRoot("R");
    root.AddChild("数据").SetAttribute("two words", "1");
    EXPECT_THROW(doc.SaveToText(), kvld::EWriteError);
}

// What loads saves, and loads again to the same document.
TEST(XmlDocument, ADocumentThatLoadsSavesAndLoadsAgain)
{
    const std::string cases[] = {
        // A file that declares GB2312 but holds UTF-8: "名䡻" reads as "鍚嶄』",
        // whose "』" the writer takes too.
        "<?xml version=\"1.0\" encoding=\"GB2312\"?><名䡻 a=\"1\"/>",
        // Prefixed names keep their prefixes and declarations, so that two
        // attributes do not come to share a name.
        "<a xmlns:p=\"u\" xmlns=\"d\"><p:b p:c=\"1\" c=\"2\"/></a>",
        "<p:a><b/></p:a>",
        // Written in UTF-8, a document read in another encoding declares UTF-8.
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R a=\"\xE9\"/>",
    };
    for (const auto& text : cases) {
        TXmlDocument doc;
        ASSERT_TRUE(doc.LoadFromText(text)) << text;
        std::string saved;
        ASSERT_NO_THROW(saved = doc.SaveToText()) << text;
        TXmlDocument again;
        ASSERT_TRUE(again.LoadFromText(saved)) << saved;
        EXPECT_EQ(again.SaveToText(), saved);
    }
    TXmlDocument latin;
    ASSERT_TRUE(latin.LoadFromText("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R a=\"\xE9\"/>"));
    EXPECT_EQ(latin.SaveToText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R a=\"é\"/>\r\n");
}

TEST(XmlDocument, NamesTheCodePageCannotHoldDoNotLoadIntoAGbkDocument)
{
    // "Ā" (GB18030 81 30 8B 38) is no GBK character: in GBK the name would turn
    // into "?", and the document could never be saved.
    TXmlDocument doc;
    EXPECT_FALSE(doc.LoadFromText("<?xml version=\"1.0\" encoding=\"GB2312\"?><\x81\x30\x8B\x38/>"));
    EXPECT_TRUE(doc.LoadFromText("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ā/>"));
    TXmlDocument gbk("GB2312");
    gbk.CreateRoot("\xF0\x9F\x98\x80");
    EXPECT_THROW(gbk.SaveToText(), kvld::EWriteError);
}

TEST(XmlNode, EditsTheTreeInPlace)
{
    TXmlDocument doc;
    TXmlNode root = doc.CreateRoot("R");
    root.SetAttribute("A", "1");
    TXmlNode a = root.AddChild("a");
    TXmlNode b = root.AddChild("b");
    TXmlNode c = root.AddChild("c");
    TXmlNode deep = b.AddChild("d").AddChild("e");
    EXPECT_EQ(deep.Parent().Parent(), b);
    EXPECT_EQ(b.Parent(), root);
    EXPECT_TRUE(root.Parent().IsNull());
    EXPECT_TRUE(TXmlNode().Parent().IsNull());

    c.MoveBefore(a);
    b.SetName("B");
    a.Remove();
    EXPECT_TRUE(a.IsNull());
    EXPECT_EQ(doc.SaveToText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R A=\"1\"><c/><B><d><e/></d></B></R>\r\n");

    root.Clear();
    root.SetName("G");
    EXPECT_EQ(doc.SaveToText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<G/>\r\n");
}
