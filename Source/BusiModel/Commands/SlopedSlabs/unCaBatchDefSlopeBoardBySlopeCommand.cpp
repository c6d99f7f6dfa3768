/*
 * Replaces the selected slabs with a pitched roof, one sloped slab per roof face. A right click
 * turns the selection into FRoofOutline, and the edge table then asks for a slope, an overhang and
 * an elevation for each outline edge. Confirming the table leads to DoExecute, which builds the
 * faces in FSolver and passes that same solver through the openings, the edge elevations, the
 * overhangs and an optional flat top, in this order. CreatePlaneSlabs makes slabs from the result
 * while the old ones are still in FSelection, because it copies from the first of them. Table row
 * r stands for the edge from outline point r-1 to point r, so rows and outline must keep the same
 * order.
 */
#include "BusiModel/Commands/SlopedSlabs/unCaBatchDefSlopeBoardBySlopeCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/SlopedSlabs/unCaEditSlopeBoardInfoIntf.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardDialogsIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaBatchDefSlopeBoardBySlopeCommand, TCaSlopeBoardFunctionBase,
                  &kvld::NewCommandObject<TCaBatchDefSlopeBoardBySlopeCommand>, {})

namespace {

constexpr const char* kNotOneRoof = "此功能只能对同属性、相接且在同一个平面内的图元进行操作，请重新选择!";
constexpr kvld::TColor kEdgeColour = 0xFF0000;
constexpr int kEdgeAlpha = 200;
// In m, the unit of the elevation texts.
constexpr double kThicknessTol = 1e-8;
// Applied to the coefficients as stored: x + z = 0 and 2x + 2z = 0 describe one plane but would
// not match.
constexpr double kPlaneTol = 1e-6;
constexpr const char* kComparedParams[] = {"构件名称", "保护层厚度", "砼强度等级"};

// The parameters come from the first floor component of the shape's component. A gap anywhere on
// the way gives null, which SameParams handles.
TCaCompParamList* FloorParamsOf(TCaDigitizerShape& Shape)
{
    auto* component = dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
    TCaComponent* floor =
        component && component->GetFloorComponentCount() > 0 ? component->GetFloorComponent(0) : nullptr;
    return floor ? floor->GetParamList() : nullptr;
}

bool SameParams(TCaDigitizerShape& A, TCaDigitizerShape& B)
{
    TCaCompParamList* first = FloorParamsOf(A);
    TCaCompParamList* other = FloorParamsOf(B);
    // Two slabs that both lack parameters count as alike; if just one lacks them, they differ.
    if (!first || !other)
        return first == other;
    return std::all_of(std::begin(kComparedParams), std::end(kComparedParams), [&](const char* Code) {
        return kvld::SameText(first->GetValueTextByCode(Code), other->GetValueTextByCode(Code));
    });
}

bool SamePlane(const TCaSlopeBoardData& A, const TCaSlopeBoardData& B)
{
    return std::fabs(A.A - B.A) <= kPlaneTol && std::fabs(A.B - B.B) <= kPlaneTol &&
           std::fabs(A.C - B.C) <= kPlaneTol && std::fabs(A.D - B.D) <= kPlaneTol;
}

std::vector<kvld::TPoint3D> AtHeight(const std::vector<GPointF>& Points, double Z)
{
    std::vector<kvld::TPoint3D> points;
    for (const GPointF& point : Points)
        points.push_back({point.X, point.Y, Z});
    return points;
}

} // namespace

// A function-local static, so the text is shared by all instances of the command and outlives each
// of them. FillEdgeTable uses it to notice that the top elevation has changed since the table was
// last filled.
std::string& TCaBatchDefSlopeBoardBySlopeCommand::LastTopElevationText()
{
    static std::string text;
    return text;
}

TCaBatchDefSlopeBoardBySlopeCommand::TCaBatchDefSlopeBoardBySlopeCommand() = default;

TCaBatchDefSlopeBoardBySlopeCommand::~TCaBatchDefSlopeBoardBySlopeCommand() = default;

