/*
 * Checks how a list of section steel rows accepts, copies and stores outer hoops. AddHoopSteel
 * refuses a second outer hoop, whereas reading XML keeps the rows as they come, so the two tests
 * expect opposite results for the same duplicate. Written turns a list into text, and
 * TElementHolder reads text back into one.
 */
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(ParamShapeSteelList, KeepsOneOuterHoopWhenRowsAreAdded)
{
    auto list = kvld::MakeObject<TCaParamShapeSteelList>();
    EXPECT_EQ(list->AddHoopSteel("外侧箍筋", "b", "h", "c", "", "8002"), 0);
    // The refused duplicate uses up no index, so the ordinary hoop added next gets 1.
    EXPECT_EQ(list->AddHoopSteel("外侧箍筋", "b", "h", "c", "", "8002"), -1);
    EXPECT_EQ(list->AddHoopSteel("箍筋", "b", "h", "c", "", "2002"), 1);
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_TRUE(list->GetHasOuterHoop());
    EXPECT_EQ(list->Add(kvld::MakeObject<TCaCompSteel>().get()), -1);

    auto copy = kvld::MakeObject<TCaParamShapeSteelList>();
    copy->Assign(list.get());
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_TRUE(copy->Items(0)->GetOutSteel());
    EXPECT_EQ(copy->Items(1)->GetSteelOwner(), soParamShape);

    EXPECT_THROW(list->AddSteel("纵筋", "", soUser), kvld::Exception);
    EXPECT_THROW(list->LoadOtherSteels(copy.get()), kvld::Exception);
}

TEST(ParamShapeSteelList, ReadKeepsEveryRowOfTheFile)
{
    auto list = kvld::MakeObject<TCaParamShapeSteelList>();
    list->AddHoopSteel("外侧箍筋", "[构件!B]", "[构件!H]", "2*(B+H)", "说明", "8002");
    const std::string written = kvld::test::Written(*list);
    // The name goes into both NM and CD, while the 8002 passed in does not appear in the text.
    EXPECT_EQ(written, "<ShapeSteelList HOS=\"T\"><ShapeSteel NM=\"外侧箍筋\" CD=\"外侧箍筋\" OS=\"T\" BSF=\"[构件!B]\" "
                       "HSF=\"[构件!H]\" SF=\"2*(B+H)\" SFD=\"说明\"/></ShapeSteelList>");

    const std::string row = "<ShapeSteel NM=\"外侧箍筋\" CD=\"a\" OS=\"T\" SF=\"c\" SFD=\"\"/>";
    auto read = kvld::MakeObject<TCaParamShapeSteelList>();
    kvld::test::TElementHolder holder(*read, "ShapeSteelList");
    std::string error;
    // T and true both count as set, and neither the Other element nor the absent BSF and HSF stop
    // the read.
    ASSERT_TRUE(holder.Read("<ShapeSteelList HOS=\"true\">" + row + row + "<Other/></ShapeSteelList>", &error))
        << error;
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_TRUE(read->GetHasOuterHoop());
    EXPECT_TRUE(read->Items(1)->GetOutSteel());
    EXPECT_EQ(read->Items(1)->GetSteelFormula(), "c");
    EXPECT_EQ(read->Items(1)->GetBSideFormula(), "");

    auto broken = kvld::MakeObject<TCaParamShapeSteelList>();
    kvld::test::TElementHolder brokenHolder(*broken, "ShapeSteelList");
    // This row has neither SF nor SFD, unlike the one above, and the whole read fails.
    EXPECT_FALSE(brokenHolder.Read("<ShapeSteelList HOS=\"F\"><ShapeSteel NM=\"x\" CD=\"x\" OS=\"F\"/></ShapeSteelList>"));
}
