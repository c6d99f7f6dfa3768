/*
 * Lets the user mark workspaces on a CAD sheet and makes project sheets of the selected ones. Left
 * clicks pick frames, a right click runs the search that turns the frames found into named
 * workspaces, and CreateSheets later makes the sheets. Picking, NameMode and RectangleMode decide
 * what a click means: a frame, a text to rename a workspace, or a corner of a hand-drawn one. The
 * engine and the workspace list live from DoStart to DoFinish, so methods that can run outside
 * that span test them first.
 */
#include "BusiModel/Commands/CadRecognition/unCaWorkspaceDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintType.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Commands/PlanView/kvldWorkspaceSheets.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaWorkspaceDistinguishCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaWorkspaceDistinguishCommand>, {})

namespace {

// Workspace edges: red in the platform's colour numbers.
constexpr int kWorkspaceColor = 0x0000FF;

// Both directions must differ, or the rectangle would have no area: from (100, 100) a release at
// (250, 100) fails and one at (250, 180) passes. The small tolerance absorbs rounding.
bool DiffersInBoth(const TCaCommandPoint& First, TCaImagePoint Point)
{
    return std::abs(First.ImageX - Point.X) > 1e-6 && std::abs(First.ImageY - Point.Y) > 1e-6;
}

} // namespace

TCaWorkspaceDistinguishCommand::TCaWorkspaceDistinguishCommand() = default;
TCaWorkspaceDistinguishCommand::~TCaWorkspaceDistinguishCommand() = default;

bool TCaWorkspaceDistinguishCommand::CanStart()
{
    IImageForm* view = GetImageForm();
    return view && view->CheckCadSheet();
}

void TCaWorkspaceDistinguishCommand::SetProxy(TCaImageProxy* Proxy)
{
    // The base takes the proxy first, so that GetCadImage answers for the new one when the engine
    // is given its image.
    TCaDistinguishBaseCommand::SetProxy(Proxy);
    if (FEngine)
        FEngine->SetCadImage(GetCadImage());
}

// Brings the command to plain frame picking, with both modes off and a fresh engine and list, so
// nothing of an earlier run remains. The state is set whatever the base returns.
bool TCaWorkspaceDistinguishCommand::DoStart()
{
    const bool started = TCaDistinguishBaseCommand::DoStart();
    BuildSelectionMatrix();
    Picking = true;
    NameMode = false;
    RectangleMode = false;
    FRenameTarget = nullptr;
    FDrawn.reset();
    FEngine = std::make_unique<TCaWorkspaceDistinguish>(this);
    FWorkspaces = std::make_unique<TCaWorkspceObjectList>();
    // Without an image the engine starts empty and gets one through SetProxy later.
    if (GetCadImage())
        FEngine->SetCadImage(GetCadImage());
    return started;
}

bool TCaWorkspaceDistinguishCommand::DoFinish()
{
    // Cleared ahead of the workspaces being freed below, so that it is not left pointing at one of
    // them.
    FRenameTarget = nullptr;
    if (FListForm)
        FListForm->HideList();
    // Picking a frame hides its layer; the drawing gets those layers back when the command ends.
    ShowHiddenLayers();
    FDrawn.reset();
    FWorkspaces.reset();
    FEngine.reset();
    const bool finished = TCaDistinguishBaseCommand::DoFinish();
    // Counterpart of BuildSelectionMatrix in DoStart.
    FreeSelectionMatrix();
    Picking = false;
    return finished;
}

// Outside the two modes the point count tells how many frames were picked, because PickFrame adds
// one point for each; the first pick therefore changes the hint.
void TCaWorkspaceDistinguishCommand::GetHint(std::string& Hint)
{
    if (!Picking)
        Hint.clear();
    else if (NameMode)
        Hint = kHintPickName;
    else if (RectangleMode)
        Hint = kHintDrawRect;
    else
        Hint = GetPoints().GetCount() == 0 ? kHintFirstFrame : kHintMoreFrames;
}

void TCaWorkspaceDistinguishCommand::Prompt(const std::string& Text) const
{
    if (IImageForm* view = GetImageForm())
        view->ShowInfo(Text);
}

