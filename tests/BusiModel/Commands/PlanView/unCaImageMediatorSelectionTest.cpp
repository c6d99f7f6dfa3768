/*
 * Drives the mediator with clicks, rectangles and picks, and reads the outcome from selection
 * flags, hit kind, draw mode and recorded callbacks. The first fixture lays two parallel beams,
 * 500 apart, on one sheet, so a cursor can hit one, the other or the gap between them. A click
 * changes the mediator's draw mode, so most tests with a second click put mode 0 back first, and
 * they clear the recorded events to see what the second click alone reports. The second fixture
 * runs a real command to produce reinforcement symbols, then checks that their selection follows
 * the frame beam.
 */
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/Commands/Framework/RecordingImageForm.h"
#include "BusiModel/Commands/Girders/unCaGirderHangSteelDisposeCommand.h"
#include "BusiModel/Commands/Girders/HangSteelScene.h"
#include "BusiModel/Commands/StubPicture.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kCtrl = 4;
constexpr int kLeftClick = 8;
// The Ctrl bit 4 and the left-button bit 8 combined.
constexpr int kCtrlClick = 12;

class DragRecordingForm : public TRecordingImageForm {
public:
    // Records the request by name instead of starting a drag, so a test can tell that the mediator
    // asked the form for one.
    void StartDragShapePoint() override { Calls.emplace_back("StartDragShapePoint"); }
};

// Two beams drawn as lines on the sheet of floor "1", the mediator showing
// that sheet, with a recording view.
class ImageMediatorSelection : public ::testing::Test {
protected:
    ImageMediatorSelection()
    {
        // Installed before anything else happens, so messages end up in the list and can be
        // compared as text.
        kvld::SetNotifier(&FMessages);
        FScene.DrawLines = true;
        FScene.Draw("梁", "框架梁", "1", 0, 0, 1000, 0);
        // LastShape and LastComponent are overwritten by the next Draw, so they must be read
        // before the second beam is drawn.
        FBeam = FScene.LastShape;
        FBeamComponent = FScene.LastComponent;
        FScene.Draw("梁", "非框架梁", "1", 0, 500, 1000, 500);
        FOther = FScene.LastShape;
        FMediator.SetBluePrint(FScene.SheetOf("1"));
        FMediator.SetImageForm(FForm);
        // Stores the shape together with the kind it was reported with, which lets a test check
        // that an event came and also that none did.
        FMediator.OnSelectionChanged = [this](TCaBaseShape* Shape, std::uint8_t Kind) {
            FEvents.emplace_back(Shape, Kind);
        };
    }
    ~ImageMediatorSelection() override
    {
        // The notifier points at a member of this fixture; it is taken out here, before the
        // members are destroyed, so no later message reaches a dead object.
        kvld::SetNotifier(nullptr);
    }

    TCaBluePrint& Sheet() { return *FMediator.GetBluePrint(); }
    TCaBaseItem* CurrentComponent() { return FScene.Project->GetBluePrintComponentList()->GetCurrentComponent(); }
    GPointF ImageOf(double X, double Y) { return {Sheet().ModelToImageX(X), Sheet().ModelToImageY(Y)}; }

    kvld::TRecordingNotifier FMessages;
    kvld::test::TDrawnProject FScene;
    TCaDigitizerShape* FBeam = nullptr;
    TCaBluePrintComponent* FBeamComponent = nullptr;
    TCaDigitizerShape* FOther = nullptr;
    std::shared_ptr<DragRecordingForm> FForm = std::make_shared<DragRecordingForm>();
    TCaImageMediator FMediator;
    std::vector<std::pair<TCaBaseShape*, std::uint8_t>> FEvents;
};

TEST_F(ImageMediatorSelection, AClickOnABodySelectsTheShapeAndItsComponent)
{
    FMediator.SelectAt({500, 0}, kLeftClick, 1);
    EXPECT_TRUE(FBeam->GetSelected());
    EXPECT_FALSE(FOther->GetSelected());
    // Kind 3 is a hit on the body, so there is no vertex index and it stays at -1.
    EXPECT_EQ(FMediator.GetHitKind(), 3);
    EXPECT_EQ(FMediator.GetHitPointIndex(), -1);
    EXPECT_EQ(FMediator.GetDrawMode(), 4);
    EXPECT_EQ(CurrentComponent(), FBeamComponent);
    ASSERT_EQ(FEvents.size(), 1u);
    EXPECT_EQ(FEvents[0], (std::pair<TCaBaseShape*, std::uint8_t>{FBeam, 3}));

    // A click on the other beam moves the selection there.
    FMediator.SetDrawMode(0);
    FMediator.SelectAt({500, 500}, kLeftClick, 1);
    EXPECT_FALSE(FBeam->GetSelected());
    EXPECT_TRUE(FOther->GetSelected());
}

