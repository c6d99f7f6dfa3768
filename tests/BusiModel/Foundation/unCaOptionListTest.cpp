/*
 * Exercises option lists through their XML forms and checks how single options copy and reorder
 * their items. One test writes a list to a stream and feeds the text back through the SAX parser;
 * another loads a list from a parsed document node. Items and Names flatten an option or a list
 * into one string, so a single comparison covers content, count and order.
 */
#include "BusiModel/Foundation/unCaOptionList.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins the items as code=caption with semicolons between them. An item with an empty caption
// still shows, as "2=", so it can't be confused with a missing one.
std::string Items(const TOption& Option)
{
    std::string text;
    for (int i = 0; i < Option.Count(); ++i)
        text += (i ? ";" : "") + Option.GetItem(i)->GetCode() + "=" + Option.GetItem(i)->GetCaption();
    return text;
}

std::string Names(const TOptionList& List)
{
    std::string text;
    for (int i = 0; i < List.Count(); ++i)
        text += (i ? "," : "") + List.GetOption(i)->GetName();
    return text;
}

} // namespace

TEST(CaOptionList, WritesAndReadsBackThroughTheSAXFrame)
{
    TCaOptionList list;
    TOption* z = list.AddOption("zeta");
    z->AddItem("1", "一 & <二>");
    z->AddItem("2", "");
    list.AddOption("Alpha")->AddItem("a", "甲");
    kvld::TMemoryStream stream;
    list.SaveToStream(&stream);
    // Alpha comes out first although zeta was added first, and the empty caption of item 2 still
    // gets its FIELDNAME element.
    EXPECT_EQ(stream.Text(), "<OPTION NAME=\"Alpha\"><OPTIONFIELD><FIELDCODE>a</FIELDCODE><FIELDNAME>甲</FIELDNAME>"
                             "</OPTIONFIELD></OPTION><OPTION NAME=\"zeta\"><OPTIONFIELD><FIELDCODE>1</FIELDCODE>"
                             "<FIELDNAME>一 &amp; &lt;二&gt;</FIELDNAME></OPTIONFIELD><OPTIONFIELD><FIELDCODE>2"
                             "</FIELDCODE><FIELDNAME></FIELDNAME></OPTIONFIELD></OPTION>");

    // Sorted by upper-cased name whatever the file's order; a repeated name is skipped.
    TCaOptionList back;
    std::string error;
    // The stream holds sibling OPTION elements with no common root, so they need a wrapping
    // element to parse as one document. The extra ALPHA differs from Alpha only in case and counts
    // as a repeat.
    const std::string xml = "<CONDSETOPTLIST>" + stream.Text() +
                            "<OPTION NAME=\"ALPHA\"><OPTIONFIELD><FIELDCODE>x</FIELDCODE></OPTIONFIELD></OPTION>"
                            "</CONDSETOPTLIST>";
    ASSERT_TRUE(kvld::ParseXmlBuffer(xml, &back, &error)) << error;
    EXPECT_EQ(Names(back), "Alpha,zeta");
    EXPECT_EQ(Items(*back.FindOption("zeta")), "1=一 & <二>;2=");
    // The look-up ignores case too. Item "a" instead of "x" shows that the first Alpha was kept
    // and the repeat added nothing to it.
    EXPECT_EQ(Items(*back.FindOption("alpha")), "a=甲");

    // An OPTION without NAME stops the reading.
    TCaOptionList bad;
    EXPECT_FALSE(kvld::ParseXmlBuffer("<OPTIONLST><OPTION/></OPTIONLST>", &bad));
}

TEST(CaOptionList, ReadsADocumentNodeSkippingEmptyCodes)
{
    kvld::TXmlDocument document;
    ASSERT_TRUE(document.LoadFromText("<TYPEOPTLIST><OPTION NAME=\"b\"><OPTIONFIELD><FIELDCODE></FIELDCODE>"
                                      "<FIELDNAME>空</FIELDNAME></OPTIONFIELD><OPTIONFIELD><FIELDCODE>k</FIELDCODE>"
                                      "<FIELDNAME>键</FIELDNAME></OPTIONFIELD></OPTION><NOTE/>"
                                      "<OPTION NAME=\"a\"/></TYPEOPTLIST>"));
    TCaOptionList list;
    // Present before the read so that the "a,b" below proves that reading replaces the old
    // contents.
    list.AddOption("old");
    kvld::TXmlNode root = document.Root();
    ASSERT_EQ(list.ReadFromXmlNode(&root), 0);
    EXPECT_EQ(Names(list), "a,b");
    // The first field has a caption but an empty code, so only "k" is kept.
    EXPECT_EQ(Items(*list.FindOption("b")), "k=键");
    EXPECT_THROW(list.SaveToXmlNode(&root), kvld::ENotImplemented);
}

TEST(CaOption, AssignAndExchange)
{
    TCaOption source("门");
    source.AddItem("M1", "门一");
    source.AddItem("M2", "门二");
    source.AddItem("M3", "门三");
    TCaOption copy("窗");
    copy.AddItem("C1", "窗一");
    copy.Assign(&source);
    EXPECT_EQ(copy.GetName(), "门");
    EXPECT_EQ(Items(copy), "M1=门一;M2=门二;M3=门三");
    // A source that is not an option leaves the target's items as they were.
    TObject other;
    copy.Assign(&other);
    EXPECT_EQ(Items(copy), "M1=门一;M2=门二;M3=门三");

    // Equal indexes, a negative one and one equal to the count of 3 must each leave the order
    // alone.
    for (auto [i, j] : {std::pair{1, 1}, {-1, 0}, {0, 3}})
        copy.Exchange(i, j);
    EXPECT_EQ(Items(copy), "M1=门一;M2=门二;M3=门三");
    copy.Exchange(0, 2);
    EXPECT_EQ(Items(copy), "M3=门三;M2=门二;M1=门一");
}
