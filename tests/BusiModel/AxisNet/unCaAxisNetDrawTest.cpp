/*
 * Draws nets, single axes and whole net lists onto a canvas that records its calls as text, then
 * checks the record. The tests count calls by their prefix or compare whole records, for instance
 * before and after saving. Two fixtures run with strict pages, where a write made while drawing or
 * asking for the nearest axis would fault; they change the model inside Commit and switch
 * strictness on afterwards. The last test follows the observers of a net list.
 */
#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetCanvas.h"
#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaFrmObserverIntf.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "Platform/Graphics/kvldSegmentTexts.h"
#include "support/SettingsXml.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr const char* kAxis = "TCaBeeLineAxis";

// Records what is drawn, one line of text per call.
class TRecordingCanvas : public ICaAxisNetCanvas {
public:
    void DrawStyledLine(kvld::TColor32 Color, std::string_view, double, double, double, double) override
    {
        FCalls.push_back("line " + std::to_string(Color));
    }
    // Of the two colours the second is recorded; the count of dashed calls is what the tests use.
    void DrawDashedLine(kvld::TColor32, kvld::TColor32 Color2, double, double, double, double) override
    {
        FCalls.push_back("dash " + std::to_string(Color2));
    }
    void DrawCircle(kvld::TColor32, int Radius, int, int) override { FCalls.push_back("circle " + std::to_string(Radius)); }
    void DrawArc(int From, int To, kvld::TColor32 Color, int Radius, int, int) override
    {
        FCalls.push_back("arc " + std::to_string(From) + " " + std::to_string(To) + " " + std::to_string(Radius) + " "
                         + std::to_string(Color));
    }
    void DrawTextCentered(std::string_view Text, kvld::TColor32, std::string_view Font, int Size, int, int) override
    {
        FCalls.push_back("number " + std::string(Text) + " " + std::string(Font) + " " + std::to_string(Size));
    }
    // The text goes into the record, and its segment into a separate list in the same order, so
    // that the place of each text can be worked out later.
    void DrawTextAlongSegment(double X1, double Y1, double X2, double Y2, std::string_view, kvld::TColor32, int,
                              std::string_view Text) override
    {
        FCalls.push_back("text " + std::string(Text));
        FTextSegments.push_back({X1, Y1, X2, Y2});
    }

    // Counts the calls that begin with Prefix. A short prefix takes in the longer ones: "circle"
    // counts each circle, "circle 15" those whose radius starts with 15.
    int Count(std::string_view Prefix) const
    {
        int n = 0;
        for (const std::string& call : FCalls)
            n += call.rfind(Prefix, 0) == 0;
        return n;
    }

    std::vector<std::string> FCalls;
    // Where each dimension text goes: the segment it is drawn along.
    std::vector<std::array<double, 4>> FTextSegments;
};

// Three lower axes at 0, 3000 and 6000. The middle one has neighbours on both sides, the other two
// are outer axes.
std::unique_ptr<TCaOrthoAxisNet> DownNet()
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    for (const char* spacing : {"3000", "3000"})
        net->GetDownAxisList().AddAxis(kAxis, spacing, "", -1);
    return net;
}

TEST(AxisNetDraw, OuterAxesTakeTwoTicksAndCompactCirclesAreSmall)
{
    auto net = DownNet();
    TRecordingCanvas canvas;
    TCaAxisList& down = net->GetDownAxisList();
    // The second argument chooses the compact form: false gives radius 15 and text size 11, true
    // gives 5 and 4.
    down.AxisAt(1)->DrawNumberMarks(canvas, false, {});
    EXPECT_EQ(canvas.Count("line"), 2) << "leader and one tick";
    EXPECT_EQ(canvas.FCalls.back(), "number 2 宋体 11");
    EXPECT_EQ(canvas.Count("circle 15"), 1);

    canvas.FCalls.clear();
    down.AxisAt(0)->DrawNumberMarks(canvas, true, {});
    EXPECT_EQ(canvas.Count("line"), 3) << "leader and two ticks";
    EXPECT_EQ(canvas.Count("circle 5"), 1);
    EXPECT_EQ(canvas.FCalls.back(), "number 1 宋体 4");

    canvas.FCalls.clear();
    down.AxisAt(0)->SetAxisNo("");
    down.AxisAt(0)->DrawNumberMarks(canvas, false, {});
    EXPECT_TRUE(canvas.FCalls.empty()) << "an axis without a number draws no marks";
}

