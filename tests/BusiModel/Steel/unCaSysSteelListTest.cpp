/*
 * Exercises a list of steel items that are told apart by code and grouped by owner, checking how
 * items join, are sorted, looked up, calculated, replaced and written to XML. Append adds an item
 * and hands it back for further checks, and Codes flattens the list into one string, so a single
 * comparison covers content and order together. Values can be read only after an item has been
 * calculated, and shape and other items are swapped as whole groups while the remaining owners
 * stay. Each test builds its own lists and shares no state with the others.
 */
#include "BusiModel/Steel/unCaSysSteelList.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// AddSteel answers an index, which Items turns into the item. For a code already in the list that
// is the index of the existing item, so the owner asked for need not be the owner of the item
// returned.
TCaSysSteel* Append(TCaSysSteelList& List, const char* Code, TSteelOwner Owner, const char* OrgCode = "")
{
    TCaSysSteel* steel = List.Items(List.AddSteel(Code, OrgCode, Owner));
    return steel;
}

// A semicolon follows each code, the last one too, so an expected string has to end with one.
std::string Codes(const TCaBaseSteelList& List)
{
    std::string codes;
    for (int i = 0; i < List.GetCount(); ++i)
        codes += List.EntryAt(i)->GetCode() + ";";
    return codes;
}

} // namespace

TEST(SysSteelList, NewItemsTakeTheFigureNumberOfTheirCodeAndOnlySystemItemsJoin)
{
    auto list = kvld::MakeObject<TCaSysSteelList>();
    const struct {
        const char* Code;
        const char* PicNum;
    } cases[] = {{"拉筋", "2002"}, {"纵筋", "0001"}, {"箍筋", "8002"}};
    for (const auto& c : cases)
        EXPECT_EQ(Append(*list, c.Code, soSystem)->GetSteelPicNum(), c.PicNum) << c.Code;
    // The code is taken by the first item, so its index 0 comes back and the count below stays at
    // 3.
    EXPECT_EQ(list->AddSteel("拉筋", "", soUser), 0);
    auto stranger = kvld::MakeObject<TCaCompSteel>();
    // An item of a foreign class is refused with -1. The test passes get(), not release(), and so
    // keeps ownership of it.
    EXPECT_EQ(list->Add(stranger.get()), -1);
    EXPECT_EQ(list->GetCount(), 3);
}

