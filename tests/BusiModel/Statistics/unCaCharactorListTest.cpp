/*
 * Exercises a list of named characteristics, each with a content, a list of choices and a modified
 * flag. The tests follow the entries through display texts, insertion and removal, saving to XML,
 * parsing back, copying and comparing. Saved text serves as the yardstick for round trips and
 * copies. How the names attribute is decoded depends on the file version of the project that owns
 * the list, so the owner has to be set before parsing.
 */
#include "BusiModel/Statistics/unCaCharactorList.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Saved(TCaPersistentBaseItem& Item)
{
    kvld::TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

std::vector<std::string> Lines(const TStringList& List)
{
    std::vector<std::string> lines;
    for (int i = 0; i < List.GetCount(); ++i)
        lines.push_back(List.Get(i));
    return lines;
}

TCaCharactorItem* AddWithContent(TCaCharactorList& List, std::string_view Name, std::string_view Content)
{
    TCaCharactorItem* item = List.AddCharactor(Name);
    // Skipping the call for an empty content leaves the entry unmodified, which the copy test
    // relies on when it checks the flag.
    if (!Content.empty())
        item->SetContent(Content);
    return item;
}

// 砼强度等级 = C30, an entry without content, 截面尺寸 = 400*400.
void FillThree(TCaCharactorList& List)
{
    AddWithContent(List, "砼强度等级", "C30");
    AddWithContent(List, "部位", "");
    AddWithContent(List, "截面尺寸", "400*400");
}

} // namespace

TEST(CharactorList, TextsShowOnlyEntriesWithContentNumberedWithoutGaps)
{
    TCaCharactorList list;
    EXPECT_EQ(list.GetNumberedTextSlashed(), "");
    EXPECT_EQ(list.GetNameValueText(), "");

    FillThree(list);
    // The entry without content is left out and uses up no number, so 截面尺寸, third in the list, is
    // shown as 2.
    EXPECT_EQ(list.GetNumberedTextSlashed(), "1.砼强度等级:C30//2.截面尺寸:400*400");
    EXPECT_EQ(list.GetNumberedText("\r\n"), "1.砼强度等级:C30\r\n2.截面尺寸:400*400");
    EXPECT_EQ(list.GetNameValueText(), "砼强度等级=C30;截面尺寸=400*400");
    EXPECT_EQ(list.GetCharactor(1)->GetNameContent(), "");
    EXPECT_EQ(list.GetCharactor(2)->GetNameContent(), "截面尺寸:400*400");
}

TEST(CharactorItem, SettingTheContentMarksItModified)
{
    TCaCharactorList list;
    TCaCharactorItem* item = list.AddCharactor("砼强度等级");
    EXPECT_FALSE(item->GetIsModify());
    EXPECT_FALSE(item->HasContent());
    kvld::TVariant value;
    // Goes through the published property by name, where 0 means success, to show that this route
    // marks the entry modified as well.
    ASSERT_EQ(item->SetProp("Content", kvld::TVariant(std::string("C25"))), 0);
    EXPECT_TRUE(item->GetIsModify());
    ASSERT_EQ(item->GetProp("NameContent", value), 0);
    EXPECT_EQ(value.AsString(), "砼强度等级:C25");
}