TEST(AxisNetDraw, ANetDrawsItsAxesDimensionsOrOnlyItsInsertionPoint)
{
    auto net = DownNet();
    TRecordingCanvas canvas;
    net->Draw(canvas, false, {}, true);
    // One number circle for each of the three axes.
    EXPECT_EQ(canvas.Count("circle"), 3);
    // The two spacings and the overall length.
    EXPECT_EQ(canvas.Count("text"), 3);
    // The overall length, 3000 + 3000, is drawn last.
    EXPECT_EQ(canvas.FCalls.back(), "text 6000");

    canvas.FCalls.clear();
    net->SetSelected(true);
    net->Draw(canvas, false, {}, true);
    EXPECT_EQ(canvas.Count("dash"), 3) << "a selected net draws its axes dashed";

    canvas.FCalls.clear();
    auto empty = kvld::MakeObject<TCaOrthoAxisNet>();
    // The last argument decides whether a net without axes shows its insertion point: false draws
    // nothing, true draws the two strokes of the cross.
    empty->Draw(canvas, false, {}, false);
    EXPECT_TRUE(canvas.FCalls.empty());
    empty->Draw(canvas, false, {}, true);
    EXPECT_EQ(canvas.FCalls, (std::vector<std::string>{"line 4278222592", "line 4278222592"}))
        << "the green cross of the insertion point";

    // The same spacings as in DownNet, which gave three texts there.
    canvas.FCalls.clear();
    auto assistant = kvld::MakeObject<TCaAssistantAxisNet>();
    for (const char* spacing : {"3000", "3000"})
        assistant->GetUpAxisList().AddAxis(kAxis, spacing, "", -1);
    assistant->Draw(canvas, false, {}, true);
    EXPECT_EQ(canvas.Count("text"), 0) << "assistant lists draw no dimensions";
}

// Where a 30 x 14 pixel text drawn along each recorded segment lands.
std::vector<std::string> TextPlaces(const TRecordingCanvas& Canvas)
{
    std::vector<std::string> places;
    for (const auto& [x1, y1, x2, y2] : Canvas.FTextSegments) {
        // The text size is fixed at 30 x 14, so the result depends on the segment alone and no
        // font is measured.
        const kvld::TTextPlacement at = kvld::PlaceTextAlongSegment({x1, y1}, {x2, y2}, 0, 0, 0, 0, 1, 30, 14, 2, 0, 0);
        places.push_back(std::to_string(at.X) + "," + std::to_string(at.Y) + " " + std::to_string(at.Angle));
    }
    return places;
}

// One case: the net's insertion point and the view it is drawn in.
struct TPlacedNet {
    double X;
    double Y;
    kvld::TViewTransform View;
};

class DimensionTextsReadBack : public testing::TestWithParam<TPlacedNet> {};