TEST(SysSteelList, CodesOwnersAndValues)
{
    auto list = kvld::MakeObject<TCaSysSteelList>();
    Append(*list, "u", soUser, "x");
    Append(*list, "s1", soSystem);
    Append(*list, "o", soOther, "x");
    Append(*list, "s2", soSystem);
    // The order is system, other, user. Items of one owner keep their order of entry, as s1 and s2
    // do.
    list->SortByOwner();
    EXPECT_EQ(Codes(*list), "s1;s2;o;u;");

    Append(*list, "c", soUser);
    Append(*list, "c[1]", soUser);
    // "c" and "c[1]" are both taken. The suffix is put on the last code tried, not counted up,
    // which gives "c[1][1]" and not "c[2]".
    EXPECT_EQ(list->MakeUniqueCode("c"), "c[1][1]");
    EXPECT_EQ(list->MakeUniqueCode("C"), "C") << "codes compare exactly";

    TCaBaseSteel* s1 = list->FindSteelByCode("s1");
    s1->SetSteelFormula("250");
    double value = -1;
    // A formula alone gives no value; Calculate has to run between setting it and reading the
    // result.
    EXPECT_FALSE(list->GetVarValue("s1", value)) << "not calculated yet";
    s1->Calculate();
    ASSERT_TRUE(list->GetVarValue("s1", value));
    EXPECT_EQ(value, 250);
    std::string text;
    ASSERT_TRUE(list->GetVarValueText("s1", text));
    EXPECT_EQ(text, "250");
    EXPECT_EQ(list->GetSteelLengthByCode("s1"), 250);
    // An unknown code yields the text "0", not an empty string.
    EXPECT_EQ(list->GetSteelRadicalByCode("none"), "0");

    // Goes by the second code: "o" and "u" were both added with "x" and leave together, although
    // their owners differ.
    list->RemoveByOrgCode("x");
    EXPECT_EQ(Codes(*list), "s1;s2;c;c[1];");
    // The match is on the whole code, so "c[1]" stays.
    list->RemoveByCode("c");
    EXPECT_EQ(Codes(*list), "s1;s2;c[1];");

    // With this name the list answers a code it does not hold with success and 0. The text lookup
    // does not follow and still fails.
    list->SetName("dia");
    EXPECT_TRUE(list->GetVarValue("anything", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(list->GetVarValueText("anything", text));
}

TEST(SysSteelList, ShapeAndOtherItemsAreReplacedByOwner)
{
    auto list = kvld::MakeObject<TCaSysSteelList>();
    Append(*list, "mine", soUser);
    Append(*list, "old shape", soParamShape);
    Append(*list, "old other", soOther);

    auto shapes = kvld::MakeObject<TCaSysSteelList>();
    Append(*shapes, "new shape", soUser);
    // Load drops the shape items already there before copying; Add only appends and does not look
    // for equal codes. Hence "old shape" is gone and "new shape" stands twice.
    list->LoadParamShapeSteels(shapes.get());
    list->AddParamShapeSteels(shapes.get());
    EXPECT_EQ(Codes(*list), "mine;old other;new shape;new shape;");
    // The source item belongs to the user; its copy is given the shape owner.
    EXPECT_EQ(list->EntryAt(3)->GetSteelOwner(), soParamShape);

    auto others = kvld::MakeObject<TCaSysSteelList>();
    Append(*others, "new other", soOther);
    Append(*others, "not other", soSystem);
    // Only items of the other owner are taken over, so "not other" is skipped. "old other" goes,
    // and the shape items are untouched.
    list->LoadOtherSteels(others.get());
    EXPECT_EQ(Codes(*list), "mine;new shape;new shape;new other;");

    auto shapeSteel = kvld::MakeObject<TCaParamShapeSteel>();
    shapeSteel->SetCode("from shape");
    TCaSysSteel& first = *list->Items(0);
    first.CopyFromOtherSteel(shapeSteel.get());
    EXPECT_EQ(first.GetCode(), "mine") << "a shape item of the system owner is no other item";
    first.CopyFromParamShapeSteel(shapeSteel.get());
    EXPECT_EQ(first.GetCode(), "from shape");
    EXPECT_EQ(first.GetSteelOwner(), soParamShape);
}

TEST(SysSteelList, ReadsBackWhatItWritesAndTheSysSteelSpelling)
{
    auto list = kvld::MakeObject<TCaSysSteelList>();
    Append(*list, "纵筋", soSystem);
    Append(*list, "箍筋", soOther);
    list->SetID("7");
    list->SetIsCalculated(true);
    const std::string xml = kvld::test::Written(*list);
    EXPECT_EQ(xml.rfind("<SLIST ID=\"7\" CA=\"T\"><BaseSteel ", 0), 0u) << xml;

    for (const char* spelling : {"BaseSteel", "SysSteel"}) {
        // Stepping by 8 works for both spellings: it lands right behind "SysSteel", and on the
        // last letter of "BaseSteel", so the word just written is not found again.
        std::string text = xml;
        for (std::size_t at = 0; (at = text.find("BaseSteel", at)) != std::string::npos; at += 8)
            text.replace(at, 9, spelling);
        auto read = kvld::MakeObject<TCaSysSteelList>();
        kvld::test::TElementHolder holder(*read, "SLIST");
        std::string error;
        ASSERT_TRUE(holder.Read(text, &error)) << error;
        EXPECT_TRUE(read->GetIsCalculated());
        EXPECT_EQ(Codes(*read), "纵筋;箍筋;") << spelling;
        EXPECT_EQ(read->Items(1)->GetSteelOwner(), soOther);
        // Comparing from the first '>' leaves out the attributes of the root element. As xml holds
        // "BaseSteel", a list read in the other spelling must be written back as "BaseSteel".
        EXPECT_EQ(kvld::test::Written(*read).substr(xml.find('>')), xml.substr(xml.find('>'))) << spelling;
    }
}
