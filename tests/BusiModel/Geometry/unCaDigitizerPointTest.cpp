#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/Geometry/PointTestSupport.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kvld::test::ReadInto;
using kvld::test::SavedText;
using kvld::test::TPlainList;
using kvld::test::TRecordingProject;

namespace {

class DigitizerPoints : public kvld::test::PlanPointClassesTest {};

// A plan shape stand-in: a list that owns point lists and answers the shape
// interface.
class TShapeStandIn : public TPlainList, public ICaDigitizerShape {
    KVLD_CLASS(TShapeStandIn, TPlainList)

public:
    bool HasArc() override { return false; }
    TObject* GetShapeGraphic() override { return nullptr; }
    TCaPointList* GetPointList() override { return nullptr; }
    void GetExpandedPoints(TCaPointList*) override {}
    bool SharesEdgeWith(const GLineSeg&) override { return false; }
    TObject* GetComponent() override { return nullptr; }
    TCaFloorMultiPolygonList* GetFloorMultiPolygonList() override { return nullptr; }
};

std::unique_ptr<TCaDigitizerPoint> ReadPoint(const std::string& Attributes)
{
    auto point = kvld::MakeObject<TCaDigitizerPoint>();
    EXPECT_TRUE(ReadInto(*point, "<Point " + Attributes + "></Point>"));
    return point;
}

struct ArcState {
    bool FArc;
    double FDPP;
    int FSN;
    int FPAS;
    friend bool operator==(const ArcState&, const ArcState&) = default;
};

ArcState ArcOf(const TCaDigitizerPoint& P) { return {P.GetArc(), P.GetDPP(), P.GetSN(), P.GetPAS()}; }

KVLD_DEFINE_CLASS_INLINE(TShapeStandIn, TPlainList, nullptr, {})

} // namespace

TEST_F(DigitizerPoints, WritesItsArcDescriptionAndReadsItBack)
{
    auto point = kvld::MakeObject<TCaDigitizerPoint>();
    EXPECT_TRUE(point->NeedUndoRedo());
    EXPECT_EQ(ArcOf(*point), (ArcState{false, 5.0, 50, 0}));
    point->SetIDValue(17);
    point->SetXY(1.5, -2);
    point->SetZ(3);
    point->SetArc(true);
    point->SetDPP(2.5);
    point->SetSN(1);
    point->SetPAS(1);
    const std::string text = SavedText(*point);
    EXPECT_EQ(text, R"(<Point ID="17" PointType="TCaDigitizerPoint" X="1.5" Y="-2" Z="3" ARC="T" DPP="2.5" SN="1" )"
                    R"(PAS="1"></Point>)");
    auto read = kvld::MakeObject<TCaDigitizerPoint>();
    ASSERT_TRUE(ReadInto(*read, text));
    EXPECT_TRUE(read->Equals(point.get()));
    EXPECT_EQ(read->GetIDValue(), 17u);
    EXPECT_EQ(read->GetZ(), 3);
}

TEST_F(DigitizerPoints, ReadingStopsSilentlyAtTheFirstMissingOrMalformedAttribute)
{
    struct Case {
        const char* FAttributes;
        GPointF FXY;
        ArcState FArc;
    };
    const ArcState defaults{false, 5.0, 50, 0};
    for (const Case& c : {
             Case{R"(ID="1" X="1" Y="2" Z="0" ARC="TRUE" DPP="3" SN="9" PAS="1")", {1, 2}, {true, 3, 9, 1}},
             Case{R"(ID="1" X="1" Y="2" ARC="T" DPP="3" SN="9" PAS="1")", {1, 2}, defaults}, // no Z
             Case{R"(ID="1" X="1" Y="zwei" Z="0" ARC="T" DPP="3" SN="9" PAS="1")", {1, 0}, defaults},
             Case{R"(X="1" Y="2" Z="0" ARC="T" DPP="3" SN="9" PAS="1")", {0, 0}, defaults}, // no ID
             Case{R"(ID="1" X="1" Y="2" Z="0" ARC="T" DPP="3" SN="9.5" PAS="1")", {1, 2}, {true, 3, 50, 0}},
         }) {
        const auto point = ReadPoint(c.FAttributes);
        EXPECT_EQ(point->GetGPointF(), c.FXY) << c.FAttributes;
        EXPECT_EQ(ArcOf(*point), c.FArc) << c.FAttributes;
    }
    auto point = kvld::MakeObject<TCaDigitizerPoint>();
    std::string error;
    EXPECT_FALSE(ReadInto(*point, R"(<Point ID="1" X="1" Y="2"><Arc/></Point>)", &error));
}

