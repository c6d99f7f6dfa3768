/*
 * Covers plan vertices that carry an arc description, from a single vertex up to the list that
 * holds it. Vertices are read from XML or built with setters, then checked through the text they
 * write, the ID paths the project registers, the state a memento restores and the points an arc
 * expands into. Setters refuse or correct some values while reading keeps them as stored, so
 * limits must hold again where a value is used. The last test follows change notices from vertex
 * to list to owner.
 */
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/Geometry/PointTestSupport.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Bundles the four arc values so that one comparison covers them. The defaulted operator compares
// each field exactly, the double included, which suits values that are only stored and read back.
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
    // These are the defaults that the reading tests fall back to: no arc, DPP 5, SN 50 and PAS 0.
    EXPECT_EQ(ArcOf(*point), (ArcState{false, 5.0, 50, 0}));
    point->SetIDValue(17);
    point->SetXY(1.5, -2);
    point->SetZ(3);
    point->SetArc(true); // no neighbours: refused
    point->SetDPP(2.5);
    point->SetSN(1);     // stored as 2
    point->SetPAS(1);
    // The text shows what the setters really stored: ARC is F because the lone vertex refused the
    // flag, and SN is 2 although 1 was passed, while DPP and PAS were taken as given.
    EXPECT_EQ(SavedText(*point), R"(<Point ID="17" PointType="TCaDigitizerPoint" X="1.5" Y="-2" Z="3" ARC="F" DPP="2.5" )"
                                 R"(SN="2" PAS="1"></Point>)");

    // A stored SN of 1 is kept as read and written back unchanged.
    const std::string text = R"(<Point ID="17" PointType="TCaDigitizerPoint" X="1.5" Y="-2" Z="3" ARC="T" DPP="2.5" )"
                             R"(SN="1" PAS="1"></Point>)";
    auto read = kvld::MakeObject<TCaDigitizerPoint>();
    ASSERT_TRUE(ReadInto(*read, text));
    EXPECT_EQ(SavedText(*read), text);
    // The stored value and the effective value are kept apart. Saving uses the stored 1, so the
    // text survives a round trip, while GetSN raises it to 2 for code that splits the arc.
    EXPECT_EQ(read->GetStoredSN(), 1);
    EXPECT_EQ(read->GetSN(), 2);
    EXPECT_EQ(read->GetIDValue(), 17u);
    EXPECT_EQ(read->GetZ(), 3);
}

TEST_F(DigitizerPoints, EachAttributeIsReadOnItsOwn)
{
    // Each row damages or drops one or two attributes, and the others must still arrive. Y="zwei"
    // leaves Y at 0 but keeps X at 1, SN="9.5" falls back to 50 and PAS="300" to 0.
    struct Case {
        const char* FAttributes;
        GPointF FXY;
        ArcState FArc;
    };
    // A missing or malformed attribute keeps its own default only.
    for (const Case& c : {
             Case{R"(ID="1" X="1" Y="2" Z="0" ARC="TRUE" DPP="3" SN="9" PAS="1")", {1, 2}, {true, 3, 9, 1}},
             Case{R"(ID="1" X="1" Y="2" ARC="T" DPP="3" SN="9" PAS="1")", {1, 2}, {true, 3, 9, 1}}, // no Z
             Case{R"(ID="1" X="1" Y="zwei" Z="0" ARC="T" DPP="3" SN="9" PAS="1")", {1, 0}, {true, 3, 9, 1}},
             Case{R"(X="1" Y="2" Z="0" ARC="T" DPP="3" SN="9" PAS="1")", {1, 2}, {true, 3, 9, 1}}, // no ID
             Case{R"(ID="1" X="1" Y="2" Z="0" ARC="T" DPP="3" SN="9.5" PAS="1")", {1, 2}, {true, 3, 50, 1}},
             Case{R"(ID="1" X="1" Y="2" Z="0" ARC="T" DPP="x" SN="9" PAS="300")", {1, 2}, {true, 5, 9, 0}},
         }) {
        const auto point = ReadPoint(c.FAttributes);
        EXPECT_EQ(point->GetGPointF(), c.FXY) << c.FAttributes;
        EXPECT_EQ(ArcOf(*point), c.FArc) << c.FAttributes;
    }
    auto point = kvld::MakeObject<TCaDigitizerPoint>();
    std::string error;
    // Attributes are handled leniently, but a nested element inside a point makes the whole read
    // fail.
    EXPECT_FALSE(ReadInto(*point, R"(<Point ID="1" X="1" Y="2"><Arc/></Point>)", &error));
}

