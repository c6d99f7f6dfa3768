/*
 * Collects hanging-bar and additional-hoop symbols in FPicked and deletes them with their label
 * entries. A left press stores one command point, and the left release pairs it with its own
 * position and picks through PickInWindow or PickAt, depending on how far the mouse went. A right
 * click runs Execute when something is picked and ends the command in any case. A symbol's
 * selected flag and its place in FPicked are meant to agree, so Start resets both and Unpick
 * undoes both.
 */
#include "BusiModel/Commands/Girders/unCaDeleteHangSteelShapeCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Girders/kvldHangSteelBeams.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/SteelCalc/kvldHangSteelLabelEntry.h"
#include "BusiModel/SteelCalc/unCaHangingSteelShape.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>
#include <cmath>
#include <exception>

KVLD_DEFINE_CLASS(TCaDeleteHangSteelShapeCommand, TCaBaseCommand,
                  kvld::NewCommandObject<TCaDeleteHangSteelShapeCommand>, {})

namespace {

constexpr std::uint32_t kCommandSpace = 1;
// A window thinner than this both ways takes nothing.
constexpr double kWindowTolerance = 0.0001;

// The dynamic_cast yields null for a null item or another class, so both simply fail the test.
// SymbolsOf relies on this check for its static_cast.
bool Qualifies(TObject* Shape)
{
    auto* symbol = dynamic_cast<TCaSteelDigitizerShape*>(Shape);
    return symbol && TCaImageMediator::IsHangingSteel(*symbol);
}

// The sheet's hanging bars and additional hoops.
std::vector<TCaSteelDigitizerShape*> SymbolsOf(TCaBluePrint& Sheet)
{
    std::vector<TCaSteelDigitizerShape*> symbols;
    TCaBaseItemList* list = Sheet.GetSteelShapeList();
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (Qualifies(list->GetItem(i)))
            symbols.push_back(static_cast<TCaSteelDigitizerShape*>(list->GetItem(i)));
    return symbols;
}

} // namespace

TCaBluePrint* TCaDeleteHangSteelShapeCommand::CurrentSheet() const
{
    // Null until a mediator is set, so each caller tests the result before using it.
    return FMediator ? FMediator->GetBluePrint() : nullptr;
}

TCaProject* TCaDeleteHangSteelShapeCommand::Project() const
{
    TCaBluePrint* sheet = CurrentSheet();
    return sheet ? dynamic_cast<TCaProject*>(sheet->GetRoot()) : nullptr;
}

void TCaDeleteHangSteelShapeCommand::GetHint(std::string& Hint)
{
    Hint = "鼠标左键点选或框选要删除的吊筋/附加箍筋，右键确认或Esc取消";
}

void TCaDeleteHangSteelShapeCommand::UnselectFloorSheets()
{
    TCaBluePrint* current = CurrentSheet();
    if (!current)
        return;
    std::vector<TCaBluePrint*> sheets;
    // The current sheet is added when the floor's list lacks it, so its shapes are unselected
    // whatever the floor query returns.
    current->GetSameFloorBluePrints(sheets);
    if (std::find(sheets.begin(), sheets.end(), current) == sheets.end())
        sheets.push_back(current);
    for (TCaBluePrint* sheet : sheets) {
        sheet->UnselectAllShapes();
        for (TCaSteelDigitizerShape* symbol : SymbolsOf(*sheet))
            symbol->SetSelected(false);
    }
}

bool TCaDeleteHangSteelShapeCommand::Start()
{
    TCaUndoRedoManager::GetInstance().ClearHistory();
    // The list is emptied together with the selected flags below. A flag left over from earlier
    // would make PickInWindow drop a symbol the user meant to add.
    FPicked.clear();
    UnselectFloorSheets();
    if (TCaBluePrint* sheet = CurrentSheet()) {
        sheet->ShowHangSteel = true;
        for (TCaSteelDigitizerShape* symbol : SymbolsOf(*sheet))
            symbol->SetVisible(true);
    }
    return TCaBaseCommand::Start();
}

bool TCaDeleteHangSteelShapeCommand::Finish()
{
    // The base result is kept while the snap point and the selection are cleaned up, so the
    // cleanup runs whether or not the base finish succeeded.
    const bool finished = TCaBaseCommand::Finish();
    if (FMediator)
        FMediator->ClearSnapPoint();
    UnselectFloorSheets();
    return finished;
}

void TCaDeleteHangSteelShapeCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                               TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // Remembered so that the right release can tell a click from a drag.
        FRightDownX = X;
        FRightDownY = Y;
    } else if (Button == TCaMouseButton::Left) {
        FDragging = true;
        // Clearing first leaves exactly one point after the press. MouseUp and Paint both take a
        // count of 1 as the sign that a window or click is under way.
        GetPoints().Clear();
        AddPoint(Shift, X, Y, ImagePoint);
    }
}