TEST_F(DigitizerPoints, EqualsAndAssignTakeTheArcDescription)
{
    auto a = kvld::MakeObject<TCaDigitizerPoint>();
    auto b = kvld::MakeObject<TCaDigitizerPoint>();
    a->SetXY(1, 2);
    a->SetZ(9);
    a->SetSN(7);
    b->SetXY(1, 2);
    EXPECT_FALSE(a->Equals(b.get()));
    b->SetSN(7);
    EXPECT_TRUE(a->Equals(b.get())); // Z is not compared

    auto plain = kvld::MakeObject<TCaPoint>();
    plain->SetXY(1, 2);
    EXPECT_FALSE(a->Equals(plain.get()));
    b->Assign(plain.get()); // ignored
    EXPECT_EQ(b->GetSN(), 7);

    a->SetIDValue(5);
    a->SetPAS(1);
    b->Assign(a.get());
    EXPECT_EQ(b->GetZ(), 9);
    EXPECT_EQ(b->GetPAS(), 1);
    EXPECT_NE(b->GetIDValue(), 5u);
}

TEST_F(DigitizerPoints, ReadIDsAreTheOnesTheProjectKnows)
{
    auto project = kvld::MakeObject<TRecordingProject>();
    project->SetIDValue(0);
    auto* shape = static_cast<TShapeStandIn*>(project->AdoptList(kvld::NewObject<TShapeStandIn>()));
    shape->SetIDValue(3);
    auto* list = shape->AddNew<TCaDigitizerPointList>();
    ASSERT_TRUE(ReadInto(*list, R"(<PointList ID="40"><Point ID="41" X="1" Y="2"/>)"
                                     R"(<Point ID="42" PointType="TCaPoint" X="3" Y="4"/>)"
                                     R"(<Point ID="43" PointType="TCaFillUpPoint" X="5" Y="6"/>)"
                                     R"(<Point ID="44" PointType="TNoSuchPoint" X="7" Y="8"/></PointList>)"));
    ASSERT_EQ(list->GetCount(), 4);
    for (const char* path : {"0\\3\\40", "0\\3\\40\\41", "0\\3\\40\\42", "0\\3\\40\\43", "0\\3\\40\\44"})
        EXPECT_TRUE(project->FRegistry.count(path)) << path;
    EXPECT_EQ(project->FRegistry.at("0\\3\\40"), list);
    for (const auto& [path, item] : project->FRegistry) { // no fresh ID below the shape outlives the read
        if (path.rfind("0\\3\\", 0) == 0) {
            EXPECT_EQ(path.rfind("0\\3\\40", 0), 0u) << path;
        }
    }
    EXPECT_STREQ(list->GetPoint(1)->ClassName(), "TCaDigitizerPoint");
    EXPECT_STREQ(list->GetPoint(2)->ClassName(), "TCaFillUpPoint");
    EXPECT_STREQ(list->GetPoint(3)->ClassName(), "TCaDigitizerPoint");

    auto* point = static_cast<TCaDigitizerPoint*>(list->GetPoint(0));
    EXPECT_EQ(point->GetShape(), shape);
    EXPECT_EQ(SavedText(*list).substr(0, 36), R"(<PointList ID="40"><Point ID="41" Po)");

    list->Delete(0);
    EXPECT_FALSE(project->FRegistry.count("0\\3\\40\\41"));
}

TEST_F(DigitizerPoints, MementoBringsBackTheArcDescriptionAndID)
{
    auto root = kvld::MakeObject<TShapeStandIn>();
    auto* list = root->AddNew<TCaDigitizerPointList>();
    const int index = list->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 4, 5);
    auto* point = static_cast<TCaDigitizerPoint*>(list->GetPoint(index));
    point->SetIDValue(21);
    point->SetArc(true);
    point->SetDPP(10);

    TCaDigitizerPointMemenTo memento;
    memento.SaveState(point);
    EXPECT_EQ(memento.GetID(), 21u);
    EXPECT_EQ(memento.GetIDPath(), point->GetIDPath());
    EXPECT_EQ(memento.GetShapeIDPath(), root->GetIDPath());
    point->SetArc(false);
    point->SetDPP(1);
    point->SetXY(0, 0);
    point->SetIDValue(99);
    memento.RestoreState(point);
    EXPECT_EQ(ArcOf(*point), (ArcState{true, 10, 50, 0}));
    EXPECT_EQ(point->GetGPointF(), (GPointF{4, 5}));
    EXPECT_EQ(point->GetIDValue(), 21u);

    // The list's memento brings the vertex back in its own class.
    TCaPointListMemenTo listMemento;
    listMemento.SaveState(list);
    list->Clear();
    listMemento.RestoreState(list);
    ASSERT_EQ(list->GetCount(), 1);
    auto* back = dynamic_cast<TCaDigitizerPoint*>(list->GetPoint(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(ArcOf(*back), (ArcState{true, 10, 50, 0}));
}