// Creates the table on first use and keeps it. If no table can be made the result is null, and the
// next call tries again, so callers have to test it.
ICaEditSlopeBoardInfo* TCaBatchDefSlopeBoardBySlopeCommand::EdgeTable()
{
    if (!FEdgeTable)
        if (ICaSlopeBoardDialogs* dialogs = Dialogs()) {
            FEdgeTable = dialogs->CreateEdgeTable();
            // The callbacks capture this, so the table must not call them once the command is
            // gone.
            if (FEdgeTable)
                FEdgeTable->SetCallbacks([this] { OnTableConfirmed(); }, [this] { OnTableCancelled(); },
                                         [this] { Repaint(); });
        }
    return FEdgeTable.get();
}

void TCaBatchDefSlopeBoardBySlopeCommand::Repaint()
{
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
}

bool TCaBatchDefSlopeBoardBySlopeCommand::DoStart()
{
    const bool started = TCaSlopeBoardFunctionBase::DoStart();
    FConfirmMode = false;
    return started;
}

bool TCaBatchDefSlopeBoardBySlopeCommand::DoFinish()
{
    const bool finished = TCaSlopeBoardFunctionBase::DoFinish();
    for (TCaDigitizerShape* slab : FSelection)
        slab->SetSelected(false);
    FSelection.clear();
    FRoofOutline.clear();
    // The table is hidden but kept, so rows filled in earlier are there when FillEdgeTable runs
    // again.
    if (FEdgeTable)
        FEdgeTable->Hide();
    return finished;
}

void TCaBatchDefSlopeBoardBySlopeCommand::GetHint(std::string& Hint)
{
    if (FConfirmMode)
        Hint.clear();
    else if (FSelection.empty())
        Hint = "鼠标左键点选/框选图元,右键或ESC退出!";
    else
        Hint = "鼠标左键点选/框选图元,右键确认或ESC退出!";
}

// ---- Selecting ------------------------------------------------------------------------

void TCaBatchDefSlopeBoardBySlopeCommand::DoPointAdded()
{
    TCaSlopeBoardFunctionBase::DoPointAdded();
    TakeWindowCorner(FSelection);
    // A window also holds the openings of the slabs in it (same sub-class):
    // they are no part of the roof's outline.
    std::erase_if(FSelection, [](TCaDigitizerShape* Shape) {
        if (Shape->GetIsAdded())
            return false;
        // Unselected here because the pointer is about to be erased, and later loops over
        // FSelection would no longer reach the shape.
        Shape->SetSelected(false);
        return true;
    });
}

void TCaBatchDefSlopeBoardBySlopeCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                    TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left || FConfirmMode) {
        // Remembered so that MouseUp can tell a right click from a right drag.
        FPressX = X;
        FPressY = Y;
        return;
    }
    ClickForSelection(Shift, X, Y, ImagePoint, FSelection);
}

void TCaBatchDefSlopeBoardBySlopeCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    FMouse = ModelOf(ImagePoint);
    if (GetWindowStarted())
        Repaint();
}

void TCaBatchDefSlopeBoardBySlopeCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                                  TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left) {
        // Releasing the left button adds the second window corner when exactly one is set.
        if (!FConfirmMode && GetWindowStarted() && GetPoints().GetCount() == 1)
            AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    if (Button != TCaMouseButton::Right || X != FPressX || Y != FPressY)
        return;
    // From here MouseDown picks no more slabs and the hint is blank. DropSelection, DoExecute and
    // the next DoStart set the flag back.
    FConfirmMode = true;
    // With the table already open, a further right click must not rebuild the outline under it.
    if (FEdgeTable && FEdgeTable->IsVisible())
        return;
    if (FSelection.empty()) {
        Finish();
        if (GetMediator())
            GetMediator()->EndDrawMode(false);
        return;
    }
    if (FSelection.size() == 1) {
        // A single slab has nothing to be compared with, so the checks in MergeSelectedOutlines
        // are not needed.
        TakeSingleOutline();
    } else if (!MergeSelectedOutlines()) {
        Warn(kNotOneRoof);
        DropSelection();
        return;
    }
    ShowEdgeTable(X, Y);
}

// Goes back to selecting with nothing selected; the command stays active. Used both when the slabs
// do not form one roof and when the table is cancelled.
void TCaBatchDefSlopeBoardBySlopeCommand::DropSelection()
{
    FConfirmMode = false;
    for (TCaDigitizerShape* slab : FSelection)
        slab->SetSelected(false);
    FSelection.clear();
    Repaint();
}

