/*
 * Checks that the steel points of an additional steel symbol survive being written to XML and read
 * back, saved in a memento, and assigned. The points live in the extend data that a digitizer
 * shape owns, and the ExtendType attribute names the class to create on reading. Objects of the
 * plain extend class serve as the wrong partner, which must leave the points alone.
 */
#include "BusiModel/SteelCalc/unCaAdditionalSteelData.h"

#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/SteelCalc/unCaHangingSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelPointList.h"
#include "BusiModel/Geometry/PointTestSupport.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using kvld::test::PointsOf;
using kvld::test::SetPoints;
using TXY = std::vector<GPointF>;
} // namespace

TEST(TCaAdditionalSteelData, ShapeDataReadsItsPointsBackAndAnAplChildReplacesThemAll)
{
    // Must come before any reading: the reader has only the class name in ExtendType to create the
    // extend data from.
    RegisterHangSteelShapeClasses();
    const TXY three{{0, 0}, {100, 250}, {200, 0}};
    auto written = kvld::MakeObject<TCaDigitizerShapeData>();
    auto steel = kvld::MakeObject<TCaAdditionalSteelData>();
    SetPoints(*steel->GetSteelPointList(), three);
    // The shape takes ownership here, so steel is empty afterwards and must not be used again.
    written->SetExtendShapeData(std::move(steel));
    const std::string xml = kvld::test::Written(*written);
    EXPECT_NE(xml.find("ExtendType=\"TCaAdditionalSteelData\"><APL"), std::string::npos) << xml;

    struct Case {
        std::string Xml;
        TXY Points;
    };
    // The second case has no point child and reads as an empty list. In the third the lower-case
    // apl is accepted too, the unknown X is skipped, and the later list replaces the first,
    // leaving {7, 8} instead of three points.
    for (const Case& c : {Case{xml, three},
                          Case{R"(<ShapeData Locked="F"><ExShapeData ExtendType="TCaAdditionalSteelData"/></ShapeData>)",
                               {}},
                          Case{R"(<ShapeData Locked="F"><ExShapeData ExtendType="TCaAdditionalSteelData">)"
                               R"(<APL><Point X="1" Y="1"/><Point X="2" Y="2"/></APL><X/>)"
                               R"(<apl><Point X="7" Y="8"/></apl></ExShapeData></ShapeData>)",
                               {{7, 8}}}}) {
        auto read = kvld::MakeObject<TCaDigitizerShapeData>();
        kvld::test::TElementHolder holder(*read, "ShapeData");
        ASSERT_TRUE(holder.Read(c.Xml)) << c.Xml;
        auto* data = dynamic_cast<TCaAdditionalSteelData*>(read->GetExtendShapeData());
        ASSERT_NE(data, nullptr) << c.Xml;
        EXPECT_EQ(PointsOf(*data->GetSteelPointList()), c.Points) << c.Xml;
        EXPECT_EQ(data->GetExtendPointList(), nullptr);
    }
}

TEST(TCaAdditionalSteelData, AssignAndMementoCopyOnlyBetweenAdditionalSteelData)
{
    auto data = kvld::MakeObject<TCaAdditionalSteelData>();
    SetPoints(*data->GetSteelPoints(), {{1, 2}, {3, 4}});
    EXPECT_EQ(&data->GetMementoClass(), &TCaAdditionalSteelDataMemenTo::StaticClassInfo());

    TCaAdditionalSteelDataMemenTo memento;
    memento.SaveState(data.get());
    // The points are now {51, 52} and {53, 54}; getting the old ones back shows that the memento
    // holds its own copy.
    data->GetSteelPoints()->MoveBy(50, 50);
    memento.RestoreState(data.get());
    EXPECT_EQ(PointsOf(*data->GetSteelPoints()), (TXY{{1, 2}, {3, 4}}));

    auto plain = kvld::MakeObject<TCaExtendShapeData>();
    // Saving from the plain class must not empty the memento, and restoring into it must pass
    // without effect.
    memento.SaveState(plain.get());
    memento.RestoreState(plain.get());
    EXPECT_EQ(PointsOf(memento.GetPoints()), (TXY{{1, 2}, {3, 4}}));

    auto copy = kvld::MakeObject<TCaAdditionalSteelData>();
    copy->Assign(data.get());
    EXPECT_EQ(PointsOf(*copy->GetSteelPoints()), PointsOf(*data->GetSteelPoints()));
    // A source of the plain class has no steel points to give, so the two already copied stay.
    copy->Assign(plain.get());
    EXPECT_EQ(copy->GetSteelPoints()->GetCount(), 2);
}