TEST_F(ImageMediatorSelection, AClickOnEmptySpaceClearsTheCurrentComponent)
{
    FMediator.SelectAt({500, 0}, kLeftClick, 1);
    FEvents.clear();
    FMediator.SetDrawMode(0);
    // Midway between the beams, 250 from each, so neither is in reach. The click is still
    // reported, with a null shape and kind 0.
    FMediator.SelectAt({500, 250}, kLeftClick, 1);
    EXPECT_EQ(FMediator.GetHitKind(), 0);
    EXPECT_EQ(CurrentComponent(), nullptr);
    ASSERT_EQ(FEvents.size(), 1u);
    EXPECT_EQ(FEvents[0], (std::pair<TCaBaseShape*, std::uint8_t>{nullptr, 0}));
}

TEST_F(ImageMediatorSelection, CtrlClickOnASelectedBodyUnselectsIt)
{
    FMediator.SelectAt({500, 0}, kLeftClick, 1);
    FEvents.clear();
    // Off the beam's middle, whose grip would answer as a vertex.
    FMediator.SelectAt({300, 0}, kCtrlClick, 1);
    // Ctrl takes the shape out of the selection and also out of the current shape, but sends no
    // selection event.
    EXPECT_FALSE(FBeam->GetSelected());
    EXPECT_EQ(FMediator.GetCurrentShape(), nullptr);
    EXPECT_TRUE(FEvents.empty());
}

TEST_F(ImageMediatorSelection, AClickOnASelectedVertexGripStartsTheDrag)
{
    FMediator.SelectAt({500, 0}, kLeftClick, 1);
    FEvents.clear();
    FMediator.SetDrawMode(0);
    // The beam is already selected, so its end point answers as a vertex, kind 1, where an
    // unselected beam answered as a body. The form is asked to drag and the selection is not
    // reported again.
    FMediator.SelectAt({1000, 0}, kLeftClick, 1);
    EXPECT_EQ(FMediator.GetHitKind(), 1);
    EXPECT_EQ(FMediator.GetCurrentShape(), FBeam);
    EXPECT_EQ(FForm->Calls, std::vector<std::string>{"StartDragShapePoint"});
    EXPECT_TRUE(FEvents.empty());
}

TEST_F(ImageMediatorSelection, RectanglesSelectTheSameWhicheverWayTheyAreDrawn)
{
    // A margin of 10 round the first beam, which leaves the second one at Y 500 outside.
    const GPointF a = ImageOf(-10, -10);
    const GPointF b = ImageOf(1010, 10);
    FMediator.SelectInRect(0, a.X, a.Y, b.X, b.Y);
    EXPECT_TRUE(FBeam->GetSelected());
    EXPECT_FALSE(FOther->GetSelected());
    EXPECT_EQ(FMediator.GetCurrentShape(), FBeam);

    // Drawn again round the selected beam, from the other corner: it leaves
    // the selection, with or without Ctrl.
    FMediator.SelectInRect(0, b.X, b.Y, a.X, a.Y);
    EXPECT_FALSE(FBeam->GetSelected());
    // The same rectangle switches the beam each time it is drawn: off, on, and off again with
    // Ctrl.
    FMediator.SelectInRect(0, b.X, b.Y, a.X, a.Y);
    EXPECT_TRUE(FBeam->GetSelected());
    FMediator.SelectInRect(kCtrl, a.X, a.Y, b.X, b.Y);
    EXPECT_FALSE(FBeam->GetSelected());

    // Ctrl keeps what lies outside.
    FMediator.SelectInRect(0, a.X, a.Y, b.X, b.Y);
    const GPointF c = ImageOf(-10, 490);
    const GPointF d = ImageOf(1010, 510);
    // Spans Y 490 to 510, so it covers the second beam alone; the first stays selected because
    // Ctrl is held.
    FMediator.SelectInRect(kCtrl, c.X, c.Y, d.X, d.Y);
    EXPECT_TRUE(FBeam->GetSelected());
    EXPECT_TRUE(FOther->GetSelected());
}