void TCaBatchDefSlopeBoardBySlopeCommand::OnTableCancelled() { DropSelection(); }

void TCaBatchDefSlopeBoardBySlopeCommand::OnTableConfirmed()
{
    Execute();
    if (FEdgeTable)
        FEdgeTable->Hide();
}

// ---- The roof outline -------------------------------------------------------------------

double TCaBatchDefSlopeBoardBySlopeCommand::TopElevationOf(TCaDigitizerShape& Slab)
{
    TCaDigitizerShape* current = GetCurrentSlab();
    SetCurrentSlab(&Slab);
    const double top = kvld::StrToFloatDef(GetTopElevationText(), 0);
    SetCurrentSlab(current);
    return top;
}

double TCaBatchDefSlopeBoardBySlopeCommand::BottomElevationOf(TCaDigitizerShape& Slab)
{
    TCaDigitizerShape* current = GetCurrentSlab();
    SetCurrentSlab(&Slab);
    const double bottom = kvld::StrToFloatDef(GetBottomElevationText(), 0);
    SetCurrentSlab(current);
    return bottom;
}

void TCaBatchDefSlopeBoardBySlopeCommand::TakeSingleOutline()
{
    Repaint();
    TCaDigitizerShape& slab = *FSelection.front();
    const TCaSlopeBoardData& slope = *slab.GetSlopeBoardData();
    const double top = TopElevationOf(slab) * 1000;
    FRoofOutline.clear();
    TCaPointList* points = slab.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i) {
        const TCaPoint& point = *points->GetPoint(i);
        // Points keep their own Z when DA is set and CD is not, which is how CreatePlaneSlabs
        // leaves its faces. In the other cases the whole outline lies at the slab's top, in mm.
        const double z = !slope.CD && slope.DA ? point.GetZ() : top;
        FRoofOutline.push_back({point.GetX(), point.GetY(), z});
    }
}

// Succeeds when the slabs agree in thickness, in the compared parameters and in plane, and when
// their outlines join into one. The result goes to FRoofOutline, which is left alone on failure.
bool TCaBatchDefSlopeBoardBySlopeCommand::MergeSelectedOutlines()
{
    for (TCaDigitizerShape* slab : FSelection)
        if (!slab->GetSlopeBoardData()->DA) {
            const double top = TopElevationOf(*slab) * 1000;
            TCaPointList* points = slab->GetPointList();
            for (int i = 0; points && i < points->GetCount(); ++i)
                points->GetPoint(i)->SetZ(top);
        }
    double top = TopElevationOf(*FSelection.front());
    for (std::size_t i = 0; i + 1 < FSelection.size(); ++i) {
        // Thickness is top minus bottom. 3.0 - 2.88 and 3.3 - 3.18 both mean 0.12 but can differ
        // in their last bits, hence the tolerance. Each slab is compared with its neighbour in the
        // selection.
        const double first = TopElevationOf(*FSelection[i]) - BottomElevationOf(*FSelection[i]);
        const double second = TopElevationOf(*FSelection[i + 1]) - BottomElevationOf(*FSelection[i + 1]);
        if (std::fabs(first - second) > kThicknessTol)
            return false;
        top = TopElevationOf(*FSelection[i]);
    }
    TCaDigitizerShape& first = *FSelection.front();
    const TCaSlopeBoardData& firstSlope = *first.GetSlopeBoardData();
    const bool sloped = firstSlope.DA;
    if (!sloped)
        top = TopElevationOf(first);
    for (std::size_t i = 1; i < FSelection.size(); ++i) {
        TCaDigitizerShape& other = *FSelection[i];
        if (!SameParams(first, other))
            return false;
        // The first slab decides the test: if it is sloped, the plane coefficients must match; if
        // not, the top elevations must be equal.
        if (sloped ? !SamePlane(firstSlope, *other.GetSlopeBoardData())
                   : TopElevationOf(other) != TopElevationOf(first))
            return false;
    }
    std::vector<GPointF> merged = OutlineOf(first);
    std::vector<TCaDigitizerShape*> rest(FSelection.begin() + 1, FSelection.end());
    while (!rest.empty()) {
        // MergeOutline both tests a slab and extends merged, so this search has a side effect. It
        // starts over after each success because a slab refused earlier may touch the grown
        // outline: for A, B, C in a row selected as A, C, B, C is refused, B joins, and C joins in
        // the next round. A round that adds nothing means the slabs do not all connect.
        const auto next = std::find_if(rest.begin(), rest.end(), [&merged](TCaDigitizerShape* Slab) {
            return kvld::MergeOutline(merged, OutlineOf(*Slab));
        });
        if (next == rest.end())
            return false;
        rest.erase(next);
    }
    FRoofOutline = AtHeight(merged, top * 1000);
    return true;
}

