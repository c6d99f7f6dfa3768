/*
 * Checks the data behind drawn shapes: how it is stored, copied, compared and written as XML, and
 * how its changes reach the shape and its section. The shape data owns its point lists and one
 * extended data object, whose class is chosen by name through a factory when an element is read.
 * The round-trip tests write such an object, read it into a new one through Read and compare the
 * two. The last test works on a drawn project and checks that a vertex change marks both the plan
 * shape and its section as not calculated.
 */
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerExtendArea.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using kvld::test::TElementHolder;
using kvld::test::Written;

// Without Ok, a failed read fails the test. With Ok, the result goes to the caller, so a test can
// expect a refusal. The item is returned in both cases.
template <class T> std::unique_ptr<T> Read(const std::string& Xml, const char* Name, bool* Ok = nullptr)
{
    auto item = kvld::MakeObject<T>();
    TElementHolder holder(*item, Name);
    const bool ok = holder.Read(Xml);
    if (Ok)
        *Ok = ok;
    else
        EXPECT_TRUE(ok) << Xml;
    return item;
}

TEST(TCaShapeDataAngle, AnAngleAboveAFullTurnIsReducedOnce)
{
    const double full = 2 * std::numbers::pi;
    struct Case {
        double Angle, Stored;
    };
    // One full turn is about 6.28319. 7.0 becomes 0.71681, but 13.0 becomes 6.71681, which is
    // still above a full turn because the reduction is not repeated. Negative angles are stored
    // unchanged.
    for (const Case& c : {Case{7.0, 7.0 - full}, Case{13.0, 13.0 - full}, Case{-1.0, -1.0}, Case{1.5, 1.5}}) {
        auto data = kvld::MakeObject<TCaShapeData>();
        data->SetRotateAngle(c.Angle);
        EXPECT_DOUBLE_EQ(data->GetRotateAngle(), c.Stored) << c.Angle;
    }
    auto data = kvld::MakeObject<TCaShapeData>();
    data->SetRotateAngle(7.0);
    EXPECT_NEAR(data->GetRotateAngle(), 0.71681, 1e-5);
}

TEST(TCaExtendShapeDataFactory, SortedByUpperCaseNameWithoutDuplicates)
{
    TCaExtendShapeDataFactory factory;
    EXPECT_EQ(factory.RegisterClass(TCaLineAreaData::StaticClassInfo()), 0);
    // Index 0 again: TCAAREARECTANGDATA sorts ahead of TCALINEAREADATA, so the first class moves
    // to index 1.
    EXPECT_EQ(factory.RegisterClass(TCaAreaRectangData::StaticClassInfo()), 0);
    EXPECT_EQ(factory.RegisterClass(TCaLineAreaData::StaticClassInfo()), -1);
    EXPECT_EQ(factory.GetCount(), 2);
    EXPECT_EQ(factory.FindClass("tcalineareadata"), &TCaLineAreaData::StaticClassInfo());
    EXPECT_EQ(factory.CreateByName("TCaNoSuchData"), nullptr);
    // The two classes have the indexes 0 and 1, and an index past the end gives null.
    EXPECT_EQ(factory.GetClass(2), nullptr);
    factory.UnregisterClass(TCaAreaRectangData::StaticClassInfo());
    EXPECT_EQ(factory.IndexOfName("TCaAreaRectangData"), -1);
    EXPECT_STREQ(factory.CreateByName("TCALINEAREADATA")->ClassName(), "TCaLineAreaData");
}

TEST(TCaDigitizerShapeData, ElementRoundTripsWithPegPointsAndExtendedData)
{
    auto data = kvld::MakeObject<TCaDigitizerShapeData>();
    data->SetLocked(true);
    data->SetRotateAngle(0.5);
    data->GetPoints()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 1, 2);
    data->GetPegPointList()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 3, 4);
    data->GetParaPoint()->SetXY(7, 8);
    auto rect = kvld::MakeObject<TCaAreaRectangData>();
    rect->WD = 600;
    rect->CX = 10;
    rect->GetExtendAreaList()->AddExtendArea(data->GetPoints(), 2.5);
    // The data owns the extended object from here on, and rect is empty after the move.
    data->SetExtendShapeData(std::move(rect));

    const std::string xml = Written(*data);
    // rfind with the start position 0 can match at the very beginning alone, so this tests the
    // opening of the text. It also fixes the order in which the peg points come right after the
    // attributes.
    EXPECT_EQ(xml.rfind(R"(<ShapeData ID="0" Locked="T" LockedPoint="F" RA="0.5"><PegPointList ID="0"><Point )", 0), 0u)
        << xml;
    EXPECT_NE(xml.find(R"(<ExShapeData WD="600" HD="0" CX="10" CY="0" ExtendType="TCaAreaRectangData"><DEAL><DEA EL="2.5">)"
                       R"(<PointList)"),
              std::string::npos)
        << xml;
    // The kept parasitic point between the vertices and the extended data.
    EXPECT_NE(xml.find(R"(</PointList><ParaPoint ID="0" PointType="TCaBaseParasiticPoint" X="7" Y="8" )"),
              std::string::npos)
        << xml;
    const auto copy = Read<TCaDigitizerShapeData>(xml, "ShapeData");
    // Writing the copy again must give the same text, which covers every written attribute and
    // child without naming them one by one.
    EXPECT_EQ(Written(*copy), xml);
    EXPECT_EQ(copy->GetPegPointList()->GetCount(), 1);
    EXPECT_EQ(copy->GetParaPoint()->GetGPointF(), (GPointF{7, 8}));
    ASSERT_NE(copy->GetExtendAreaList(), nullptr);
    EXPECT_TRUE(copy->GetExtendAreaList()->Equals(data->GetExtendAreaList()));
}