TEST_F(ImageMediatorSelection, NotesStaySelectedInARectangleAndResizeByOneHandle)
{
    auto* note = kvld::NewObject<TCaNote>();
    note->SetOwner(&Sheet().GetNoteList());
    Sheet().GetNoteList().Add(note);
    note->SetRect({2000, 2000, 2100, 2050});

    FMediator.SelectInRect(0, 1990, 1990, 2110, 2060);
    EXPECT_TRUE(note->GetSelected());
    // The second identical rectangle would have switched a beam off; a note stays selected.
    FMediator.SelectInRect(0, 1990, 1990, 2110, 2060);
    EXPECT_TRUE(note->GetSelected());

    // Cleared so that the selection checked below can come from the click alone.
    note->SetSelected(false);
    // Hits the note's corner: kind 5 stands for a note, draw mode 3 for dragging a grip, and
    // OnSelectionChanged is not called for notes.
    FMediator.SelectAt({2000, 2000}, kLeftClick, 1);
    EXPECT_EQ(FMediator.GetHitKind(), 5);
    EXPECT_EQ(FMediator.GetDrawMode(), 3);
    EXPECT_TRUE(note->GetSelected());
    EXPECT_TRUE(FEvents.empty());
}

TEST_F(ImageMediatorSelection, PickingByKindSelectsOrNamesTheKindWanted)
{
    // The beam at this point has another sub-class than the one wanted: nothing is selected and
    // the message names the sub-class to pick.
    EXPECT_EQ(FMediator.PickComponentShape({500, 0}, true, false, "非框架梁", "梁", 1), nullptr);
    ASSERT_EQ(FMessages.FMessages.size(), 1u);
    EXPECT_EQ(FMessages.FMessages[0].FText, "请选择 非框架梁 构件");
    EXPECT_FALSE(FBeam->GetSelected());

    EXPECT_EQ(FMediator.PickComponentShape({500, 500}, true, false, "", "梁", 1), nullptr)
        << "a line is no line area";
    // This message names the class, where the first one named the sub-class.
    EXPECT_EQ(FMessages.FMessages.back().FText, "请选择 梁 构件");
    // With both flags the other way round the pick still fails, but silently: the message count
    // stays at 2.
    EXPECT_EQ(FMediator.PickComponentShape({500, 500}, false, true, "非框架梁", "梁", 1), nullptr);
    EXPECT_EQ(FMessages.FMessages.size(), 2u);

    EXPECT_EQ(FMediator.PickShapeOnSameFloor({500, 500}, 1), FOther);
    EXPECT_TRUE(FOther->GetSelected());
    ASSERT_EQ(FEvents.size(), 1u);
    // The event carries kind 0, not the 3 of a body click.
    EXPECT_EQ(FEvents[0], (std::pair<TCaBaseShape*, std::uint8_t>{FOther, 0}));
}

TEST_F(ImageMediatorSelection, LinesTouchingAPointAreFoundByTheirEnds)
{
    std::vector<TCaDigitizerShape*> starts;
    std::vector<TCaDigitizerShape*> ends;
    // Starts where the first beam ends, so at (1000, 0) one line is found by its start and one by
    // its end.
    kvld::test::TDrawnProject::AddLineShape(Sheet(), 1000, 0, 1000, 500);
    EXPECT_TRUE(FMediator.FindLinesTouching(starts, ends, 1, 1000, 0));
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends, std::vector<TCaDigitizerShape*>{FBeam});

    // Emptied so that the count below covers the second call alone.
    starts.clear();
    ends.clear();
    kvld::test::TDrawnProject::AddLineShape(Sheet(), 1000, 500, 2000, 500);
    EXPECT_FALSE(FMediator.FindLinesTouching(starts, ends, 1, 1000, 500)) << "three lines meet there";
    // Returning false does not mean empty lists: the vertical line and the second beam end here,
    // the new line starts here, and all three are listed.
    EXPECT_EQ(starts.size() + ends.size(), 3u);
}