void TCaWorkspaceDistinguishCommand::Repaint() const
{
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
}

void TCaWorkspaceDistinguishCommand::ShowList()
{
    if (FListForm)
        FListForm->ShowList();
}

void TCaWorkspaceDistinguishCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                               TCaImagePoint ImagePoint)
{
    if (!Picking || !FEngine)
        return;
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    const TCaImageMediator* mediator = GetMediator();
    if (Button != TCaMouseButton::Left || !mediator || !mediator->GetBluePrint() || !GetCadImage())
        return;
    // Name picking goes before rectangle drawing should both modes be on, the same order as in
    // GetHint and MouseUp.
    if (NameMode)
        PickName(ImagePoint);
    else if (RectangleMode)
        kvld::AddRectangleCorner(*this, Shift, X, Y, ImagePoint, FMousePoint);
    else
        PickFrame(Shift, X, Y, ImagePoint);
    Repaint();
}

// Turns the click into drawing coordinates and asks the engine for the frame there. A miss only
// prompts, leaving points and layers as they were.
void TCaWorkspaceDistinguishCommand::PickFrame(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    double x = 0;
    double y = 0;
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    const std::optional<kvld::cad::TCadEntityHandle> picked = FEngine->PickFrameAt(x, y);
    if (!picked) {
        Prompt(kPickFrame);
        return;
    }
    HideEntityLayer(*picked);
    // The image is handed to the engine again because the visibility of its layers has just
    // changed.
    FEngine->SetCadImage(GetCadImage());
    // Outside rectangle mode this point builds no workspace; it only records the pick.
    AddPoint(Shift, X, Y, ImagePoint);
    FMousePoint = ImagePoint;
}

void TCaWorkspaceDistinguishCommand::MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaDistinguishBaseCommand::MouseMove(Shift, X, Y, ImagePoint);
    // Kept up to date in every mode, since Paint draws the rubber band to this point.
    FMousePoint = ImagePoint;
    if (Picking && RectangleMode && GetPoints().GetCount() == 1)
        Repaint();
}

void TCaWorkspaceDistinguishCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                             TCaImagePoint ImagePoint)
{
    if (!Picking || !FEngine)
        return;
    TCaDistinguishBaseCommand::MouseUp(Button, Shift, X, Y, ImagePoint);
    if (Button == TCaMouseButton::Left) {
        // Lets a rectangle be drawn by dragging: press at (100, 100), release at (300, 250), and
        // the release sets the second corner. A release at the starting place leaves one corner,
        // and the next press gives the other. If a press completed the rectangle, Picking is
        // already off and this release was turned away above.
        if (RectangleMode && GetPoints().GetCount() == 1 && DiffersInBoth(*GetPoints().GetPoint(0), ImagePoint))
            AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    if (Button != TCaMouseButton::Right)
        return;
    // A right click ends picking in each mode. In name or rectangle mode it means giving up and
    // going back to the list; otherwise it starts the search, provided that frames were picked.
    Picking = false;
    if (NameMode) {
        NameMode = false;
        ShowList();
    } else if (RectangleMode) {
        RectangleMode = false;
        DiscardDrawnWorkspace();
        ShowList();
        Repaint();
    } else if (FEngine->HasCandidates()) {
        Execute();
    }
}

// Builds the hand-drawn workspace from its corners: the first point creates it and the second
// completes, names and stores it. Points added in the other modes pass through without effect.
void TCaWorkspaceDistinguishCommand::DoPointAdded()
{
    TCaDistinguishBaseCommand::DoPointAdded();
    if (!RectangleMode)
        return;
    const int count = GetPoints().GetCount();
    const TCaCommandPoint* corner = GetPoints().GetPoint(count - 1);
    if (count == 1) {
        FDrawn = kvld::MakeUnrecorded<TWorkspaceObject>();
        FDrawn->GetWorkspaceData().HasWorkspace = true;
        FDrawn->GetWorkspaceData().BeginPoint().X = corner->ImageX;
        FDrawn->GetWorkspaceData().BeginPoint().Y = corner->ImageY;
    } else if (count == 2 && FDrawn) {
        TCaWorkspaceData& data = FDrawn->GetWorkspaceData();
        data.EndPoint().X = corner->ImageX;
        data.EndPoint().Y = corner->ImageY;
        // The workspace keeps its corners in image coordinates, but the engine looks for the name
        // in the drawing, so both corners are converted for the search only.
        kvld::TCadRect rect;
        ImagePointToCad(data.BeginPoint().X, data.BeginPoint().Y, rect.X1, rect.Y1);
        ImagePointToCad(data.EndPoint().X, data.EndPoint().Y, rect.X2, rect.Y2);
        FDrawn->SetName(FEngine->FindName(rect));
        FDrawn->SetSelected(true);
        // Name and selection must be set before this call, which gives FDrawn away and leaves it
        // empty.
        AddDrawnWorkspace();
        Picking = false;
        NameMode = false;
        RectangleMode = false;
        ShowList();
    }
}

// Only a rectangle with a single corner is thrown away; the points are cleared in any case so that
// the next drawing starts at its first corner.
void TCaWorkspaceDistinguishCommand::DiscardDrawnWorkspace()
{
    if (GetPoints().GetCount() == 1)
        FDrawn.reset();
    GetPoints().Clear();
}

void TCaWorkspaceDistinguishCommand::AddDrawnWorkspace()
{
    if (FDrawn && FWorkspaces)
        FWorkspaces->Add(FDrawn.release());
    GetPoints().Clear();
}

void TCaWorkspaceDistinguishCommand::PickName(TCaImagePoint ImagePoint)
{
    if (!FRenameTarget) {
        Prompt(kChooseWorkspace);
        return;
    }
    const TCaWorkspaceData& area = FRenameTarget->GetWorkspaceData();
    const kvld::TCadRect corners{area.BeginPoint().X, area.BeginPoint().Y, area.EndPoint().X, area.EndPoint().Y};
    // The area and the click are compared in image coordinates, before the conversion below. A
    // click outside the workspace is allowed once the user confirms it.
    if (!TCaCADDistinguishBase::IsPointInRect(corners, ImagePoint.X, ImagePoint.Y) &&
        !kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, kOutsideWorkspace, "提示"))
        return;
    double x = 0;
    double y = 0;
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    std::string text;
    if (const std::optional<kvld::cad::TCadEntityHandle> entity = FEngine->EntityAt(x, y))
        FEngine->GetLastText(*entity, text);
    // Name mode stays on after a miss, so the user can click another text at once.
    if (text.empty()) {
        Prompt(kPickText);
        return;
    }
    // Picking is ended before the list form is told, so its handler finds the command at rest and
    // its own changes are not overwritten.
    Picking = false;
    NameMode = false;
    RectangleMode = false;
    if (FListForm)
        FListForm->PickedName(text);
}

// Searches the drawing for frames like those picked and adds the results to FWorkspaces. If the
// command was not started, only the base's part runs.
bool TCaWorkspaceDistinguishCommand::DoExecute()
{
    const bool done = TCaDistinguishBaseCommand::DoExecute();
    if (!FEngine || !FWorkspaces)
        return done;
    auto records = kvld::MakeUnrecorded<TCaWorkspaceDataList>();
    // The layers hidden during picking must be visible again, and the image handed over anew,
    // before FindFrames runs, or the picked frames' own layers would still be hidden.
    ShowHiddenLayers();
    FEngine->SetCadImage(GetCadImage());
    GetPoints().Clear();
    FEngine->FindFrames(*records);
    BuildWorkspaces(*records);
    if (OnWorkspacesFound)
        OnWorkspacesFound();
    return done;
}

// Needs a live engine, which DoExecute has checked. The four corner values are passed in the order
// X1, Y1, X2, Y2, in drawing coordinates.
std::string TCaWorkspaceDistinguishCommand::NameOf(const TCaWorkspaceData& Record) const
{
    const TCaWorkspaceData::TCadCorners& c = Record.GetCadCorners();
    return FEngine->FindName(kvld::TCadRect{c[0], c[1], c[2], c[3]});
}