TEST(TCaDigitizerShapeData, ExtendTypesAndMissingAttributes)
{
    struct Case {
        const char* Xml;
        const char* Kind;
        bool LockedPoint;
        double Angle;
    };
    // An unknown kind reads as the plain kind (its WD is ignored); each lock
    // attribute is read on its own.
    for (const Case& c : {
             // The second case has no LockedPoint, which reads as false, and an RA that is no
             // number, which reads as 0. The third has no ExtendType and gets the plain kind.
             Case{R"(<ShapeData ID="5" Locked="F" LockedPoint="T"><ExShapeData WD="9" ExtendType="TCaNoSuch"/></ShapeData>)",
                  "TCaExtendShapeData", true, 0},
             Case{R"(<ShapeData ID="5" Locked="F" RA="x"><ExShapeData ExtendType="tcalineareadata"/></ShapeData>)",
                  "TCaLineAreaData", false, 0},
             Case{R"(<ShapeData Locked="T" RA="2"><ExShapeData/></ShapeData>)", "TCaExtendShapeData", false, 2},
         }) {
        const auto data = Read<TCaDigitizerShapeData>(c.Xml, "ShapeData");
        EXPECT_STREQ(data->GetExtendShapeData()->ClassName(), c.Kind) << c.Xml;
        EXPECT_EQ(data->GetLockedPoint(), c.LockedPoint) << c.Xml;
        EXPECT_EQ(data->GetRotateAngle(), c.Angle) << c.Xml;
        // The name of the class really made is what gets written. So tcalineareadata comes back as
        // TCaLineAreaData, and TCaNoSuch as TCaExtendShapeData.
        EXPECT_NE(Written(*data).find("ExtendType=\"" + std::string(c.Kind) + "\""), std::string::npos) << c.Xml;
    }
    // BL: 2 when new, 0 when read without it.
    EXPECT_EQ(kvld::MakeObject<TCaLineAreaData>()->GetBL(), 2);
    const auto lineArea = Read<TCaLineAreaData>(R"(<ExShapeData PX="INF" ExtendType="TCaLineAreaData"/>)", "ExShapeData");
    EXPECT_EQ(lineArea->GetBL(), 0);
    // The text INF is read as an infinite number and not as an error.
    EXPECT_TRUE(std::isinf(lineArea->GetPX()));

    // Starts as true so that the false expected below can come from Read alone.
    bool ok = true;
    Read<TCaShapeData>(R"(<ShapeData RA="1"/>)", "ShapeData", &ok);
    EXPECT_FALSE(ok); // Locked is required
    Read<TCaDigitizerExtendArea>(R"(<DEA><PointList/></DEA>)", "DEA", &ok);
    EXPECT_FALSE(ok); // so is EL
}

TEST(TCaDigitizerShapeData, AssignCopiesPointsFlagsAndTheExtendedKind)
{
    auto source = kvld::MakeObject<TCaDigitizerShapeData>();
    source->SetName("A");
    source->SetLockedPoint(true);
    source->SetRotateAngle(1);
    source->GetPegPointList()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 3, 4);
    source->GetParaPoint()->SetXY(5, 6);
    auto lineArea = kvld::MakeObject<TCaLineAreaData>();
    lineArea->SetPX(120);
    lineArea->GetLeftSidePointList()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 1, 1);
    source->SetExtendShapeData(std::move(lineArea));

    auto target = kvld::MakeObject<TCaDigitizerShapeData>();
    target->SetName("B");
    target->SetExtendShapeData(kvld::MakeObject<TCaAreaRectangData>());
    target->Assign(source.get());
    // Assign carries over neither the name nor the rotation. The target keeps its own B, and its
    // angle stays 0 although the source has 1.
    EXPECT_EQ(target->GetName(), "B");
    EXPECT_EQ(target->GetRotateAngle(), 0);
    EXPECT_TRUE(target->GetLockedPoint());
    EXPECT_EQ(target->GetPegPointList()->GetCount(), 1);
    EXPECT_EQ(target->GetParaPoint()->GetGPointF(), (GPointF{5, 6}));
    // The target held rectangle data before. Assign has to replace that object with one of the
    // source's class, since the old one has no place for PX or the side points.
    auto* copied = dynamic_cast<TCaLineAreaData*>(target->GetExtendShapeData());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetPX(), 120);
    EXPECT_EQ(copied->GetLeftSidePointList()->GetCount(), 1);
    // Line-area data has no list of extended areas, so the getter gives null and callers have to
    // test for it.
    EXPECT_EQ(target->GetExtendAreaList(), nullptr);

    source->SetExtendShapeData(nullptr);
    // A source whose extended data was cleared puts the target back to the plain kind; the
    // line-area data from the first Assign does not stay.
    target->Assign(source.get());
    EXPECT_STREQ(target->GetExtendShapeData()->ClassName(), "TCaExtendShapeData");
}

