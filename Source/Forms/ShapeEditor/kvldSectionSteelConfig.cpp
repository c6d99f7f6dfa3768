/*
 * Edits the bars of one component's section: loads its steel shape manager, fits and paints the
 * section, selects and deletes bars, and writes the result back as parameter text. LoadComponent
 * binds FComponent and FManager, and CheckComponent confirms before later use that the project
 * still holds the component, dropping both pointers if not. A deletion passes through ApplySteel,
 * which stores the long bar notation, informs template instances or the placed component, and then
 * has TellProject recalculate and notify. Close stores the notation without informing anyone.
 */
#include "Forms/ShapeEditor/kvldSectionSteelConfig.h"

#include "BusiModel/ComponentSets/kvldSectionSteel.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaCustomShapeCoordinate.h"
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace kvld {

namespace {

// Change kind of a section steel edit, told to the component both ways.
constexpr int kSectionSteelChange = 6;
// Free pixels kept round the section in the canvas.
constexpr double kViewMargin = 40;
constexpr TColor32 kOutlineColor = 0xFFFFFFFF;

// Collects the outline in model coordinates, skipping null points; without a manager or an outline
// the result is empty, which FitView and Paint both allow for.
std::vector<GPointF> OutlinePoints(TCaSteelShapeManager* Manager)
{
    std::vector<GPointF> points;
    TCaCustomParamPointList* outline = Manager ? Manager->GetSectionOutline() : nullptr;
    for (int i = 0; outline && i < outline->GetCount(); ++i)
        if (TCaPoint* point = outline->GetPoint(i))
            points.push_back({point->GetX(), point->GetY()});
    return points;
}

} // namespace

// Placed and template components each hold a manager of their own; any other kind, or a null
// component, gives nullptr.
TCaSteelShapeManager* SectionSteelManagerOf(TCaBaseComponent* Component)
{
    if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(Component))
        return &placed->GetSteelShapeManager();
    if (auto* templ = dynamic_cast<TCaTemplateComponent*>(Component))
        return &templ->GetSteelShapeManager();
    return nullptr;
}

TCaBaseParameterizeShape* SectionShapeOf(TCaBaseComponent* Component)
{
    if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(Component))
        return placed->GetParameterizeShape();
    if (auto* templ = dynamic_cast<TCaTemplateComponent*>(Component))
        return templ->GetParameterizeShape();
    return nullptr;
}

TCaProject* TSectionSteelConfig::Project() const
{
    // A set ProjectSource takes precedence, and the application's open document is not consulted
    // then.
    if (ProjectSource)
        return ProjectSource();
    TCaDocument* document = AppContext()->GetDocument();
    return document ? document->GetProject() : nullptr;
}

bool TSectionSteelConfig::LoadComponent(TCaBaseComponent* Component, bool IsCustomSection, bool)
{
    if (!Component)
        return false;
    // Loading is not undoable and leaves no history behind, also when the
    // bars do not fit (the window then never shows, so nothing would end it).
    TCaNonUndoableScope loading;
    FComponent = Component;
    FIsCustomSection = IsCustomSection;
    FSteelParamsChanged = false;
    FManager = SectionSteelManagerOf(Component);
    if (!FManager) {
        // Clearing the component makes a later CheckComponent answer false instead of working with
        // a null manager.
        FComponent = nullptr;
        return false;
    }
    FIsTemplate = dynamic_cast<TCaTemplateComponent*>(Component) != nullptr;
    try {
        // A custom section keeps its outline as it is; for other sections the outline is rebuilt
        // before Update runs on it.
        if (!IsCustomSection)
            RebuildSectionOutline(Section());
        FManager->Update(true, false);
        return FManager->GetHasOverlap();
    } catch (const std::exception&) {
        // An exception counts as a plain false, but component and manager stay bound.
        return false;
    }
}