// ---- The edge table ---------------------------------------------------------------------

void TCaBatchDefSlopeBoardBySlopeCommand::FillEdgeTable()
{
    ICaEditSlopeBoardInfo* table = EdgeTable();
    if (!table)
        return;
    // Set before the cells are filled, since the default slope depends on the mode.
    table->SetMode(table->GetKeptMode());
    if (FSelection.empty()) {
        table->SetRowCount(1);
        return;
    }
    SetCurrentSlab(FSelection.front());
    const std::string top = GetTopElevationText();
    SetCurrentSlab(nullptr);
    // Read before the row count changes, so that just the added rows get defaults and the others
    // keep what was typed. Row 0 holds no edge: an outline of 4 points needs 5 rows, and going on
    // to 6 points fills rows 5 and 6.
    const int before = table->GetRowCount();
    const int rows = static_cast<int>(FRoofOutline.size()) + 1;
    table->SetRowCount(rows);
    const bool angle = table->GetMode() == ICaEditSlopeBoardInfo::modeAngle;
    for (int row = std::max(before, 1); row < rows; ++row) {
        // Both defaults mean the same slope, as the tangent of 45 degrees is 1.
        table->SetCell(ICaEditSlopeBoardInfo::colSlope, row, angle ? "45" : "1");
        table->SetCell(ICaEditSlopeBoardInfo::colOverhang, row, "0");
        table->SetCell(ICaEditSlopeBoardInfo::colElevation, row, top);
    }
    // A changed top elevation overwrites the elevation column in all edge rows; slopes and
    // overhangs stay as they were.
    if (top != LastTopElevationText()) {
        for (int row = 1; row < rows; ++row)
            table->SetCell(ICaEditSlopeBoardInfo::colElevation, row, top);
        LastTopElevationText() = top;
    }
    for (int row = 1; row < rows; ++row)
        table->SetCell(ICaEditSlopeBoardInfo::colName, row, "边线" + kvld::IntToStr(row));
}

void TCaBatchDefSlopeBoardBySlopeCommand::ShowEdgeTable(int X, int Y)
{
    FillEdgeTable();
    std::vector<GPointF> plan;
    for (const kvld::TPoint3D& point : FRoofOutline)
        plan.push_back({point.X, point.Y});
    // The outline is put into counter-clockwise order before the table appears, because rows find
    // their edges by position. If a, b, c, d is reversed to d, c, b, a, row 1 stands for edge d-c.
    // FillEdgeTable uses just the outline's size, so it can run earlier.
    if (!IsPolygonCounterClockwise(plan.data(), static_cast<int>(plan.size())))
        std::reverse(FRoofOutline.begin(), FRoofOutline.end());
    if (ICaEditSlopeBoardInfo* table = EdgeTable())
        table->ShowAt(X, Y);
}

// Skips row 0, so element i belongs to outline edge i. Without a table the result is empty.
std::vector<std::string> TCaBatchDefSlopeBoardBySlopeCommand::TableColumn(int Column) const
{
    std::vector<std::string> cells;
    for (int row = 1; FEdgeTable && row < FEdgeTable->GetRowCount(); ++row)
        cells.push_back(FEdgeTable->GetCell(Column, row));
    return cells;
}

// ---- Execution --------------------------------------------------------------------------