TEST_P(DimensionTextsReadBack, StandInTheirColumnsBeforeAndAfterSaving)
{
    // The number circles' distance as the shipped settings give it, for this test only.
    struct TMarkDistance {
        // The draw settings are shared by the whole program. The destructor puts the old distance
        // back even when an ASSERT leaves the test early.
        double FOld = kvld::GetAxisNetDrawSetting().AxisMarkDistance;
        TMarkDistance() { kvld::GetAxisNetDrawSetting().AxisMarkDistance = 500; }
        ~TMarkDistance() { kvld::GetAxisNetDrawSetting().AxisMarkDistance = FOld; }
    } markDistance;
    // Bays along the bottom, depths on the left, as the example net has them,
    // placed in a list at a clicked point whose stored form keeps 15 digits only.
    auto list = kvld::MakeObject<TCaAxisNetList>();
    // The unique_ptr gives up the net before the list takes it; if it kept its hold, it would
    // delete a net that the list still refers to.
    auto* net = kvld::MakeObject<TCaOrthoAxisNet>().release();
    net->SetOwner(list.get());
    list->Add(net);
    net->BeginUpdate();
    for (const char* spacing : {"3600", "3600", "3600", "3600"})
        net->GetDownAxisList().AddAxis(kAxis, spacing, "", -1);
    for (const char* spacing : {"6000", "2400", "6000"})
        net->GetLeftAxisList().AddAxis(kAxis, spacing, "", -1);
    // Some of these coordinates need more than 15 digits: 0.1 + 0.2 is 0.30000000000000004 in
    // memory and 0.3 once stored. The net read back can thus differ in the last bits, and the
    // texts must not turn over because of it.
    net->SetInsertPoint(GetParam().X, GetParam().Y);
    net->EndUpdate();
    const kvld::TViewTransform& view = GetParam().View;
    TRecordingCanvas before;
    net->Draw(before, false, view, true);
    const std::vector<std::string> placed = TextPlaces(before);
    // 3 + 1 + 4 + 1 = 9. The record holds the left side first, so the indices 0 to 3 are the
    // depths and their total.
    ASSERT_EQ(placed.size(), 9u) << "three depths and their total, four bays and their total";
    // The depths' texts, drawn first, turn alike whatever the view's offsets,
    // so that they stand in one column and the total in the outer one.
    const auto angle = [](const std::string& Place) { return Place.substr(Place.find(' ')); };
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(angle(placed[i]), angle(placed[0])) << testing::PrintToString(placed);

    auto read = kvld::MakeObject<TCaAxisNetList>();
    ASSERT_TRUE(kvld::test::ReadElement(kvld::test::WriteElement(*list), *read));
    ASSERT_EQ(read->GetCount(), 1);
    TRecordingCanvas after;
    read->EntryAt(0)->Draw(after, false, view, true);
    // The calls are compared first, then the places: equal calls say nothing of the segments,
    // which the record text leaves out.
    EXPECT_EQ(after.FCalls, before.FCalls);
    EXPECT_EQ(TextPlaces(after), placed);
}

// Views scrolled to where the depths' segments, off the vertical by rounding
// alone, used to turn one text over.
INSTANTIATE_TEST_SUITE_P(
    AxisNetDraw, DimensionTextsReadBack,
    testing::Values(TPlacedNet{0, 0, {0, 0, 0, 0, 0.0876, 1, 1}},
                    TPlacedNet{0, 0, {0, 0, -300 + 1695 * 0.731, 17 + 1695 * 0.37, 0.0876 * (1 + 1 * 0.013), 1, 1}},
                    TPlacedNet{0.1 + 0.2, 100000.00000000001,
                               {0, 0, -300 + 1686 * 0.731, 17 + 1686 * 0.37, 0.0876 * (1 + 6 * 0.013), 1, 1}},
                    TPlacedNet{1234.5678901234567, -987.65432109876543, {0, 0, 512.25, -40.5, 0.5, 1, 1}}));

TEST(AxisNetDraw, ArcsAndRadialDimensions)
{
    auto net = kvld::MakeObject<TCaArcAxisNet>();
    net->GetLeftAxisList().AddAxis("TCaArcLineAxis", "3000", "", -1);
    net->GetDownAxisList().AddAxis("TCaRadialLineAxis", "60", "", -1);
    TRecordingCanvas canvas;
    net->Draw(canvas, false, {}, true);
    // The record reads start angle, end angle, radius. The single ray step of 60 gives the sweep
    // from 0 to 60.
    EXPECT_EQ(canvas.Count("arc 0 60 3000"), 1) << "the outer arc; the leading one of radius 0 draws nothing";
    // The dimension arcs stand 300 and 600 outside the outermost arc of 3000.
    EXPECT_EQ(canvas.Count("arc 0 60 3300"), 1) << "the first dimension arc";
    EXPECT_EQ(canvas.Count("arc 0 60 3600"), 1);
    // With a single step the step and the total are both 60, so the same text appears twice.
    EXPECT_EQ(canvas.Count("text 60"), 2);

    TCaBaseAxis* arc = net->GetLeftAxisList().AxisAt(1);
    // The middle of the sweep, at 30 degrees; y is negative because the angles turn towards
    // negative y.
    EXPECT_TRUE(arc->HitTest(3000 * std::cos(M_PI / 6), -3000 * std::sin(M_PI / 6), 1));
    // This point has the right radius but lies at 90 degrees, beyond the sweep's end at 60.
    EXPECT_FALSE(arc->HitTest(0, -3000, 1)) << "outside the sweep";
    EXPECT_FALSE(net->GetLeftAxisList().AxisAt(0)->HitTest(0, 0, 1)) << "a degenerate arc";
}