bool TSectionSteelConfig::CheckComponent()
{
    if (!FComponent)
        return false;
    bool found = false;
    if (TCaProject* project = Project()) {
        // The kind was noted at load, so it need not be asked of FComponent, which may point to a
        // component deleted since. The search compares pointers.
        if (FIsTemplate) {
            TCaComponentSetList* sets = project->GetComponentSetList();
            // Both loops stop on found; if they went on, the next comparison would overwrite the
            // hit with false.
            for (int i = 0; sets && !found && i < sets->GetCount(); ++i)
                if (TCaComponentSet* set = sets->GetComponentSet(i))
                    for (int k = 0; !found && k < set->GetTemplateCount(); ++k)
                        found = set->GetTemplate(k) == FComponent;
        } else if (TCaBluePrintComponentList* placed = project->GetBluePrintComponentList()) {
            found = placed->IndexOf(FComponent) >= 0;
        }
    }
    if (!found) {
        // Both pointers go together, so that no later call reaches a manager whose component has
        // left the project.
        FComponent = nullptr;
        FManager = nullptr;
    }
    return found;
}

std::string TSectionSteelConfig::LongBarNotation()
{
    if (!FManager)
        return {};
    // This clears the user's selection as a side effect, so nothing stays selected after
    // ApplySteel or Close has built the notation.
    FManager->DeselectAll();
    FManager->BuildGroupedBars();
    return TCaSteelShapeManager::BuildNotationText(FManager->GetGroupedBars());
}

bool TSectionSteelConfig::WriteLongBars(const std::string& Text)
{
    TCaCompSteelParamList* steel = SectionSteelParams(Section());
    if (!steel || !steel->FindParamByCode("全部纵筋"))
        return false;
    std::string before;
    // The old expression is read before it is overwritten, because the floor instances are marked
    // only when the text really differs.
    steel->GetParamExprByCode("全部纵筋", before);
    const bool changed = before != Text;
    steel->SetParamExprByCode("全部纵筋", Text);
    if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(FComponent)) {
        // Passed on at each write to a placed component, whether or not the text changed.
        // DeleteSelected raises the flag and LoadComponent lowers it.
        steel->SetIHSSC(FSteelParamsChanged);
        // Each floor's instance shows that its long bars changed.
        if (changed)
            for (TCaComponent* instance : placed->GetFloorComponents())
                if (instance)
                    instance->SetIsChanged(true);
    }
    return true;
}

void TSectionSteelConfig::ApplySteel()
{
    if (!CheckComponent())
        return;
    TCaNonUndoableScope writing;
    // Taken before LongBarNotation deselects and regroups the manager's bars, so it describes the
    // state the user left.
    const bool hoopsChanged = FManager->GetHoopsChanged();
    // A section without the parameter "全部纵筋" ends here: no instance, observer or calculation hears
    // of the edit.
    if (!WriteLongBars(LongBarNotation()))
        return;
    if (hoopsChanged)
        if (TCaCompSteelParamList* steel = SectionSteelParams(Section())) {
            // Changed hoops are not turned back into text; both expressions are emptied instead.
            steel->SetParamExprByCode("箍筋", "");
            steel->SetParamExprByCode("肢数", "");
        }
    // A template hands its shapes to its instances first and then lets its component set apply
    // them to the templates; a placed component sends change notifications instead.
    if (auto* templ = dynamic_cast<TCaTemplateComponent*>(FComponent)) {
        templ->PushSteelShapesToInstances();
        if (TCaComponentSet* definition = templ->GetOwnerComponentSet())
            definition->ApplyShapeToTemplates();
    } else {
        ForwardChangeNotify(FComponent, FComponent, 1, FComponent, kSectionSteelChange);
        ForwardChangeNotify(FComponent, FComponent, 0, FComponent, kSectionSteelChange);
    }
    TellProject();
}

void TSectionSteelConfig::TellProject()
{
    TCaProject* project = Project();
    if (!project)
        return;
    if (AutoCalcEnabled()) {
        // The calculation is the ribbon's "重新计算": a step of its own when it
        // changed anything (after "停止"), part of the write-back otherwise,
        // which is no step.
        const TTransactionScope step("重新计算", TTransactionScope::TUnchanged::Dropped);
        // The step closes with this block, so the observers are told after the calculation has
        // ended and can read its results.
        project->Calculate();
    }
    project->NotifyObservers(nullptr);
}