kvld::TRoofOverhangInput TCaBatchDefSlopeBoardBySlopeCommand::OverhangInput()
{
    kvld::TRoofOverhangInput input;
    TCaBluePrint* sheet = Sheet();
    // A missing sheet or a scale of 0 counts as 1, which avoids a division by zero. With a scale
    // of 2, a typed width of 600 is passed on as 300.
    const double scale = sheet && sheet->GetHorzScale() != 0 ? sheet->GetHorzScale() : 1.0;
    for (const std::string& cell : TableColumn(ICaEditSlopeBoardInfo::colOverhang))
        input.Widths.push_back(kvld::StrToFloatDef(cell, 0) / scale);
    // Filled by CutOpenings, which therefore has to run before this method.
    input.Holes = FHoleLoops;
    TCaShapeList* shapes = sheet ? sheet->GetShapeList() : nullptr;
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        // The selected slabs are left out: they are about to be replaced and are no neighbours of
        // the roof.
        if (!shape || shape->GetCompSubClass() != "现浇板" ||
            std::find(FSelection.begin(), FSelection.end(), shape) != FSelection.end())
            continue;
        const std::vector<GPointF> outline = OutlineOf(*shape);
        // The modulo closes the loop: 4 points give the edges 0-1, 1-2, 2-3 and 3-0.
        for (std::size_t k = 0; k < outline.size(); ++k)
            input.OtherSlabEdges.push_back({outline[k], outline[(k + 1) % outline.size()]});
    }
    return input;
}

bool TCaBatchDefSlopeBoardBySlopeCommand::DoExecute()
{
    std::vector<double> slopes;
    const bool angle = FEdgeTable && FEdgeTable->GetMode() == ICaEditSlopeBoardInfo::modeAngle;
    for (const std::string& cell : TableColumn(ICaEditSlopeBoardInfo::colSlope)) {
        // An empty cell or the text "0" counts as slope 1 in either mode, which is 45 degrees.
        if (cell.empty() || cell == "0") {
            slopes.push_back(1.0);
            continue;
        }
        const double value = kvld::StrToFloatDef(cell, 0);
        // The solver gets rise over run in both modes: 30 degrees becomes about 0.577, while a
        // ratio is passed on as typed.
        slopes.push_back(angle ? std::tan(value * std::numbers::pi / 180) : value);
    }
    FSolver.Build(FRoofOutline, slopes);
    // The planes are computed before the steps below start to cut and move them.
    for (int i = 0; i < FSolver.GetPlaneCount(); ++i)
        FSolver.GetPlane(i).ComputePlane();

    // Drops the loops of an earlier run before CutOpenings fills the list for this one.
    FHoleLoops.clear();
    kvld::CutOpenings(FSolver, OpeningsOfSelection(), FHoleLoops);
    std::string topText;
    if (!FSelection.empty()) {
        SetCurrentSlab(FSelection.front());
        topText = GetTopElevationText();
        SetCurrentSlab(nullptr);
        kvld::ApplyEdgeElevations(FSolver, TableColumn(ICaEditSlopeBoardInfo::colElevation),
                                  kvld::StrToFloatDef(topText, 0) * 1000);
    }
    // Messages are shown as warnings and do not stop the run.
    for (const std::string& message : kvld::ApplyOverhangs(FSolver, FRoofOutline, OverhangInput()))
        Warn(message.c_str());
    const std::string flat = FEdgeTable ? FEdgeTable->GetFlatRoofElevation() : std::string();
    // A flat top is cut when an elevation is given whose text differs from that of the first
    // slab's top.
    if (!flat.empty() && flat != topText) {
        FFlatTops.clear();
        double height = kvld::StrToFloatDef(flat, 0) * 1000;
        // A decimal such as 4.35 has no exact binary form, so the product in mm is rounded to
        // three decimals; a whole number needs no rounding.
        if (flat.find('.') != std::string::npos)
            height = RoundToDigit(height, -3);
        FFlatTops = kvld::CutAtFlatRoofElevation(FSolver, FRoofOutline, height);
    }

    // The new slabs come first, because they copy their definition and floor parameters from the
    // first selected slab, which the next step removes.
    CreatePlaneSlabs();
    if (TCaBluePrint* sheet = Sheet())
        kvld::RemovePlacedShapes(TCaBaseImageMediator::GetProject(), *sheet, FSelection);
    // The pointers refer to shapes that have just been removed, so they are dropped before
    // anything else can use them.
    FSelection.clear();
    FConfirmMode = false;
    Repaint();
    if (TCaBluePrint* sheet = Sheet())
        sheet->UnselectAllShapes();
    if (TCaProject* project = TCaBaseImageMediator::GetProject()) {
        project->Calculate();
        project->NotifyObservers(this);
    }
    return true;
}