void TCaDeleteHangSteelShapeCommand::MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseCommand::MouseMove(Shift, X, Y, ImagePoint);
    // Done after the base handling, so a snap point set there does not stay: symbols are picked by
    // position, without snapping.
    if (FMediator)
        FMediator->ClearSnapPoint();
}

void TCaDeleteHangSteelShapeCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // A right button released on any other pixel is no confirmation. The command goes on and
        // the picks stay.
        if (X != FRightDownX || Y != FRightDownY)
            return;
        // Execute answers false when the user says No, and the picks are then unselected and
        // forgotten. After Yes, DoExecute has emptied the list itself. Finish follows both
        // answers, and also a right click with nothing picked.
        if (!FPicked.empty() && !Execute()) {
            for (TCaSteelDigitizerShape* symbol : FPicked)
                symbol->SetSelected(false);
            FPicked.clear();
        }
        GetPoints().Clear();
        Finish();
    } else if (Button == TCaMouseButton::Left) {
        FDragging = false;
        // A release without a recorded press finds no point and picks nothing.
        if (GetPoints().GetCount() == 1) {
            PickSymbols(ImagePoint);
            GetPoints().Clear();
        }
    }
}

void TCaDeleteHangSteelShapeCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    if (!FDragging || GetPoints().GetCount() != 1 || !first)
        return;
    const int x1 = static_cast<int>(first->ScreenX);
    const int y1 = static_cast<int>(first->ScreenY);
    // The corners are sorted so that a drag in any direction gives a proper rectangle: a press at
    // (300, 200) with the mouse at (120, 260) gives 120, 200, 300, 260.
    const kvld::TRect window{std::min(x1, X), std::min(y1, Y), std::max(x1, X), std::max(y1, Y)};
    kvld::TBitmapShapeCanvas canvas(Buffer);
    canvas.FillRect(window, 0x807F7F7F);
    canvas.FrameRect(window, 0xFF000000);
}

bool TCaDeleteHangSteelShapeCommand::IsPicked(TCaSteelDigitizerShape* Symbol) const
{
    return std::find(FPicked.begin(), FPicked.end(), Symbol) != FPicked.end();
}

void TCaDeleteHangSteelShapeCommand::Unpick(TCaSteelDigitizerShape* Symbol)
{
    Symbol->SetSelected(false);
    std::erase(FPicked, Symbol);
}

bool TCaDeleteHangSteelShapeCommand::PickSymbols(TCaImagePoint Release)
{
    TCaBluePrint* sheet = CurrentSheet();
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    if (!sheet || !first)
        return !FPicked.empty();
    const double x1 = sheet->ImageToModelX(first->ImageX);
    const double y1 = sheet->ImageToModelY(first->ImageY);
    const double x2 = sheet->ImageToModelX(Release.X);
    const double y2 = sheet->ImageToModelY(Release.Y);
    // A move of less than one model unit both ways counts as a click at the release point: from
    // (100, 100) to (100.4, 100.9) is a click, to (101, 100) a window. The sheet's scale thus
    // affects how many pixels a click may wander.
    if (std::abs(x2 - x1) >= 1 || std::abs(y2 - y1) >= 1)
        PickInWindow(*sheet, x1, y1, x2, y2);
    else
        PickAt(*sheet, x2, y2);
    return !FPicked.empty();
}

void TCaDeleteHangSteelShapeCommand::PickInWindow(TCaBluePrint& Sheet, double X1, double Y1, double X2, double Y2)
{
    if (std::abs(X2 - X1) < kWindowTolerance && std::abs(Y2 - Y1) < kWindowTolerance)
        return;
    // The corners run round the rectangle, so neighbours in the array share a side whichever way
    // the window was dragged.
    const GPointF window[] = {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}};
    const auto inWindow = [&](TCaSteelDigitizerShape& Symbol) {
        const TCaPointList* points = Symbol.GetPointList();
        for (int i = 0; points && i < points->GetCount(); ++i) {
            const TCaPoint* p = points->GetPoint(i);
            // Any answer but 2 counts as inside. One vertex is enough to take a symbol, but a
            // symbol whose line crosses the window with no vertex in it is not taken.
            if (PointInPolygon(window, 4, GPointF{p->GetX(), p->GetY()}, kWindowTolerance) != 2)
                return true;
        }
        return false;
    };
    for (TCaSteelDigitizerShape* symbol : SymbolsOf(Sheet)) {
        if (!inWindow(*symbol))
            continue;
        // The selected flag decides first: a selected symbol is dropped, even if it is not in the
        // list, and only an unselected, unlisted one is added. This keeps duplicates out of
        // FPicked.
        if (symbol->GetSelected()) {
            Unpick(symbol);
        } else if (!IsPicked(symbol)) {
            symbol->SetSelected(true);
            FPicked.push_back(symbol);
        }
    }
}