TEST_F(DigitizerPoints, EqualsAndAssignTakeTheArcDescription)
{
    auto a = kvld::MakeObject<TCaDigitizerPoint>();
    auto b = kvld::MakeObject<TCaDigitizerPoint>();
    a->SetXY(1, 2);
    a->SetZ(9);
    // The two vertices agree in X and Y but not in SN, 7 against the default 50, so they are
    // unequal until b gets the same SN.
    a->SetSN(7);
    b->SetXY(1, 2);
    EXPECT_FALSE(a->Equals(b.get()));
    b->SetSN(7);
    EXPECT_TRUE(a->Equals(b.get())); // Z is not compared

    auto plain = kvld::MakeObject<TCaPoint>();
    plain->SetXY(1, 2);
    // A plain point at the same position is not equal, because it has no arc description to
    // compare.
    EXPECT_FALSE(a->Equals(plain.get()));
    b->Assign(plain.get()); // ignored
    EXPECT_EQ(b->GetSN(), 7);

    a->SetIDValue(5);
    a->SetPAS(1);
    b->Assign(a.get());
    EXPECT_EQ(b->GetZ(), 9);
    EXPECT_EQ(b->GetPAS(), 1);
    // Assign copies Z and the arc values but not the ID, so a copy does not take over the identity
    // of its source.
    EXPECT_NE(b->GetIDValue(), 5u);
}

TEST_F(DigitizerPoints, ReadIDsAreTheOnesTheProjectKnows)
{
    auto project = kvld::MakeObject<TRecordingProject>();
    // The registry paths start with the project's ID 0 and the shape's ID 3, so both are set
    // before the list is added and read.
    project->SetIDValue(0);
    auto* shape = static_cast<TShapeStandIn*>(project->AdoptList(kvld::NewObject<TShapeStandIn>()));
    shape->SetIDValue(3);
    auto* list = shape->AddNew<TCaDigitizerPointList>();
    // The four points cover four ways to name a type: none, the plain base class, a registered
    // special class and an unknown name. Only the special class is kept; the other three become
    // digitizer points.
    ASSERT_TRUE(ReadInto(*list, R"(<PointList ID="40"><Point ID="41" X="1" Y="2"/>)"
                                     R"(<Point ID="42" PointType="TCaPoint" X="3" Y="4"/>)"
                                     R"(<Point ID="43" PointType="TCaFillUpPoint" X="5" Y="6"/>)"
                                     R"(<Point ID="44" PointType="TNoSuchPoint" X="7" Y="8"/></PointList>)"));
    ASSERT_EQ(list->GetCount(), 4);
    for (const char* path : {"0\\3\\40", "0\\3\\40\\41", "0\\3\\40\\42", "0\\3\\40\\43", "0\\3\\40\\44"})
        EXPECT_TRUE(project->FRegistry.count(path)) << path;
    EXPECT_EQ(project->FRegistry.at("0\\3\\40"), list);
    for (const auto& [path, item] : project->FRegistry) { // no fresh ID below the shape outlives the read
        // Calling rfind with position 0 tests for a prefix. A path below shape 3 that does not
        // continue with 40 would belong to an ID handed out before the read replaced it.
        if (path.rfind("0\\3\\", 0) == 0) {
            EXPECT_EQ(path.rfind("0\\3\\40", 0), 0u) << path;
        }
    }
    EXPECT_STREQ(list->GetPoint(1)->ClassName(), "TCaDigitizerPoint");
    EXPECT_STREQ(list->GetPoint(2)->ClassName(), "TCaFillUpPoint");
    EXPECT_STREQ(list->GetPoint(3)->ClassName(), "TCaDigitizerPoint");

    auto* point = static_cast<TCaDigitizerPoint*>(list->GetPoint(0));
    EXPECT_EQ(point->GetShape(), shape);
    // The first 36 characters reach just into the PointType attribute, which shows that the IDs
    // read from the text are written again and that a type is written although the input had none.
    EXPECT_EQ(SavedText(*list).substr(0, 36), R"(<PointList ID="40"><Point ID="41" Po)");

    list->Delete(0);
    // Deleting a vertex must also take its path out of the registry, or the project would still
    // know an item that is gone.
    EXPECT_FALSE(project->FRegistry.count("0\\3\\40\\41"));
}