// Makes a further instance of the first selected slab's component set, with its own section and
// shape, and returns null if a part is missing. FSelection must not be empty. Just X and Y are
// handed to the new points; heights are left to CreatePlaneSlabs.
TCaDigitizerShape* TCaBatchDefSlopeBoardBySlopeCommand::CreateSlab(const std::vector<kvld::TPoint3D>& Points)
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* sheet = Sheet();
    TCaDigitizerShape& first = *FSelection.front();
    TCaBluePrintComponent* source = mediator ? mediator->GetComponentOfShape(&first) : nullptr;
    auto* definition = source ? dynamic_cast<TCaComponentSet*>(source->GetComponentSetObj()) : nullptr;
    if (!project || !sheet || !definition)
        return nullptr;
    TCaBluePrintComponent* component = definition->AddNewInstance();
    if (!component)
        return nullptr;
    component->AssignAsSub(source);
    component->SetComponentSet(definition);
    TCaBluePrintComponentList* list = project->GetBluePrintComponentList();
    component->SetOwner(list);
    // Each new component goes directly behind the source, so several of them end up in reverse
    // order of creation.
    list->Insert(list->IndexOf(source) + 1, component);
    component->SetBluePrintIDPath(sheet->GetIDPath());
    TCaSectionShape* section = mediator->CreateSectionShape(component);
    TCaDigitizerShape* shape = mediator->CreateShapeForDigitizerType(sheet, component->GetDigitizerType());
    if (!section || !shape)
        return nullptr;
    mediator->LinkSectionToShape(section, shape);
    TCaPointList* firstPoints = first.GetPointList();
    // New points get the same class as those of the first slab, or a null class if it has none.
    const kvld::TClassInfo* pointClass =
        firstPoints && firstPoints->GetCount() > 0 ? &firstPoints->GetPoint(0)->ClassInfo() : nullptr;
    for (const kvld::TPoint3D& point : Points)
        shape->AddPoint(pointClass, point.X, point.Y);
    shape->SetSelected(false);
    return shape;
}

std::vector<std::vector<GPointF>> TCaBatchDefSlopeBoardBySlopeCommand::OpeningsOfSelection()
{
    std::vector<std::vector<GPointF>> openings;
    TCaImageMediator* mediator = GetMediator();
    for (TCaDigitizerShape* slab : FSelection) {
        TCaBluePrintComponent* component = mediator ? mediator->GetComponentOfShape(slab) : nullptr;
        TCaSectionShapeList* sections = component ? component->GetSectionShapeList() : nullptr;
        for (int i = 0; sections && i < sections->GetCount(); ++i) {
            TCaSectionShape* section = sections->Items(i);
            auto* hole = section ? dynamic_cast<TCaDigitizerShape*>(section->GetDigitizerShape()) : nullptr;
            // An opening is another shape of the same component whose added flag is off, which is
            // the form AddOpening gives it.
            if (hole && hole != slab && !hole->GetIsAdded())
                openings.push_back(OutlineOf(*hole));
        }
    }
    return openings;
}

// A further section and shape of the slab's component that do not count:
// an opening of the slab.
void TCaBatchDefSlopeBoardBySlopeCommand::AddOpening(TCaDigitizerShape& Slab, const std::vector<GPointF>& Points)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = Sheet();
    TCaBluePrintComponent* component = mediator ? mediator->GetComponentOfShape(&Slab) : nullptr;
    TCaSectionShape* section = component ? mediator->CreateSectionShape(component) : nullptr;
    TCaDigitizerShape* hole =
        section && sheet ? mediator->CreateShapeForDigitizerType(sheet, component->GetDigitizerType()) : nullptr;
    if (!hole)
        return;
    section->SetIsAdded(false);
    // OpeningsOfSelection and DoPointAdded recognise an opening by this flag on the shape.
    hole->SetIsAdded(false);
    hole->AssignGraphic(Slab.GetShapeGraphic());
    mediator->LinkSectionToShape(section, hole);
    TCaPointList* points = Slab.GetPointList();
    const kvld::TClassInfo* pointClass = points && points->GetCount() > 0 ? &points->GetPoint(0)->ClassInfo() : nullptr;
    for (const GPointF& point : Points)
        hole->AddPoint(pointClass, point.X, point.Y);
    hole->SetSelected(false);
}