void TSectionSteelConfig::Stopped()
{
    // With automatic calculation off nothing happens here, not even the notification of the
    // observers.
    if (AutoCalcEnabled())
        TellProject();
}

void TSectionSteelConfig::Close()
{
    if (!CheckComponent())
        return;
    TCaNonUndoableScope closing;
    // The answer is ignored on purpose of order: the tools are reset below even when the section
    // has no long bar parameter to write.
    WriteLongBars(LongBarNotation());
    ResetTools();
}

TViewTransform TSectionSteelConfig::FitView(int Width, int Height, double Scale) const
{
    TViewTransform view;
    // Model Y grows upwards and screen Y downwards, hence the mirrored direction. It is set before
    // the early return, so an empty section gets a mirrored view too.
    view.DirectionY = -1;
    const std::vector<GPointF> points = OutlinePoints(FManager);
    if (points.empty() || Width <= 0 || Height <= 0)
        return view;
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = left;
    double top = right;
    for (const GPointF& point : points) {
        left = std::min(left, point.X);
        right = std::max(right, point.X);
        bottom = std::min(bottom, point.Y);
        top = std::max(top, point.Y);
    }
    // At least 1, so that an outline flattened to a line or a point does not cause a division by
    // zero.
    const double width = std::max(right - left, 1.0);
    const double height = std::max(top - bottom, 1.0);
    // The tighter direction decides. A 400 x 600 section in an 880 x 680 canvas allows 800 / 400 =
    // 2 across and 600 / 600 = 1 down, so the scale is 1. The lower bound keeps the scale positive
    // when the canvas is smaller than its two margins. A Scale above 0 replaces the fit.
    const double scale =
        Scale > 0 ? Scale
                  : std::max(std::min((Width - 2 * kViewMargin) / width, (Height - 2 * kViewMargin) / height), 1e-6);
    view.Scale = scale;
    // The section's centre lands on the canvas's centre.
    view.OriginX = Width / 2.0 / scale - (left + right) / 2;
    // The sum is added because Y is mirrored. With Y from 0 to 600, a height of 680 and a scale of
    // 1, the origin is 340 + 300 = 640, and the centre 300 lands on -300 + 640 = 340.
    view.OriginY = Height / 2.0 / scale + (bottom + top) / 2;
    return view;
}

void TSectionSteelConfig::ScreenToModel(const TViewTransform& View, double X, double Y, double& ModelX,
                                        double& ModelY) const
{
    // Undoes the view in reverse order: scroll offset, scale, origin, direction. With a scale of
    // 1, an origin of 640, direction -1 and no offset, screen Y 340 gives (340 - 640) / -1 = 300.
    ModelX = ((X + View.OffsetX) / View.Scale - View.OriginX) / View.DirectionX;
    ModelY = ((Y + View.OffsetY) / View.Scale - View.OriginY) / View.DirectionY;
}

bool TSectionSteelConfig::ClickAt(double ModelX, double ModelY)
{
    if (!CheckComponent())
        return false;
    bool hit = FManager->LongBarAt(true, ModelX, ModelY) != nullptr;
    if (!hit)
        hit = FManager->SteelLineAt(true, ModelX, ModelY) != nullptr;
    // The hoop call stands left of the ||, so it runs even when a bar was already hit; swapped
    // round, short-circuiting would skip it. A steel line, by contrast, is tried only when no long
    // bar was hit.
    hit = FManager->HoopAt(true, ModelX, ModelY) != nullptr || hit;
    return hit;
}

bool TSectionSteelConfig::CanDelete()
{
    try {
        return CheckComponent() && FManager->HasSelectedValidShape();
    } catch (const std::exception&) {
        // A failing check simply reports that there is nothing to delete.
        return false;
    }
}