TEST_F(DigitizerPoints, MementoBringsBackTheArcDescriptionAndID)
{
    auto root = kvld::MakeObject<TShapeStandIn>();
    auto* list = root->AddNew<TCaDigitizerPointList>();
    // The vertex under test needs a plain neighbour on both sides, otherwise SetArc(true) would be
    // refused and there would be no arc state to restore.
    list->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 0, 5);
    const int index = list->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 4, 5);
    list->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 4, 9);
    auto* point = static_cast<TCaDigitizerPoint*>(list->GetPoint(index));
    point->SetIDValue(21);
    point->SetArc(true);
    point->SetDPP(10);

    TCaDigitizerPointMemenTo memento;
    memento.SaveState(point);
    EXPECT_EQ(memento.GetID(), 21u);
    EXPECT_EQ(memento.GetIDPath(), point->GetIDPath());
    EXPECT_EQ(memento.GetShapeIDPath(), root->GetIDPath());
    // Everything the memento holds is changed, even the ID from 21 to 99, so that each restored
    // value must come from the memento and not from the vertex itself.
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
    // This memento has to create the vertices anew after Clear. The middle one is therefore
    // fetched from the list again and cast, which checks its class as well as its arc values.
    listMemento.SaveState(list);
    list->Clear();
    listMemento.RestoreState(list);
    ASSERT_EQ(list->GetCount(), 3);
    auto* back = dynamic_cast<TCaDigitizerPoint*>(list->GetPoint(1));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(ArcOf(*back), (ArcState{true, 10, 50, 0}));
}

namespace {

// A half circle of radius 100 about (0, 0): (-100, 0), the arc vertex (0, 100),
// (100, 0), closed by a fourth vertex below.
TCaDigitizerPointList* HalfCircle(TShapeStandIn& Root, const char* ArcAttributes)
{
    // The vertices are read instead of set because the cases need values such as SN="1", which the
    // setter would raise to 2. The arc attributes go into the second vertex, whose neighbours at
    // (-100, 0) and (100, 0) complete the half circle.
    auto* list = Root.AddNew<TCaDigitizerPointList>();
    const std::string xml = std::string(R"(<PointList ID="1"><Point ID="2" X="-100" Y="0"/>)") +
                            R"(<Point ID="3" X="0" Y="100" Z="0" ARC="T" )" + ArcAttributes + "/>" +
                            R"(<Point ID="4" X="100" Y="0"/><Point ID="5" X="0" Y="-50"/></PointList>)";
    EXPECT_TRUE(ReadInto(*list, xml));
    return list;
}

} // namespace

TEST_F(DigitizerPoints, ArcsSplitByCountOrByAngle)
{
    // PAS chooses the rule: 0 splits by count and 1 by angle. SN 50 gives 49 inner points; DPP 7
    // gives the whole part of 180 / 7 = 25.7, so 25.
    struct Case {
        const char* FAttributes;
        int FPoints;
    };
    // By count SN - 1 points, SN below 2 counting as 2; by angle the whole part
    // of the sweep (180 degrees) over the step; steps from files that are not
    // positive finite numbers split nothing, and huge counts are bounded.
    for (const Case& c : {
             Case{R"(DPP="5" SN="50" PAS="0")", 49},
             Case{R"(DPP="5" SN="1" PAS="0")", 1},
             Case{R"(DPP="7" SN="50" PAS="1")", 25},
             Case{R"(DPP="0" SN="50" PAS="1")", 0},
             Case{R"(DPP="-5" SN="50" PAS="1")", 0},
             Case{R"(DPP="NAN" SN="50" PAS="1")", 0},
             Case{R"(DPP="1e-300" SN="50" PAS="1")", TCaDigitizerPoint::kMaxArcPoints},
             Case{R"(DPP="5" SN="2000000000" PAS="0")", TCaDigitizerPoint::kMaxArcPoints},
         }) {
        TShapeStandIn root;
        TCaDigitizerPointList* list = HalfCircle(root, c.FAttributes);
        const TArrayGPointF arc = list->GetArcPoints(1);
        EXPECT_EQ(static_cast<int>(arc.size()), c.FPoints) << c.FAttributes;
        // The points of the arc take the place of its vertex, so 4 vertices with 49 arc points
        // expand to 3 + 49 = 52. If the split yields nothing, the vertex itself still counts once
        // and the total is 4.
        EXPECT_EQ(list->GetExpandedCount(), 3 + std::max(c.FPoints, 1)) << c.FAttributes;
        for (const GPointF& p : arc)
            EXPECT_NEAR(std::hypot(p.X, p.Y), 100, 1e-9) << c.FAttributes;
        if (c.FPoints == 49) {
            // The arc runs through the arc vertex's side of the circle.
            EXPECT_NEAR(arc[24].X, 0, 1e-9);
            EXPECT_NEAR(arc[24].Y, 100, 1e-9);
            // The array must be sized before the loop, since AppendPointToArray writes at pos and
            // moves pos on. Vertex 0 fills index 0, the arc 1 to 49, and the last two vertices 50
            // and 51.
            TArrayGPointF all(static_cast<std::size_t>(list->GetExpandedCount()));
            int pos = 0;
            for (int i = 0; i < list->GetCount(); ++i)
                list->AppendPointToArray(all, i, pos);
            EXPECT_EQ(pos, 52);
            EXPECT_EQ(all[1], arc[0]);
            EXPECT_EQ(all[51], (GPointF{0, -50}));
        }
        if (c.FPoints == 1) {
            // Splitting treats the stored 1 as 2, which gives one inner point, but it must not
            // write the corrected value back into the vertex.
            EXPECT_EQ(dynamic_cast<TCaDigitizerPoint*>(list->GetPoint(1))->GetStoredSN(), 1);
            EXPECT_NEAR(arc[0].Y, 100, 1e-9); // two segments: the middle of the arc
        }
    }
}