TEST(TCaDigitizerExtendArea, EqualityOfAreasAndLists)
{
    auto outline = kvld::MakeObject<TCaPointList>();
    outline->AddXY(nullptr, 0, 0);
    outline->AddXY(nullptr, 5, 0);
    auto other = kvld::MakeObject<TCaPointList>();
    other->AddXY(nullptr, 0, 0);
    other->AddXY(nullptr, 6, 0);

    auto a = kvld::MakeObject<TCaDigitizerExtendAreaList>();
    auto b = kvld::MakeObject<TCaDigitizerExtendAreaList>();
    // An area needs an outline. A null one is refused with -1 and adds nothing, so the next area
    // becomes index 0.
    EXPECT_EQ(a->AddExtendArea(nullptr, 1), -1);
    a->AddExtendArea(outline.get(), 1);
    b->AddExtendArea(outline.get(), 1);
    EXPECT_TRUE(a->GetArea(0)->Equals(b->GetArea(0)));
    a->AddExtendArea(other.get(), 1);
    EXPECT_FALSE(a->Equals(b.get())); // counts differ
    b->AddExtendArea(other.get(), 2);
    EXPECT_FALSE(a->GetArea(1)->Equals(b->GetArea(1))); // EL differs
    // The outlines were equal all along, so matching EL is enough to make the two lists equal.
    b->GetArea(1)->SetEL(1);
    EXPECT_TRUE(a->Equals(b.get()));

    auto swapped = kvld::MakeObject<TCaDigitizerExtendAreaList>();
    swapped->AddExtendArea(other.get(), 1);
    swapped->AddExtendArea(outline.get(), 1);
    EXPECT_FALSE(a->Equals(swapped.get())); // same areas, other order
}

} // namespace

// A change of a drawn vertex reaches the plan shape and the component's
// section through the vertex list and the shape data, so that the next
// calculation takes it up.
TEST(TCaShapeDataNotices, VertexChangesLeaveTheShapeAndItsSectionToCalculate)
{
    kvld::test::TDrawnProject scene;
    scene.Draw("板", "现浇板", "1", 0, 0, 1000, 1000);
    TCaDigitizerShape* shape = scene.LastShape;
    auto* section = dynamic_cast<TCaSectionShape*>(scene.LastComponent->GetSectionShapeList()->GetItem(0));
    ASSERT_TRUE(shape && section);
    // The shape's own deductions need rules this project has not: it is
    // taken as calculated.
    const auto calculate = [&] {
        shape->SetIsCalculated(true);
        // A result of 0 goes with the calculated flag being set. The flag is asserted too, as the
        // checks after a change mean nothing unless it was true before.
        EXPECT_EQ(section->Calculate(), 0);
        ASSERT_TRUE(section->GetIsCalculated());
    };
    TCaPointList* points = shape->GetPointList();
    // All the changes run one after another on the same shape. The insertion comes last because it
    // puts a new vertex at index 1, the one the other three change.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"arc", [&] { dynamic_cast<TCaDigitizerPoint&>(*points->GetPoint(1)).SetArc(true); }},
        {"split", [&] { dynamic_cast<TCaDigitizerPoint&>(*points->GetPoint(1)).SetPAS(1); }},
        {"angle", [&] { dynamic_cast<TCaDigitizerPoint&>(*points->GetPoint(1)).SetDPP(10); }},
        {"insert", [&] { points->InsertXY(1, &TCaDigitizerPoint::StaticClassInfo(), 500, -10); }},
    };
    for (const auto& [name, change] : changes) {
        // Both flags are set again before every change. Otherwise the first change would leave
        // them cleared, and the later ones would pass without having done anything.
        calculate();
        change();
        EXPECT_FALSE(shape->GetIsCalculated()) << name;
        EXPECT_FALSE(section->GetIsCalculated()) << name;
    }
}
