#include "BusiModel/Steel/unCaSteelLineData.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using TXY = std::pair<double, double>;

std::vector<TXY> PointsOf(const TCaDigitizerPointList& List)
{
    std::vector<TXY> points;
    for (int i = 0; i < List.GetCount(); ++i)
        points.emplace_back(List.GetPoint(i)->GetX(), List.GetPoint(i)->GetY());
    return points;
}

void SetPoints(TCaDigitizerPointList& List, const std::vector<TXY>& Points)
{
    List.Clear();
    for (const auto& [x, y] : Points)
        List.AddXY(&TCaDigitizerPoint::StaticClassInfo(), x, y);
}

} // namespace

TEST(TCaSteelLineData, ShapeDataReadsItsPointsBackThroughTheRegistry)
{
    kvld::RegisterSteelLineDataClasses();
    const std::vector<TXY> three{{0, 0}, {1500, 0}, {1500, -250.5}};
    auto written = kvld::MakeObject<TCaDigitizerShapeData>();
    auto steel = kvld::MakeObject<TCaSteelLineData>();
    SetPoints(*steel->GetExtendPointList(), three);
    written->SetExtendShapeData(std::move(steel));
    const std::string xml = kvld::test::Written(*written);

    struct Case {
        std::string Xml;
        std::vector<TXY> Points;
    };
    // A missing DPL reads as no points; unknown children are skipped.
    for (const Case& c : {Case{xml, three},
                          Case{R"(<ShapeData Locked="F"><ExShapeData ExtendType="TCaSteelLineData"/></ShapeData>)", {}},
                          Case{R"(<ShapeData Locked="F"><ExShapeData ExtendType="tcasteellinedata"><X/>)"
                               R"(<DPL><Point X="7" Y="8"/></DPL></ExShapeData></ShapeData>)",
                               {{7, 8}}}}) {
        auto read = kvld::MakeObject<TCaDigitizerShapeData>();
        kvld::test::TElementHolder holder(*read, "ShapeData");
        ASSERT_TRUE(holder.Read(c.Xml)) << c.Xml;
        auto* data = dynamic_cast<TCaSteelLineData*>(read->GetExtendShapeData());
        ASSERT_NE(data, nullptr) << c.Xml;
        EXPECT_EQ(PointsOf(*read->GetExtendPointList()), c.Points) << c.Xml;
        EXPECT_EQ(data->GetSteelPointList(), nullptr);
    }
    EXPECT_NE(xml.find("ExtendType=\"TCaSteelLineData\"><DPL"), std::string::npos) << xml;
}

TEST(TCaSteelLineData, AssignAndMementoCopyOnlyBetweenSteelLines)
{
    auto data = kvld::MakeObject<TCaSteelLineData>();
    SetPoints(*data->GetExtendPointList(), {{1, 2}, {3, 4}});
    EXPECT_EQ(&data->GetMementoClass(), &TCaSteelLineDataMemenTo::StaticClassInfo());

    TCaSteelLineDataMemenTo memento;
    memento.SaveState(data.get());
    SetPoints(*data->GetExtendPointList(), {{9, 9}});
    memento.RestoreState(data.get());
    EXPECT_EQ(PointsOf(*data->GetExtendPointList()), (std::vector<TXY>{{1, 2}, {3, 4}}));

    auto plain = kvld::MakeObject<TCaExtendShapeData>();
    memento.SaveState(plain.get());
    memento.RestoreState(plain.get());
    EXPECT_EQ(PointsOf(memento.GetPoints()), (std::vector<TXY>{{1, 2}, {3, 4}}));

    auto copy = kvld::MakeObject<TCaSteelLineData>();
    copy->Assign(data.get());
    EXPECT_EQ(PointsOf(*copy->GetExtendPointList()), PointsOf(*data->GetExtendPointList()));
    copy->Assign(plain.get());
    EXPECT_EQ(copy->GetExtendPointList()->GetCount(), 2);
    data->Assign(data.get());
    EXPECT_EQ(data->GetExtendPointList()->GetCount(), 2);
}