TEST_F(DigitizerPoints, ArcFlagsNeedTwoPlainNeighboursAndEndsStayPlain)
{
    TShapeStandIn root;
    auto* list = root.AddNew<TCaDigitizerPointList>();
    for (const GPointF p : {GPointF{0, 0}, GPointF{5, 5}, GPointF{10, 0}})
        list->AddXY(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
    auto* first = dynamic_cast<TCaDigitizerPoint*>(list->GetPoint(0));
    auto* middle = dynamic_cast<TCaDigitizerPoint*>(list->GetPoint(1));
    ASSERT_TRUE(first && middle);
    // Both neighbours are plain at this moment, so the flag is accepted. The order matters: once
    // the middle vertex is an arc, its neighbour is refused below.
    middle->SetArc(true);
    EXPECT_TRUE(middle->GetArc());
    EXPECT_TRUE(list->HasArcs());
    first->SetArc(true); // a neighbour is an arc vertex already
    EXPECT_FALSE(first->GetArc());

    // A first vertex read with ARC="T" is drawn as a plain vertex; collinear
    // points give no arc.
    TShapeStandIn other;
    // Reading accepts arc flags on adjacent vertices, which the setter refuses, so the expansion
    // has to cope with them by itself. Vertex 0 has no predecessor and vertex 1 lies on a straight
    // line, so each counts as one point and the total is 3.
    auto* read = other.AddNew<TCaDigitizerPointList>();
    ASSERT_TRUE(ReadInto(*read, R"(<PointList ID="1"><Point ID="2" X="0" Y="0" Z="0" ARC="T"/>)"
                                R"(<Point ID="3" X="1" Y="0" Z="0" ARC="T"/><Point ID="4" X="2" Y="0"/></PointList>)"));
    EXPECT_TRUE(read->GetArcPoints(0).empty());
    EXPECT_TRUE(read->GetArcPoints(1).empty());
    EXPECT_EQ(read->GetExpandedCount(), 3);
}

TEST_F(DigitizerPoints, HostPointsAreMadeByTheirType)
{
    TShapeStandIn root;
    auto* list = root.AddNew<TCaDigitizerPointList>();
    // A registered type name creates that class, and an unknown name falls back to the digitizer
    // point, so the vertex and its position are not lost.
    ASSERT_TRUE(ReadInto(*list, R"(<PointList ID="1"><Point ID="2" PointType="TCaHostPoint" X="1" Y="2"/>)"
                                R"(<Point ID="3" PointType="TCaNoSuchPoint" X="3" Y="4"/></PointList>)"));
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_STREQ(list->GetPoint(0)->ClassName(), "TCaHostPoint");
    EXPECT_STREQ(list->GetPoint(1)->ClassName(), "TCaDigitizerPoint");
    // The class name must also be written on saving, or the host point would come back as an
    // ordinary vertex at the next read.
    EXPECT_NE(SavedText(*list).find(R"(PointType="TCaHostPoint")"), std::string::npos);
}

namespace {

// An owner of a vertex list that records the change kinds reaching it and who
// passed each on.
class TNoticeOwner : public TCaBaseItemNotify {
    KVLD_CLASS(TNoticeOwner, TCaBaseItemNotify)

public:
    std::vector<std::pair<int, TObject*>> FReceived;

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        // CalcInfo is tested before it is used for the sender below. Other messages, and changes
        // without CalcInfo, are reported as not handled and leave no record.
        if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
            return false;
        FReceived.emplace_back(static_cast<int>(Message.WParam), Message.CalcInfo->Sender);
        return true;
    }
};

KVLD_DEFINE_CLASS_INLINE(TNoticeOwner, TCaBaseItemNotify, nullptr, {})

} // namespace