TEST(AxisNetListDraw, NetsAndTheBasePointCross)
{
    auto list = kvld::MakeObject<TCaAxisNetList>();
    TRecordingCanvas canvas;
    const kvld::TViewTransform view{0, 0, 0, 0, 2, 1, 1};
    const TArrayGPointF viewPolygon = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    list->Draw(canvas, false, viewPolygon, false, true, nullptr, true, view);
    // Lines are recorded with their colour, so counting this colour tells the cross from the lines
    // of the axes.
    EXPECT_EQ(canvas.Count("line 2348842752"), 0) << "no cross without nets";
    EXPECT_TRUE(list->GetUseGlobalDrawSetting());
    TArrayGPointF shared;
    list->GetViewPolygon(shared);
    ASSERT_EQ(shared.size(), 4u);
    // Each edge of the view moves inwards by 7.5: 0 becomes 7.5 and 100 becomes 92.5. The shared
    // polygon is set even though the list has no net to draw.
    EXPECT_EQ(shared[0].X, 7.5);
    EXPECT_EQ(shared[1].Y, 92.5);
    EXPECT_EQ(shared[2].X, 92.5);

    auto* net = DownNet().release();
    net->SetOwner(list.get());
    list->Add(net);
    canvas.FCalls.clear();
    // The argument before the view selects the global draw setting; it is false here and was true
    // in the first call.
    list->Draw(canvas, false, viewPolygon, false, true, nullptr, false, view);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(canvas.Count("line 2348842752"), 2) << "the base-point cross, green 127 at alpha 140";
    // With the space after it the prefix takes in lines of any colour, so more than the cross's
    // two must be there.
    EXPECT_GT(canvas.Count("line "), 2) << "and the net's axes";
    canvas.FCalls.clear();
    // Hiding the list hides the base-point cross along with the nets.
    list->SetVisible(false);
    list->Draw(canvas, false, viewPolygon, false, true, nullptr, false, view);
    EXPECT_TRUE(canvas.FCalls.empty());
}

// The board draws the nets between the commands' transactions, numbers and
// dimensions inside its view: on strict pages a write into the list, a net or
// an axis faults where it writes, also after an undo and a redo.
class AxisNetListDrawPages : public kvld::test::UndoBackendTest {};