TEST_F(ImageMediatorSelection, PointTestsOverTheSheetsShapes)
{
    EXPECT_TRUE(FMediator.IsPointOffShapes(1, 500, 250));
    EXPECT_FALSE(FMediator.IsPointOffShapes(1, 500, 0));
    // Being over a shape is not enough; the same point passes once the beam has been selected.
    EXPECT_FALSE(FMediator.IsOverSelection(1, 500, 0));
    FMediator.SelectAt({500, 0}, kLeftClick, 1);
    EXPECT_TRUE(FMediator.IsOverSelection(1, 500, 0));
    std::vector<TCaDigitizerShape*> shapes;
    // The beams are drawn as lines, which the kind set {2} accepts and {0, 1} refuses.
    EXPECT_TRUE(FMediator.CollectShapesOfKindsAt({500, 500}, shapes, {2}, 1));
    EXPECT_EQ(shapes, std::vector<TCaDigitizerShape*>{FOther});
    EXPECT_FALSE(FMediator.CollectShapesOfKindsAt({500, 500}, shapes, {0, 1}, 1));
}

TEST_F(ImageMediatorSelection, AltSelectsTheWholeGroup)
{
    FBeamComponent->SetGID(7);
    // The reference cast throws if the component has another type, so a broken scene fails here
    // and not in a later comparison.
    dynamic_cast<TCaBluePrintComponent&>(*FOther->GetPrjComponent()).SetGID(7);
    // Sharing a group number is not enough: without Alt the other beam stays unselected.
    FMediator.SelectShape(FBeam, true);
    EXPECT_FALSE(FOther->GetSelected());
    // The key state is read through this callback, so a test can hold Alt without a keyboard.
    FMediator.IsAltKeyDown = [] { return true; };
    FMediator.SelectShape(FBeam, true);
    EXPECT_TRUE(FOther->GetSelected());
    // Unselecting goes through the group in the same way while Alt is down.
    FMediator.SelectShape(FBeam, false);
    EXPECT_FALSE(FOther->GetSelected());
}

// The hanging bars and additional hoops drawn for a frame beam's labels.
class ImageMediatorLabelSteel : public kvld::test::HangSteelScene {
protected:
    // Adds a crossing beam and runs the command, which draws the symbols the tests count. Project
    // and sheet must be set before Execute, since the command works on them.
    ImageMediatorLabelSteel()
    {
        AddSecondary(3000);
        TCaGirderHangSteelDisposeCommand command;
        command.SetProject(&FProject());
        command.GetSheets() = {&Sheet()};
        command.Execute();
        FMediator.SetBluePrint(&Sheet());
    }
    // Counts by selection flag, because that flag is what shows or hides a symbol here.
    int SelectedSymbols()
    {
        int count = 0;
        for (TCaSteelDigitizerShape* symbol : Symbols())
            count += symbol->GetSelected() ? 1 : 0;
        return count;
    }

    TCaImageMediator FMediator;
};

TEST_F(ImageMediatorLabelSteel, SelectingAFrameBeamShowsItsLabelsSteelAndAClickElsewhereHidesIt)
{
    // Without exactly two symbols the counts below would prove nothing, so the test stops here.
    ASSERT_EQ(Symbols().size(), 2u);
    FMediator.SelectShape(FMain, true);
    EXPECT_EQ(SelectedSymbols(), 2);

    // Far from the beam and its symbols, so the click lands on nothing and the symbols lose their
    // selection.
    FMediator.SelectAt({4500, 3000}, kLeftClick, 1);
    EXPECT_EQ(SelectedSymbols(), 0);
}

// A drawing still being read keeps its hanging bars as they are; once read,
// they are unselected.
TEST_F(ImageMediatorLabelSteel, HangingBarsStaySelectedWhileTheDrawingIsBeingLoaded)
{
    struct TLoadingPicture : kvld::test::TStubPicture {
        bool FLoading = true;
        bool IsLoading() override { return FLoading; }
    };
    auto owned = std::make_unique<TLoadingPicture>();
    // Ownership moves to the proxy below; this plain pointer is kept so the test can end the
    // loading later, and it stays valid while the proxy holds the picture.
    TLoadingPicture* picture = owned.get();
    TCaImageProxy proxy;
    proxy.SetImage(std::move(owned));
    FMediator.SetImageProxy(&proxy);
    FMediator.SelectShape(FMain, true);
    ASSERT_EQ(SelectedSymbols(), 2);
    FMediator.DeselectHangingSteel();
    EXPECT_EQ(SelectedSymbols(), 2);
    picture->FLoading = false;
    FMediator.DeselectHangingSteel();
    EXPECT_EQ(SelectedSymbols(), 0);
    // The proxy is local and is destroyed before the fixture's mediator, so the mediator must let
    // go of it first.
    FMediator.SetImageProxy(nullptr);
}

} // namespace