void TCaWorkspaceDistinguishCommand::BuildWorkspaces(TCaWorkspaceDataList& Records)
{
    // Sorting has to come first, because each record is compared only with workspaces already in
    // the list, and the order decides which record becomes the holder.
    Records.Sort();
    for (int i = 0; i < Records.Count(); ++i) {
        const TCaWorkspaceData* record = Records.GetWorkspace(i);
        if (!record)
            continue;
        const std::string name = NameOf(*record);
        // A nested record is merged into its holder and gets no entry of its own: three records,
        // the second nested with the first, give two workspaces.
        if (TWorkspaceObject* holder = FWorkspaces->FindNested(*record)) {
            holder->GetWorkspaceData().Merge(record);
            continue;
        }
        auto workspace = kvld::MakeUnrecorded<TWorkspaceObject>();
        workspace->SetName(name);
        workspace->GetWorkspaceData().Assign(const_cast<TCaWorkspaceData*>(record));
        // Found workspaces start out selected, so CreateSheets takes them unless the user
        // unselects them.
        workspace->SetSelected(true);
        FWorkspaces->Add(workspace.release());
    }
}

// Works on the command's project or, without one, on the current project. A current sheet is
// required because each new sheet is made with reference to it.
void TCaWorkspaceDistinguishCommand::CreateSheets()
{
    TCaProject* project = GetProject() ? GetProject() : GetCurrentProject();
    if (!project || !FWorkspaces)
        return;
    TCaBluePrint* current = project->GetCurBluePrint();
    if (!current) {
        // Nothing could be made: the workspaces and the undo history stay.
        kvld::ShowInformation(kLoadSheetFirst);
        return;
    }
    // Everything up to the callbacks runs inside RunWithoutHistory, so the making of the sheets is
    // not entered for undo.
    kvld::RunWithoutHistory([&] {
        FSheetsMade = false;
        bool firstMade = false;
        for (int i = 0; i < FWorkspaces->GetCount(); ++i) {
            FSheetsMade = true;
            const TWorkspaceObject* workspace = FWorkspaces->GetWorkspace(i);
            if (!workspace || !workspace->GetSelected())
                continue;
            const std::string name = workspace->GetName();
            TCaBluePrint& made = kvld::MakeWorkspaceSheet(*project, GetImageProxy(), *current, name,
                                                          workspace->GetWorkspaceData(),
                                                          workspace->GetRelationFloor());
            made.SetBluePrintType(TCaBluePrintType::GetTypeFromName(name));
            // Only the first sheet made in this run is remembered; later ones leave the pointer
            // alone.
            if (!firstMade)
                FFirstNewSheet = &made;
            firstMade = true;
        }
        // The list is emptied before the callbacks, so they find no workspaces waiting. Pointers
        // taken from it in the loop are not valid after this.
        FWorkspaces->Clear();
        GetPoints().Clear();
        if (OnSheetsCreated)
            OnSheetsCreated(0);
        if (OnSheetListChanged)
            OnSheetListChanged();
    });
}

void TCaWorkspaceDistinguishCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    if (!RectangleMode)
        return;
    // With one corner set, the band runs from that corner to the last mouse position; MouseMove
    // repaints in just this state.
    if (Picking && GetPoints().GetCount() == 1) {
        const TCaCommandPoint* first = GetPoints().GetPoint(0);
        kvld::DrawRubberBand(GetImageProxy(), Buffer, first->ImageX, first->ImageY, FMousePoint.X, FMousePoint.Y);
    }
    if (!FWorkspaces)
        return;
    // The workspaces already in the list are outlined as well, so the user sees what is covered
    // while drawing another.
    for (int i = 0; i < FWorkspaces->GetCount(); ++i)
        if (const TWorkspaceObject* workspace = FWorkspaces->GetWorkspace(i))
            kvld::DrawWorkspaceEdges(GetImageProxy(), workspace->GetWorkspaceData(), Buffer, kWorkspaceColor);
}