TEST_F(DigitizerPoints, VertexAndListChangesReachTheListsOwner)
{
    // The owner is declared before the list, so it is destroyed after it and the list never holds
    // a pointer to an owner that is gone.
    TNoticeOwner owner;
    auto list = kvld::MakeObject<TCaDigitizerPointList>();
    list->SetOwner(&owner);
    for (const GPointF p : {GPointF{0, 0}, GPointF{5, 5}, GPointF{10, 0}})
        list->AddXY(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
    ASSERT_TRUE(owner.FReceived.empty()) << "appending sends nothing";
    auto& middle = dynamic_cast<TCaDigitizerPoint&>(*list->GetPoint(1));
    // Runs one change and returns the kinds it caused. The record is cleared first, so each
    // expectation sees only its own notices, and the sender must be the list even when the vertex
    // was changed.
    const auto changes = [&](const auto& Change) {
        owner.FReceived.clear();
        Change();
        std::vector<int> kinds;
        for (const auto& [kind, sender] : owner.FReceived) {
            kinds.push_back(kind);
            EXPECT_EQ(sender, list.get()) << "the list passes each change on";
        }
        return kinds;
    };
    // Kind 14 is expected for changes to the arc and 22 for changes to the list's contents or
    // order. The vectors also fix the number of notices: one per effective change, not several.
    const std::vector<int> arc{14};
    const std::vector<int> listed{22};
    const std::vector<int> none;
    EXPECT_EQ(changes([&] { middle.SetArc(true); }), arc);
    // PAS is still 0 here, so DPP has no influence on the drawn arc and its change is silent.
    // After PAS becomes 1 the roles swap: DPP reports and SN does not.
    EXPECT_EQ(changes([&] { middle.SetDPP(10); }), none) << "splitting by count";
    EXPECT_EQ(changes([&] { middle.SetPAS(1); }), arc);
    EXPECT_EQ(changes([&] { middle.SetDPP(15); }), arc);
    EXPECT_EQ(changes([&] { middle.SetSN(7); }), none) << "splitting by angle";
    EXPECT_EQ(changes([&] { middle.SetPAS(1); }), none) << "unchanged";
    // Unlike AddXY, an insertion is reported. The new point goes in front of the middle vertex,
    // and the two removals below take the points ahead of it, so the reference stays usable to the
    // end.
    EXPECT_EQ(changes([&] { list->InsertXY(1, &TCaDigitizerPoint::StaticClassInfo(), 2, 2); }), listed);
    EXPECT_EQ(changes([&] { list->MovePoint(0, 1); }), listed);
    TObject* extracted = nullptr;
    EXPECT_EQ(changes([&] { extracted = list->ExtractPoint(list->GetPoint(0)); }), listed);
    // ExtractPoint takes the vertex out of the list without destroying it, so the caller owns it
    // and has to delete it.
    delete extracted;
    EXPECT_EQ(changes([&] { list->RemovePoint(list->GetPoint(0)); }), listed);

    // The switch is static and so shared by all notifying items. It is set back right after the
    // check, since leaving it on would silence later tests; setting PAS to 0 is a real change that
    // would otherwise be reported.
    TCaBaseItemNotify::SetNotificationsSuppressed(true);
    EXPECT_EQ(changes([&] { middle.SetPAS(0); }), none);
    TCaBaseItemNotify::SetNotificationsSuppressed(false);
}