TEST(CharactorList, TakesOnlyCharactorItems)
{
    TCaCharactorList list;
    EXPECT_EQ(list.AddCharactor(""), nullptr);
    auto stranger = kvld::MakeObject<TCaBaseItem>();
    // The list refuses the foreign item, so it stays with its unique_ptr; none of the calls below
    // may take it over either.
    EXPECT_EQ(list.Add(stranger.get()), -1);
    EXPECT_EQ(list.Add(nullptr), -1);
    list.Insert(0, stranger.get());
    EXPECT_EQ(list.Remove(stranger.get()), -1);
    EXPECT_EQ(list.Extract(stranger.get()), nullptr);
    EXPECT_EQ(list.GetCount(), 0);

    TCaCharactorItem* a = list.AddCharactor("a");
    auto b = kvld::MakeObject<TCaCharactorItem>();
    auto c = kvld::MakeObject<TCaCharactorItem>();
    // Index -1 appends: the list is now a, b. The insertion at 0 that follows makes it c, a, b.
    list.Insert(-1, b.release());
    list.Insert(0, c.get());
    TCaCharactorItem* first = c.release();
    EXPECT_EQ(a->GetOwner(), nullptr);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetItem(0), first);
    EXPECT_EQ(list.GetItem(1), a);
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);

    // Extract hands the entry back alive, and the unique_ptr frees it. Remove then reports index
    // 0, where the entry stood, and only b is left.
    std::unique_ptr<TObject> taken(list.Extract(a));
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(list.Remove(first), 0);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(CharactorList, WritesAndReadsItsElementInExactForm)
{
    // Declared before the lists so that it is destroyed after them; the list read below keeps it
    // as owner.
    auto project = kvld::MakeObject<TCaProject>();
    project->SetFileVersion("1.00.0006");
    TCaCharactorList list;
    list.SetCharactorName("砼强度等级\r\n截面 尺寸\r\n");
    TCaCharactorItem* grade = AddWithContent(list, "砼强度等级", "C30");
    grade->GetContentList()->SetText("C25\r\nC30\r\n");
    TCaCharactorItem* size = list.AddCharactor("截面 尺寸");
    // Only the choices are set here, never the content, so this entry is saved with IM="F" while
    // the first one has "T".
    size->GetContentList()->SetText("\"400\"*<400>&\r\n");

    // Name and choice lists are saved as comma text and then escaped for XML. A name with a blank
    // is quoted. In the last choice the quotes around 400 are doubled and the whole is quoted, so
    // it starts with three &quot;: one opening quote and one doubled quote.
    const std::string xml = R"(<CHARACTORLIST CNA="砼强度等级,&quot;截面 尺寸&quot;">)"
                            R"(<CHA NM="砼强度等级" CT="C30" CTL="C25,C30" IM="T"></CHA>)"
                            R"(<CHA NM="截面 尺寸" CT="" CTL="&quot;&quot;&quot;400&quot;&quot;*&lt;400&gt;&amp;&quot;" IM="F"></CHA>)"
                            "</CHARACTORLIST>";
    EXPECT_EQ(Saved(list), xml);

    TCaCharactorList read;
    // Gives the reader file version 1.00.0006, under which the names attribute is read as comma
    // text, the form written above.
    read.SetOwner(project.get());
    std::string error;
    ASSERT_TRUE(kvld::ParseXmlBuffer(xml, &read, &error)) << error;
    EXPECT_EQ(read.GetIDValue(), 0u);
    EXPECT_EQ(Saved(read), xml);
    EXPECT_TRUE(read.Equals(&list));
    EXPECT_TRUE(read.GetCharactor(0)->GetIsModify());
    EXPECT_FALSE(read.GetCharactor(1)->GetIsModify());
    EXPECT_EQ(Lines(read.CharactorNames()), (std::vector<std::string>{"砼强度等级", "截面 尺寸"}));
}

TEST(CharactorList, ReadingRequiresNameContentAndChoicesButNotTheModifiedFlag)
{
    TCaCharactorList list;
    std::string error;
    // The unknown element X is skipped without an error, and the absent IM reads as not modified,
    // although the entry gets a content.
    ASSERT_TRUE(kvld::ParseXmlBuffer(R"(<CHARACTORLIST CNA=""><CHA NM="a" CT="x" CTL=""/><X/></CHARACTORLIST>)",
                                     &list, &error))
        << error;
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetCharactor(0)->GetContent(), "x");
    EXPECT_FALSE(list.GetCharactor(0)->GetIsModify());

    // Each string lacks one required attribute, in turn NM, CT and CTL. Parsing must fail and
    // leave no half-read entry in the list.
    for (const char* attrs : {R"(CT="" CTL="")", R"(NM="" CTL="")", R"(NM="" CT="")"}) {
        SCOPED_TRACE(attrs);
        TCaCharactorList target;
        EXPECT_FALSE(kvld::ParseXmlBuffer(std::string(R"(<CHARACTORLIST CNA=""><CHA )") + attrs + "/></CHARACTORLIST>",
                                          &target, &error));
        EXPECT_EQ(target.GetCount(), 0);
    }
}