void TCaBatchDefSlopeBoardBySlopeCommand::CreatePlaneSlabs()
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* sheet = Sheet();
    if (FSelection.empty() || !mediator || !project || !sheet)
        return;
    TCaBluePrintComponent* source = mediator->GetComponentOfShape(FSelection.front());
    if (!source)
        return;
    for (int i = 0; i < FSolver.GetPlaneCount(); ++i) {
        const TCaPitchedroofPlaneData& plane = FSolver.GetPlane(i);
        // Fewer than three points enclose no area, so a face that was cut away completely gives no
        // slab.
        if (plane.FFacePolygon.size() <= 2)
            continue;
        TCaDigitizerShape* shape = CreateSlab(plane.FFacePolygon);
        if (!shape)
            return;
        for (const kvld::TRoofHoleLoop& hole : FHoleLoops)
            if (hole.Plane == i)
                AddOpening(*shape, hole.Points);
        // Runs after the openings are added, so that they are in place when the polygons are
        // rebuilt.
        shape->RebuildPolygons();
        TCaSlopeBoardData& slope = *shape->GetSlopeBoardData();
        slope.DA = true;
        // The plane has to be in the slab's data before UpdateSlopeBoard is called.
        slope.A = plane.FPlane.A;
        slope.B = plane.FPlane.B;
        slope.C = plane.FPlane.C;
        slope.D = plane.FPlane.D;
        shape->UpdateSlopeBoard();
        // The roof's faces share their planes: none is a slope of its own.
        slope.CD = false;
        TCaBluePrintComponent* component = mediator->GetComponentOfShape(shape);
        mediator->CreateFloorComponents(project, sheet, component);
        // The parameters come from the first selected slab for each face; SameParams has already
        // checked the compared ones across a merged selection.
        TCaImageMediator::CopyFloorParams(source, component);
        component->SetCalculated(false);
    }
    for (const std::vector<kvld::TPoint3D>& top : FFlatTops) {
        if (top.size() <= 2)
            continue;
        TCaDigitizerShape* shape = CreateSlab(top);
        if (!shape)
            return;
        shape->SetVisible(true);
        TCaSlopeBoardData& slope = *shape->GetSlopeBoardData();
        slope.DA = true;
        slope.CD = false;
        mediator->CreateFloorComponents(project, sheet, mediator->GetComponentOfShape(shape));
        TCaPointList* points = shape->GetPointList();
        // Flat tops get no plane coefficients; each point takes its Z straight from the cut
        // polygon. Both sizes are tested because the point list is filled by the shape.
        for (int k = 0; k < points->GetCount() && k < static_cast<int>(top.size()); ++k)
            points->GetPoint(k)->SetZ(top[static_cast<std::size_t>(k)].Z);
    }
    // DoExecute refills this list only when a flat elevation is given, so leftovers would become
    // slabs again in the next run.
    FFlatTops.clear();
}

// ---- Drawing --------------------------------------------------------------------------

void TCaBatchDefSlopeBoardBySlopeCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = Sheet();
    TCaImageProxy* proxy = GetProxy();
    if (!sheet || !proxy)
        return;
    const auto sx = [&](double X) { return proxy->ImageToScreenX(sheet->ModelToImageX(X)); };
    const auto sy = [&](double Y) { return proxy->ImageToScreenY(sheet->ModelToImageY(Y)); };
    // Row 0 stands for no edge, so nothing is highlighted while the table is hidden.
    const int row = FEdgeTable && FEdgeTable->IsVisible() ? FEdgeTable->GetCurrentRow() : 0;
    if (row >= 1 && row <= static_cast<int>(FRoofOutline.size())) {
        const kvld::TPoint3D& a = FRoofOutline[static_cast<std::size_t>(row - 1)];
        // The modulo joins the last point to the first: with 4 points, row 4 marks the edge from
        // point 3 to point 0.
        const kvld::TPoint3D& b = FRoofOutline[static_cast<std::size_t>(row) % FRoofOutline.size()];
        kvld::DrawAlphaLine(Buffer, 2, kEdgeColour, kEdgeAlpha, sx(a.X), sy(a.Y), sx(b.X), sy(b.Y));
    }
    if (GetWindowStarted())
        PaintPickWindow(Buffer, FMouse);
}
