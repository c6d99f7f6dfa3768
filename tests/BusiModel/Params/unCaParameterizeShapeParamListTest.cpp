/*
 * Tests the list of shape parameters: which ways of adding check for duplicate codes and owners,
 * what lookups of unknown codes return, where reading stops, and how stale results spread.
 * Parameters are built detached with their owner already set, then handed to the list. The memento
 * here also makes deleted parameters again.
 */
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"

#include "BusiModel/Params/ShapeParamTestSupport.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::TElementHolder;
using kvld::test::TTestShape;
using kvld::test::Written;

namespace {

// The caller holds the parameter: it names the list as owner but is not in it yet. After a
// successful Add the caller must release it, or it would be deleted twice.
std::unique_ptr<TCaParameterizeShapeParam> NewParam(TCaParameterizeShapeParamList& List, std::string_view Code)
{
    auto param = kvld::MakeUnrecorded<TCaParameterizeShapeParam>();
    param->SetOwner(&List);
    param->SetCode(Code);
    param->SetName(Code);
    return param;
}

} // namespace

TEST(ShapeParamList, DuplicateCodesAndOwners)
{
    kvld::test::TProgramSeparator separator;
    TCaParameterizeShapeParamList list;
    list.AddParam("B", "B", "300", "", ptNumber, etCanEditItem, "mm");
    try {
        // Codes are compared without regard to case, so b clashes with B although the names
        // differ; the refused call leaves the count at 1.
        list.AddParam("b", "x", "1", "", ptNumber, etCanEditItem, "mm");
        FAIL();
    } catch (const kvld::Exception& Error) {
        EXPECT_STREQ(Error.what(), "参数代号重复,无法新增!");
    }
    EXPECT_EQ(list.Count(), 1);

    auto second = NewParam(list, "b");
    EXPECT_EQ(list.Add(second.get()), 1) << "Add does not look for duplicates";
    second.release();
    auto third = NewParam(list, "B");
    // Insert does look for duplicates. As it throws, the parameter stays with its unique pointer
    // and is freed there.
    EXPECT_THROW(list.Insert(0, third.get()), kvld::Exception);
    EXPECT_EQ(list.Count(), 2);

    TCaParameterizeShapeParamList other;
    auto foreign = NewParam(other, "c");
    // The code c is free, so the refusal is due to the owner, which is another list.
    EXPECT_THROW(list.Add(foreign.get()), kvld::Exception);
    TObject plain;
    EXPECT_EQ(list.Add(&plain), -1);
    // Add answers -1 for an object of the wrong type, but Remove throws for it.
    EXPECT_THROW(list.Remove(&plain), kvld::Exception);
}

TEST(ShapeParamList, LookupsOfMissingCodes)
{
    TCaParameterizeShapeParamList list;
    std::string text = "x";
    // The old text is cleared, not kept, when the code is unknown.
    list.GetParamResultByCode("nothing", text);
    EXPECT_EQ(text, "");
    EXPECT_DOUBLE_EQ(list.GetParamFloatByCode("nothing"), 0);
    EXPECT_EQ(list.FindParamByCode("nothing"), nullptr);
}

TEST(ShapeParamList, ResultListEndsAtItsOwnClosingTag)
{
    kvld::test::TProgramSeparator separator;
    TTestShape shape;
    shape.Results->AddParam("高", "高", "[pm!h]", "", ptNumber, etReadOnlyItem, "mm");
    std::string written;
    {
        TCaParameterizeShapeParamList& results = *shape.Results;
        written = Written(results);
    }
    EXPECT_TRUE(written.starts_with(R"(<CSLIST CA="F"><CP )")) << written;
    std::string asResult = written;
    // Only the tag names are swapped, 7 characters in front and 9 at the end; the CA attribute
    // stays in place.
    asResult.replace(0, 7, "<RTLIST");
    asResult.replace(asResult.size() - 9, 9, "</RTLIST>");

    TCaParameterizeShapeParamList read;
    TElementHolder holder(read, "RTLIST");
    ASSERT_TRUE(holder.Read(asResult + R"(<CP CA="T"/>)"));
    ASSERT_EQ(read.Count(), 1) << "the CP after the list's closing tag is not the list's";
    EXPECT_EQ(read.Items(0)->GetCode(), "高");
    EXPECT_EQ(read.Items(0)->GetParamExpr(), "[pm!h]");
}

TEST(ShapeParamList, MementoRecreatesADeletedParameter)
{
    kvld::test::TProgramSeparator separator;
    TTestShape shape;
    shape.Add("b", "300");
    shape.Add("h", "500");
    TCaParameterizeShapeParamListMemenTo memento;
    memento.SaveState(shape.Params.get());
    EXPECT_EQ(memento.GetCount(), 2);
    TObject plain;
    EXPECT_EQ(memento.Add(&plain), -1);
    // Removes b, which the restore has to create anew, while h is still there and only needs its
    // text put back.
    shape.Params->Delete(0);
    shape.Params->FindParamByCode("h")->SetParamExpr("600");
    memento.RestoreState(shape.Params.get());
    ASSERT_EQ(shape.Params->Count(), 2);
    EXPECT_EQ(shape.Params->FindParamByCode("b")->GetParamExpr(), "300");
    EXPECT_EQ(shape.Params->FindParamByCode("h")->GetParamExpr(), "500");
}

TEST(ShapeParamList, AChangeMakesDependentsStale)
{
    kvld::test::TProgramSeparator separator;
    TTestShape shape;
    TCaParameterizeShapeParam* b = shape.Add("b", "3");
    TCaParameterizeShapeParam* a = shape.Add("a", "[b]*2");
    TCaParameterizeShapeParam* c = shape.Add("c", "[a]+1");
    shape.Params->CalculateAll();
    ASSERT_TRUE(a->GetIsCalculated() && c->GetIsCalculated());
    b->SetParamExpr("4");
    EXPECT_FALSE(a->GetIsCalculated());
    // c names only a, so it becomes stale through a and not through b directly.
    EXPECT_FALSE(c->GetIsCalculated());
    EXPECT_FALSE(shape.Params->GetIsCalculated());
    shape.Params->CalculateAll();
    // 4 * 2 + 1 = 9; a result left over from b = 3 would give 7.
    EXPECT_DOUBLE_EQ(shape.Params->GetParamFloatByCode("c"), 9);
}