TEST(CharactorList, NameSpellingFollowsTheProjectsFileVersion)
{
    struct TCase {
        const char* FVersion; // nullptr: the list is in no project
        const char* FCna;
        std::vector<std::string> FNames;
    };
    const std::vector<std::string> kept{"kept"};
    // In version 1.00.0001, and without a project, #CR and #LF mark line breaks and a comma is
    // plain text: "a,b#LFc" gives "a,b" and "c". From 1.00.0002 on the attribute is comma text. An
    // empty attribute leaves the names alone in the old form but clears them in 1.00.0006.
    const TCase cases[] = {
        {"1.00.0001", "砼强度等级#CR#LF截面尺寸", {"砼强度等级", "截面尺寸"}},
        {"1.00.0001", "a,b#LFc", {"a,b", "c"}},
        {nullptr, "a#CRb", {"a", "b"}},
        {"1.00.0001", "", kept},
        {"1.00.0002", "a,&quot;b c&quot;", {"a", "b c"}},
        {"1.00.0006", "", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.FVersion ? c.FVersion : "none") + " " + c.FCna);
        auto project = kvld::MakeObject<TCaProject>();
        TCaCharactorList list;
        // A name set beforehand tells an attribute that was ignored from one that emptied the
        // list.
        list.SetCharactorName("kept");
        if (c.FVersion) {
            project->SetFileVersion(c.FVersion);
            list.SetOwner(project.get());
        }
        std::string error;
        ASSERT_TRUE(kvld::ParseXmlBuffer(std::string("<CHARACTORLIST CNA=\"") + c.FCna + "\"/>", &list, &error))
            << error;
        EXPECT_EQ(Lines(list.CharactorNames()), c.FNames);
    }
}

TEST(CharactorList, AssignCopiesAndEqualsComparesEntryByEntry)
{
    TCaCharactorList source;
    source.SetCharactorName("砼强度等级\r\n");
    FillThree(source);
    source.GetCharactor(0)->GetContentList()->SetCommaText("C25,C30");

    TCaCharactorList copy;
    // An entry already present shows that Assign replaces the contents: three entries remain, not
    // four.
    copy.AddCharactor("old");
    copy.Assign(&source);
    ASSERT_EQ(copy.GetCount(), 3);
    EXPECT_NE(copy.GetItem(0), source.GetItem(0));
    EXPECT_EQ(Saved(copy), Saved(source));
    EXPECT_TRUE(copy.Equals(&source));

    // Assigning a list to itself must not clear the entries before they are copied.
    copy.Assign(&copy);
    EXPECT_EQ(copy.GetCount(), 3);

    // The modified flag is no part of equality; names, contents and choices are.
    auto item = kvld::MakeObject<TCaCharactorItem>();
    // Entry 1 is 部位, which has no content and was never modified.
    item->Assign(source.GetCharactor(1));
    EXPECT_FALSE(item->GetIsModify());
    item->SetContent("");
    EXPECT_TRUE(item->Equals(source.GetCharactor(1)));
    item->GetContentList()->Add("x");
    EXPECT_FALSE(item->Equals(source.GetCharactor(1)));

    // Compared in both directions, because a check that walks only the shorter list would find
    // three matching entries and miss the fourth.
    copy.AddCharactor("extra");
    EXPECT_FALSE(copy.Equals(&source));
    EXPECT_FALSE(source.Equals(&copy));
    // Removing the extra entry makes the entries match again, so the cleared names alone account
    // for the difference below.
    copy.Delete(3);
    copy.SetCharactorName("");
    EXPECT_FALSE(copy.Equals(&source));
}