void TCaDeleteHangSteelShapeCommand::PickAt(TCaBluePrint& Sheet, double X, double Y)
{
    if (!FMediator)
        return;
    const double zoom = FImageProxy ? FImageProxy->GetScale() : 1.0;
    // The view's zoom over the sheet's scale, with a zoom of 1 when no proxy is set: zoom 0.5 on a
    // sheet of scale 100 gives 0.005.
    const double scale = zoom / Sheet.GetHorzScale();
    std::vector<TCaSteelDigitizerShape*> found;
    FMediator->CollectSteelShapesAt(X, Y, found, scale);
    for (TCaSteelDigitizerShape* shape : found) {
        // A negative answer means the shape is not in this sheet's list, so it is passed over.
        if (Sheet.SteelShapeQuery(shape) < 0)
            continue;
        // A hit of another kind is unselected, not just ignored. A new pick is appended with its
        // selected flag as the hit test left it.
        if (!Qualifies(shape))
            shape->SetSelected(false);
        else if (IsPicked(shape))
            Unpick(shape);
        else
            FPicked.push_back(shape);
    }
}

bool TCaDeleteHangSteelShapeCommand::DoExecute()
{
    const bool confirmed =
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "是否删除吊筋/附加箍筋？", "提示");
    if (confirmed) {
        // A symbol freed meanwhile (undo, another command) is no longer the sheet's.
        TCaBluePrint* sheet = CurrentSheet();
        // The loop runs over a copy, so a change to FPicked during a deletion cannot disturb it.
        for (TCaSteelDigitizerShape* symbol : std::vector(FPicked))
            if (sheet && sheet->SteelShapeQuery(symbol) >= 0)
                DeleteSymbol(*symbol);
        FPicked.clear();
        if (TCaProject* project = Project()) {
            // The calculation runs once, after the last deletion and before the observers are
            // told, so they see the new results.
            project->Calculate();
            project->NotifyObservers(nullptr);
        }
    } else {
        TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
        // A serial of 0 means no transaction is open, and then there is nothing to roll back.
        // FPicked is left alone here because MouseUp unselects and empties it on a false answer.
        if (undo.GetOpenTransactionSerial(kCommandSpace) != 0)
            undo.RollbackTransaction(kCommandSpace);
    }
    if (FMediator)
        FMediator->ClearSnapPoint();
    return confirmed;
}

// Takes the symbol out of the beam's labels first and off the sheet last, since the beam, span,
// kind and path are all read from the symbol itself.
void TCaDeleteHangSteelShapeCommand::DeleteSymbol(TCaSteelDigitizerShape& Symbol)
{
    TCaBluePrint* sheet = CurrentSheet();
    try {
        auto* project = dynamic_cast<ICaProject*>(Symbol.GetRoot());
        TObject* beam = project ? project->FindByIDPath(Symbol.GetBPCompIDPath()) : nullptr;
        auto* graphic = dynamic_cast<TCaSteelDigitShapeGraphic*>(Symbol.GetGraphic());
        const std::string span = graphic ? graphic->GetSpanText() : std::string();
        const auto kind = dynamic_cast<TCaHangingSteelShape*>(Symbol.GetGraphic())
                              ? kvld::THangEntryKind::Hanging
                              : kvld::THangEntryKind::AdditionalHoop;
        const std::string path = Symbol.GetIDPath();
        // The first instance's texts reach every instance; the symbol paths
        // each keeps of its own are dropped from every one, so no floor still
        // names the deleted symbol.
        bool first = true;
        kvld::ForEachFloorLableList(beam, [&](TCaComponent& Floor, TCaGirderLableList& Lables) {
            // std::exchange answers true on the first pass only. With three floors, the first
            // loses the whole entry and the second and third just the symbol's path.
            if (std::exchange(first, false))
                kvld::RemoveLabelEntry(Lables, span, kind, path);
            else
                kvld::RemoveLabelSymbolPath(Lables, span, kind, path);
            SendChangeNotify(&Floor, cdUpward, 0);
        });
    } catch (const std::exception&) {
        // The symbol leaves the sheet even when its beam cannot take the change.
    }
    // Stands after the try block so that it also runs when the label change has thrown.
    if (sheet)
        sheet->RemoveSteelShape(&Symbol);
}