TEST_P(AxisNetListDrawPages, DrawingWritesNoPage)
{
    TCaAxisNetList* list = nullptr;
    {
        // The list is made outside the undo history, so that the undo below takes back the net
        // alone and the list stays usable.
        TCaNonUndoableScope scope;
        list = kvld::NewObject<TCaAxisNetList>();
    }
    Commit([&] {
        auto* net = DownNet().release();
        net->SetOwner(list);
        list->Add(net);
    });
    const bool wasStrict = FM.StrictPages();
    // Switched on after the commit, as building the net has to write. From here on a write outside
    // a transaction faults.
    FM.SetStrictPages(true);
    TRecordingCanvas canvas;
    const kvld::TViewTransform view{0, 0, 0, 0, 2, 1, 1};
    // The view cuts the net: its numbers are moved onto the view's border.
    const TArrayGPointF viewPolygon = {{-100, -100}, {-100, 2000}, {2000, 2000}, {2000, -100}};
    // Draws from an empty record and checks that the list answers with the setting of this very
    // call, although it may not store it in its pages.
    const auto draw = [&](bool Global) {
        canvas.FCalls.clear();
        list->Draw(canvas, false, viewPolygon, true, true, nullptr, Global, view);
        EXPECT_EQ(list->GetUseGlobalDrawSetting(), Global);
    };
    draw(true);
    // The setting changes from one call to the next, so a write of the new value could not go
    // unnoticed as it might with an equal one.
    draw(false);
    // The view ends at x = 2000 while the axes stand at 0, 3000 and 6000; all three numbers are
    // drawn nevertheless.
    EXPECT_EQ(canvas.Count("number"), 3) << "the net's numbers drawn";
    // The list is drawn without its net here, then again once the redo has brought it back.
    ASSERT_EQ(FM.Undo(1), 0);
    draw(true);
    ASSERT_EQ(FM.Redo(1), 0);
    draw(false);
    EXPECT_EQ(canvas.Count("number"), 3);
    FM.SetStrictPages(wasStrict);
    // The list was made outside the history and is deleted the same way, after the strictness has
    // been put back.
    TCaNonUndoableScope scope;
    delete list;
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(AxisNetListDrawPages);

// The eccentricity panels ask for the nearest axis while a selection is only
// read, between the transactions: on strict pages the answer it keeps is no
// write into the net, before and after an undo and a redo.
class NearestAxisPages : public kvld::test::UndoBackendTest {};

TEST_P(NearestAxisPages, AskingTheNearestAxisWritesNoPage)
{
    TCaAxisNetList* list = nullptr;
    {
        TCaNonUndoableScope scope;
        list = kvld::NewObject<TCaAxisNetList>();
    }
    TCaOrthoAxisNet* net = nullptr;
    // The net pointer is kept outside the commit because the questions below go on using it after
    // the undo and the redo.
    Commit([&] {
        net = DownNet().release();
        net->SetOwner(list);
        list->Add(net);
    });
    const bool wasStrict = FM.StrictPages();
    FM.SetStrictPages(true);
    TCaBaseAxis* middle = net->GetDownAxisList().AxisAt(1);
    const auto ask = [&] {
        // The axis stands at x = 3000 and the first point at 3050, so the gap is 50. The answer is
        // signed, here negative.
        EXPECT_NEAR(net->GetNearestAxisDistance(2, 3050, -1000, 3300, -2000, 100), -50, 1e-9);
        EXPECT_EQ(net->GetLastNearestAxis(), middle);
        // 6000 - 5900 = 100, to the last axis. This question keeps its axis apart from the one
        // above, so each has its own getter for the last answer.
        EXPECT_NEAR(net->FindNearestAxisToPoint({5900, -100}, 1), 100, 1e-6);
        EXPECT_EQ(net->GetLastNearestStraightAxis(), net->GetDownAxisList().AxisAt(2));
    };
    ask();
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.Redo(1), 0);
    // The same axis pointers are expected again: a redo has to bring the net back at its old
    // address.
    ask();
    FM.SetStrictPages(wasStrict);
    TCaNonUndoableScope scope;
    delete list;
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(NearestAxisPages);

// Counts its refreshes, so that a test can tell being notified twice from being notified once.
class TCountingForm : public TObject, public ICaFrmObserver {
public:
    int Refreshes = 0;
    void RefreshView() override { ++Refreshes; }
};

TEST(AxisNetListObservers, ANewCurrentNetRefreshesEveryObserverButTheSender)
{
    auto list = kvld::MakeObject<TCaAxisNetList>();
    TCountingForm a;
    TCountingForm b;
    list->AddObserver(&a);
    list->AddObserver(&a);
    list->AddObserver(&b);
    EXPECT_EQ(list->ObserverCount(), 2) << "added once";
    // Setting no net at all still notifies, and so does the second call below, although nothing
    // changes.
    list->SetCurrentAxisNet(nullptr);
    EXPECT_EQ(a.Refreshes, 1);
    EXPECT_EQ(b.Refreshes, 1);
    list->NotifyObservers(&a);
    EXPECT_EQ(a.Refreshes, 1) << "the sender is not told";
    EXPECT_EQ(b.Refreshes, 2);
    list->RemoveObserver(&b);
    list->SetCurrentAxisNet(nullptr);
    EXPECT_EQ(b.Refreshes, 2);
    EXPECT_EQ(a.Refreshes, 2);
    // The forms are declared after the list and so are destroyed before it; emptying the list
    // leaves it no pointer to a form that is gone.
    list->RemoveAllObservers();
    EXPECT_EQ(list->ObserverCount(), 0);
}

} // namespace