void TSectionSteelConfig::DeleteSelected()
{
    if (!CheckComponent())
        return;
    {
        // The inner block ends this scope before ApplySteel opens its own.
        TCaNonUndoableScope deleting;
        FManager->DeleteSelected();
    }
    // Raised before ApplySteel, because WriteLongBars passes the flag on to the steel parameters.
    FSteelParamsChanged = true;
    ApplySteel();
}

void TSectionSteelConfig::Paint(TBitmap32& Bitmap, const TViewTransform& View, const TCaCustomShapeCoordinate* Grid)
{
    // Cleared before the check, so a component that has gone leaves a black canvas instead of its
    // last picture.
    Bitmap.Clear(0xFF000000);
    if (!CheckComponent())
        return;
    if (Grid) {
        // The grid's axes need the opposite Y direction; a copy is turned so that the section
        // below still uses View unchanged.
        TViewTransform turned = View;
        turned.DirectionY = -View.DirectionY;
        Grid->DrawAxes(Bitmap, turned);
    }
    const std::vector<GPointF> points = OutlinePoints(FManager);
    if (points.size() >= 2) {
        std::vector<TFixedPoint> screen;
        for (const GPointF& point : points)
            screen.push_back(FixedPoint(WorldToScreenX(point.X, View), WorldToScreenY(point.Y, View)));
        DrawPolygon(Bitmap, screen, 0x00000000, kOutlineColor);
    }
    if (TCaCustomParameterizeShape* custom = LaidOutCustomSection())
        custom->GetLabelLineList()->DrawAll(Bitmap, View);
    // The extend areas with their length labels, which the user clicks.
    if (TCaListParameterizeShape* section = ExtendSection())
        section->GetExtendAreaList()->DrawAll(Bitmap, View);
    // Drawn last, so the bars lie on top of the outline, the labels and the extend areas.
    if (FManager)
        FManager->Draw(Bitmap, false, View);
}

bool TSectionSteelConfig::ToggleInRectangle(double Left, double Top, double Right, double Bottom)
{
    if (!CheckComponent())
        return false;
    // The corners are sorted, so the user may drag in any direction: from (300, 500) to (100, 200)
    // covers X 100 to 300 and Y 200 to 500. The later comparisons rely on this order.
    const double left = std::min(Left, Right);
    const double right = std::max(Left, Right);
    const double low = std::min(Top, Bottom);
    const double high = std::max(Top, Bottom);
    bool changed = false;
    TCaLongSteelList& bars = FManager->GetLongBars();
    for (int i = 0; i < bars.GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* bar = bars.GetSteelShape(i);
        auto* graphic = bar ? dynamic_cast<TCaLongSteelShape*>(bar->GetShapeGraphic()) : nullptr;
        double x = 0;
        double y = 0;
        // A null bar also leaves graphic null, so this first test protects the calls on bar that
        // follow.
        if (!graphic || !bar->GetValid() || !graphic->TryGetCenter(x, y))
            continue;
        // A long bar counts by its centre alone, borders included; a hoop is judged by
        // IsInsideWindow instead.
        if (x >= left && x <= right && y >= low && y <= high) {
            // Each pass inverts the selection, so dragging over the same bars a second time
            // deselects them.
            bar->SetSelected(!bar->GetSelected());
            changed = true;
        }
    }
    TCaHoopSteelList& hoops = FManager->GetHoops();
    for (int i = 0; i < hoops.GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* hoop = hoops.GetSteelShape(i);
        auto* graphic = hoop ? dynamic_cast<TCaHoopSteelShape*>(hoop->GetShapeGraphic()) : nullptr;
        if (graphic && hoop->GetValid() && graphic->IsInsideWindow(left, low, right, high)) {
            hoop->SetSelected(!hoop->GetSelected());
            changed = true;
        }
    }
    return changed;
}

// The check must stay on the left: it guards against a null component and against one the project
// no longer holds.
bool TSectionSteelConfig::IsEndPillar() { return CheckComponent() && FComponent->GetCompSubClass() == "端柱"; }

} // namespace kvld
