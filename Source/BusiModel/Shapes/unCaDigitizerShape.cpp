/*
 * Implements a plan shape: its links to section, component and label, its XML form, its
 * calculation, and its moving, turning and mirroring. Links are stored as ID paths and looked up
 * from the root; the component is reached through the section and then cached. A transformation
 * lets the base class change the vertices, takes the insert point, base point and hosted points
 * along, and sends a change message; a change message received clears the calculated flag, so that
 * Calculate works again. The outline can also be rebuilt from the component's parameterized
 * section, placed at the insert point.
 */
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldShapesState.h"
#include "BusiModel/Shapes/kvldSlabBars.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "BusiModel/Foundation/kvldModelOwnerCheck.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaIntersectPointInfo.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldFastCast.h"

#include <cmath>
#include <numbers>
#include <exception>
#include <memory>
#include <vector>

KVLD_DEFINE_CLASS(TCaDigitizerShape, TCaDrawingShape, kvld::NewModelObject<TCaDigitizerShape>, {})

namespace {

constexpr std::uint8_t kKindParamRecalculated = 3;
constexpr std::uint8_t kKindRemoving = 4;
constexpr std::uint8_t kKindGeometry = 6;
constexpr std::uint32_t kMsgDrag = 2027;
constexpr std::uint32_t kMsgShape = 2028;
constexpr int kNoSortOrder = 1000000;

// The limit counts bytes of the GBK form, not of the string as held here, so the length of Path
// alone does not tell whether it is cut.
std::string_view CutIdPath(std::string_view Path)
{
    return kvld::CutToGbkBytes(Path, TCaDigitizerShape::kMaxIdPathBytes);
}

// The text before the last "\"; false when there is none.
bool CutAtLastBackslash(std::string_view& Path)
{
    const std::size_t at = Path.rfind('\\');
    if (at == std::string_view::npos)
        return false;
    Path = Path.substr(0, at);
    return true;
}

// Present says only that the attribute exists: a value that is no number gives 0 with Present
// true, so the caller's fallback for a missing attribute does not apply to it.
double ReadFloat(const TCaSAXAttributes& Attributes, std::string_view Code, bool& Present)
{
    std::string value;
    Present = Attributes.TryGetValue(Code, value);
    double number = 0;
    return Present && TryXmlStrToFloat(value, number) ? number : 0;
}

} // namespace

TCaDigitizerShape::TCaDigitizerShape()
    : TCaDrawingShape(kvld::NewObject<TCaDigitizerShapeData>()), FSlopeBoardData(kvld::NewObject<TCaSlopeBoardData>()), FIntersectShapes(kvld::NewObject<TCaIntersectShapeList>()),
      FParasiticPoints(kvld::NewObject<TCaParasiticPointList>())
{
    FSlopeBoardData->SetOwner(this);
    FIntersectShapes->SetOwner(this);
    FParasiticPoints->SetOwner(this);
}

TCaDigitizerShape::TCaDigitizerShape(TCaDigitizerShapeData* Data)
    : TCaDrawingShape(Data), FSlopeBoardData(kvld::NewObject<TCaSlopeBoardData>()),
      FIntersectShapes(kvld::NewObject<TCaIntersectShapeList>()), FParasiticPoints(kvld::NewObject<TCaParasiticPointList>())
{
    FSlopeBoardData->SetOwner(this);
    FIntersectShapes->SetOwner(this);
    FParasiticPoints->SetOwner(this);
}

TCaDigitizerShape::~TCaDigitizerShape()
{
    // The shape is reported as freed while its parts still exist. The shared intersect points are
    // keyed by this address and must go too, or a later shape at the same address would find them.
    kvld::NoteShapeFreed(*this);
    if (FHasIntersectPoints)
        kvld::ShapesState().FIntersectPoints.erase(this);
    DropComponentCaches();
    FLabelCache = nullptr;
    TCaIntersectShapeList* intersecting = FIntersectShapes;
    // Each part is detached from its field before it is deleted, so that code called during the
    // delete sees nullptr instead of a dying object.
    FIntersectShapes = nullptr;
    delete intersecting;
    TCaParasiticPointList* parasitic = FParasiticPoints;
    FParasiticPoints = nullptr;
    delete parasitic;
    TCaSlopeBoardData* slope = FSlopeBoardData;
    FSlopeBoardData = nullptr;
    delete slope;
}

void TCaDigitizerShape::SetSectionShapeIdPath(std::string_view Value)
{
    // The cut path is what gets compared, so an overlong path that cuts to the stored one counts
    // as no change and writes nothing.
    const std::string_view path = CutIdPath(Value);
    if (FSectionShapeIdPath.view() == path)
        return;
    FSectionShapeIdPath = path;
}

void TCaDigitizerShape::SetLabelIdPath(std::string_view Value)
{
    const std::string_view path = CutIdPath(Value);
    if (FLabelIdPath.view() != path)
        FLabelIdPath = path;
}

// Sets both paths without comparing and drops the cached label, so that the next GetLabel looks it
// up by the restored path.
void TCaDigitizerShape::RestoreIdPaths(std::string_view LabelIdPath, std::string_view SectionShapeIdPath)
{
    FLabelIdPath = CutIdPath(LabelIdPath);
    FLabelCache = nullptr;
    FSectionShapeIdPath = CutIdPath(SectionShapeIdPath);
}

// Takes the last two steps off the section's path: A\B\C\D gives A\B. A path with fewer than two
// backslashes gives an empty result, which ClearIntersectShapes takes as having no component.
std::string TCaDigitizerShape::GetComponentIdPath() const
{
    std::string_view path = FSectionShapeIdPath.view();
    if (!CutAtLastBackslash(path) || !CutAtLastBackslash(path))
        return {};
    return std::string(path);
}

namespace {
// An empty path or an item without a root finds nothing.
TObject* FindFromRoot(TCaBaseItem& Item, std::string_view Path)
{
    TCaBaseItem* root = kvld::BaseItemOf(Item.GetRoot());
    return root && !Path.empty() ? root->FindByIDPath(Path) : nullptr;
}
} // namespace

TObject* TCaDigitizerShape::GetSectionShapeObject()
{
    if (FSectionShapeIdPath.empty())
        return nullptr;
    // Asked again and again: the answer is checked each time (the section
    // shape may have gone or moved since), reached from the path's field.
    TCaBaseItem* root = kvld::BaseItemOf(GetRoot());
    TObject* found = root ? kvld::FindByIDPathFor(&FSectionShapeIdPath, root, FSectionShapeIdPath.view()) : nullptr;
    return kvld::FastCast<ICaPlanSectionShape>(found) ? found : nullptr;
}

ICaPlanSectionShape* TCaDigitizerShape::GetSectionShape()
{
    return kvld::FastCast<ICaPlanSectionShape>(GetSectionShapeObject());
}

TObject* TCaDigitizerShape::GetPrjComponent()
{
    // Only a component that was found is kept; without one the section is asked again at the next
    // call. Once kept, it is returned without another look at the section until the cache is
    // cleared.
    if (!FPrjComponentCache.Get())
        if (ICaPlanSectionShape* section = GetSectionShape())
            FPrjComponentCache = section->GetOwnerPrjComponent();
    return FPrjComponentCache.Get();
}

TObject* TCaDigitizerShape::GetComponentSetObj()
{
    ICaComponentDrawing* component = GetComponentDrawing();
    return component ? component->GetDrawingComponentSet() : nullptr;
}

TObject* TCaDigitizerShape::GetProjectCurrentComponentSet()
{
    auto* project = dynamic_cast<ICaProject*>(GetRoot());
    return project ? project->GetCurrentComponentSetItem() : nullptr;
}

ICaComponentDrawing* TCaDigitizerShape::GetComponentDrawing()
{
    return kvld::FastCast<ICaComponentDrawing>(GetPrjComponent());
}

void TCaDigitizerShape::DropComponentCaches() { FPrjComponentCache = nullptr; }

TObject* TCaDigitizerShape::GetLabel()
{
    // A shape whose label path was emptied must not go on returning the label it found earlier.
    if (FLabelIdPath.empty()) {
        FLabelCache = nullptr;
        return nullptr;
    }
    if (!FLabelCache.Get())
        FLabelCache = FindFromRoot(*this, FLabelIdPath.view());
    return FLabelCache.Get();
}

std::string TCaDigitizerShape::GetCompCategory()
{
    ICaComponentDrawing* component = GetComponentDrawing();
    return component ? component->GetCompCategory() : std::string();
}

double TCaDigitizerShape::GetLineWidth()
{
    ICaComponentDrawing* component = GetComponentDrawing();
    return component ? component->GetLineWidth() : 0;
}

std::string TCaDigitizerShape::GetCompSubClass()
{
    ICaComponentDrawing* component = GetComponentDrawing();
    return component ? component->GetCompSubClass() : std::string();
}

bool TCaDigitizerShape::GetIsAdded() const
{
    // A shape without a section counts as added, so MoveBy asks CanMoveBy for it as well.
    ICaPlanSectionShape* section = const_cast<TCaDigitizerShape*>(this)->GetSectionShape();
    return !section || section->GetIsAdded();
}

void TCaDigitizerShape::SetInsertPoint(double X, double Y)
{
    FBPX = X;
    FBPY = Y;
}

void TCaDigitizerShape::SetBasePoint(double X, double Y)
{
    FBasePX = X;
    FBasePY = Y;
}

void TCaDigitizerShape::AddParasiticPointPath(std::string_view Path) { FParasiticPoints->AddIDPath(Path); }

// H and T hold X and Y in image coordinates, which the sheet turns into model lengths first; Z
// enters as it stands. Without a sheet there is no scale, and AS keeps its value.
void TCaDigitizerShape::ComputeSlopeFactor()
{
    ICaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return;
    const TSlopePoint3D& h = FSlopeBoardData->H;
    const TSlopePoint3D& t = FSlopeBoardData->T;
    const double dx = sheet->ImageToModelX(t.X) - sheet->ImageToModelX(h.X);
    const double dy = sheet->ImageToModelY(t.Y) - sheet->ImageToModelY(h.Y);
    FSlopeBoardData->AS = kvld::SlopeFactor(dx, dy, t.Z - h.Z);
}

void TCaDigitizerShape::ClearSlope()
{
    NotifyChanged();
    // A factor of 1 makes GetArea and GetFloorArea return the plan area again.
    FSlopeBoardData->AS = 1.0;
    FSlopeBoardData->DA = false;
}

double TCaDigitizerShape::GetArea() { return Sloped(TCaDrawingShape::GetArea()); }

double TCaDigitizerShape::GetFloorArea(std::string_view Floor) { return Sloped(TCaDrawingShape::GetFloorArea(Floor)); }

double TCaDigitizerShape::Sloped(double PlanArea) const
{
    // A factor of 0 or less counts as no slope: a plan area of 10 gives 12.5 at a factor of 1.25,
    // but stays 10 at 0.
    const double factor = FSlopeBoardData->AS;
    return factor > 0 ? PlanArea * factor : PlanArea;
}

bool TCaDigitizerShape::IsConcretePillar() { return GetCompCategory() == "柱" && GetCompSubClass() == "砼柱"; }

bool TCaDigitizerShape::IsConcreteOrBrickWall()
{
    if (GetCompCategory() != "墙")
        return false;
    const std::string subClass = GetCompSubClass();
    return subClass == "砼墙" || subClass == "砖墙";
}

bool TCaDigitizerShape::IsLineAreaWall()
{
    if (GetCompCategory() != "墙")
        return false;
    const std::string subClass = GetCompSubClass();
    // Infill walls count here, unlike in IsConcreteOrBrickWall, but a wall of any of the three
    // kinds must also be drawn with a line-area graphic.
    return (subClass == "砼墙" || subClass == "填充墙" || subClass == "砖墙") &&
           GetShapeGraphic()->ClassInfo().InheritsFrom("TCaShapeLineArea");
}

// The shape itself must be visible and have at least two vertices; only then is the label looked
// up and its own flag asked.
bool TCaDigitizerShape::IsLabelVisible()
{
    if (!GetVisible() || GetPointCount() < 2)
        return false;
    auto* label = dynamic_cast<TCaBaseShape*>(GetLabel());
    return label && label->GetVisible();
}

double TCaDigitizerShape::GetRotationAngle() const
{
    const TCaShapeData* data = GetShapeData();
    return data ? data->GetRotateAngle() : 0;
}

void TCaDigitizerShape::SetRotationAngle(double Value)
{
    if (TCaShapeData* data = GetShapeData())
        data->SetRotateAngle(Value);
}

void TCaDigitizerShape::Deselect()
{
    if (GetSelected())
        SetSelected(false);
    // The label loses its selection along with the shape. Its flag is tested first, so a label
    // that is not selected is left unwritten.
    if (TCaBaseItem* label = kvld::BaseItemOf(GetLabel()); label && label->GetSelected())
        label->SetSelected(false);
    TCaShapeGraphic* graphic = GetShapeGraphic();
    const kvld::TClassInfo& kind = graphic->ClassInfo();
    // Only when an edge was hit: a deselection that changes nothing writes
    // nothing into the undo pages.
    if ((kind.InheritsFrom("TCaShapeArea") || kind.InheritsFrom("TCaShapeLineArea")) && graphic->GetCurrentEdge() != -1)
        graphic->SetCurrentEdge(-1);
}

void TCaDigitizerShape::PostDragMessage(double DX, double DY)
{
    // The offset only decides whether a message goes out; the message does not carry it. A
    // component that takes no notifications is passed over.
    if (DX == 0 && DY == 0)
        return;
    if (auto* notify = dynamic_cast<ICaNotify*>(GetPrjComponent())) {
        TMessage message;
        message.Msg = kMsgDrag;
        notify->Notify(message);
    }
}

void TCaDigitizerShape::PostShapeMessage()
{
    if (auto* notify = dynamic_cast<ICaNotify*>(GetPrjComponent())) {
        TMessage message;
        message.Msg = kMsgShape;
        notify->Notify(message);
    }
}

// Appends to List without emptying it, so a caller who wants only this shape's points passes an
// empty list.
void TCaDigitizerShape::GetExpandedPoints(TCaPointList* List)
{
    if (!List)
        return;
    for (const GPointF& point : kvld::ExpandVertices(GetPointList(), false))
        List->AddXY(nullptr, point.X, point.Y);
}

int TCaDigitizerShape::GetCompSortOrder()
{
    auto* order = kvld::FastCast<ICaCompSortOrder>(GetPrjComponent());
    // Without a component that has an order, the shape gets a high number, which puts it behind
    // components of lower order in an ascending sort.
    return order ? order->GetCompSortOrder() : kNoSortOrder;
}

void TCaDigitizerShape::Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
{
    if (IsDeducted())
        return;
    TCaDrawingShape::Draw(Bitmap, Plain, View);
}

void TCaDigitizerShape::NotifyChanged()
{
    // Noted before the message goes out, so that a receiver reading kept geometry data does not
    // meet the old state.
    kvld::NoteShapeGeometryChanged(*this);
    SendManagerChangeNotify(this, cdDownward, kKindGeometry);
}

void TCaDigitizerShape::NotifyParamChanged()
{
    // First the owners above learn that parameters were recalculated, then NotifyChanged reports
    // the geometry downward.
    SendChangeNotify(this, cdUpward, kKindParamRecalculated);
    NotifyChanged();
}

void TCaDigitizerShape::SetOwner(TObject* Owner)
{
    TCaDrawingShape::SetOwner(Owner);
    // The shape data and the two lists name this shape as their owner again, whatever the base
    // class did with the new owner.
    if (TCaShapeData* data = GetShapeData())
        data->SetOwner(this);
    FIntersectShapes->SetOwner(this);
    FParasiticPoints->SetOwner(this);
}

void TCaDigitizerShape::BeforeRemove(TObject* Sender)
{
    // Announced first, while vertices, neighbours and section are still linked and a receiver can
    // still follow them. The links are then undone one after another, the section last, because
    // the component is reached through it.
    SendManagerChangeNotify(this, cdUpward, kKindRemoving);
    if (FParasiticPoints->GetCount() > 0)
        FParasiticPoints->Clear();
    // A hosted shape's vertices leave their host.
    const TCaPointList* points = GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (auto* parasitic = dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(i)))
            parasitic->DetachFromHost();
    DropIntersectPointsOnNeighbours();
    RemoveSlabSteelOnRemove();
    ClearIntersectShapes();
    TCaDrawingShape::BeforeRemove(Sender);
    if (ICaPlanSectionShape* section = GetSectionShape()) {
        // The section goes with its drawing; with its path cleared first, its
        // own removal no longer finds this shape to remove again.
        section->ClearDrawShapePath();
        // All three are fetched before the section is removed, since the component is found
        // through the section, and the component list through the component.
        TObject* component = GetPrjComponent();
        TObject* components = GetOwnerComponentList();
        TObject* sectionObject = GetSectionShapeObject();
        FPrjComponentCache = nullptr;
        if (auto* sections = dynamic_cast<IList*>(kvld::ModelOwnerOf(sectionObject)))
            sections->Remove(sectionObject);
        // The section is gone from its list by now, so the component list is told directly, with
        // the component as the source.
        if (components)
            ForwardChangeNotify(components, component, cdUpward, component, kKindRemoving);
    }
}

TObject* TCaDigitizerShape::GetOwnerComponentList()
{
    // Climbs from the component through its owners to the first component list; nullptr when there
    // is no component or no such owner.
    for (TObject* item = GetPrjComponent(); item; item = kvld::ModelOwnerOf(item))
        if (item->ClassInfo().InheritsFrom("TCaBluePrintComponentList"))
            return item;
    return nullptr;
}

void TCaDigitizerShape::Assign(TObject* Source)
{
    TCaDrawingShape::Assign(Source);
    // The base class sees every source, but the fields below are copied only from another plan
    // shape. Parasitic points and intersecting shapes are not copied here.
    auto* other = dynamic_cast<TCaDigitizerShape*>(Source);
    if (!other || other == this)
        return;
    FLabelIdPath = other->FLabelIdPath.view();
    if (FSectionShapeIdPath.view() != other->FSectionShapeIdPath.view())
        FSectionShapeIdPath = other->FSectionShapeIdPath.view();
    FBPX = other->FBPX;
    FBPY = other->FBPY;
    FBasePX = other->FBasePX;
    FBasePY = other->FBasePY;
    FSlopeBoardData->Assign(other->FSlopeBoardData);
    TCaPersistentBaseItem* floors = GetShapeData() ? GetShapeData()->GetFloorPolygons() : nullptr;
    TCaPersistentBaseItem* theirs = other->GetShapeData() ? other->GetShapeData()->GetFloorPolygons() : nullptr;
    // Floor polygons are copied into the existing object, so both shapes must have one; otherwise
    // this shape's stay as they are.
    if (floors && theirs)
        floors->Assign(theirs);
    // Two sheets of one name share the placing of their axis nets.
    ICaBluePrint* sheet = GetBluePrint();
    ICaBluePrint* source = other->GetBluePrint();
    double x = 0;
    double y = 0;
    if (sheet && source && sheet != source && sheet->GetBluePrintName() == source->GetBluePrintName() &&
        source->GetAxisNetRefPoint(x, y))
        sheet->SetAxisNetRefPoint(x, y);
}

void TCaDigitizerShape::AssignGraphic(TCaShapeGraphic* Graphic)
{
    if (Graphic)
        GetShapeGraphic()->Assign(Graphic);
}

int TCaDigitizerShape::SaveToStream(kvld::TStream* Stream)
{
    // The attribute names and child elements written here must match those that ReadAttributes and
    // CreateChild look for; a name changed on one side only would lose its value on loading.
    const std::string name = GetElementName();
    std::string head = "<" + name;
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "ShapeType", ClassInfo().FName);
    AppendAttr(head, "Name", GetName());
    AppendAttr(head, "LabIdPath", FLabelIdPath.view());
    AppendAttr(head, "SSIdPath", FSectionShapeIdPath.view());
    AppendAttr(head, "BPX", XmlFloatToStr(FBPX));
    AppendAttr(head, "BPY", XmlFloatToStr(FBPY));
    AppendAttr(head, "BasePX", XmlFloatToStr(FBasePX));
    AppendAttr(head, "BasePY", XmlFloatToStr(FBasePY));
    head += '>';
    WriteText(Stream, head);
    try {
        WriteChild(Stream, GetShapeData(), {});
        WriteChild(Stream, GetShapeGraphic(), {});
        // The points not resolved yet are kept as well.
        const auto writeItem = [&](std::string_view Path) {
            std::string item = "<Item";
            AppendAttr(item, "IDPATH", Path);
            item += "/>";
            WriteText(Stream, item);
        };
        // Resolved points come first, then the pending ones, all in the same Item form, so that
        // reading treats both alike and no path is lost by saving early.
        for (int i = 0; i < FParasiticPoints->GetItemCount(); ++i)
            writeItem(FParasiticPoints->GetItemIDPath(i));
        for (int i = 0; i < FParasiticPoints->GetPendingCount(); ++i)
            writeItem(FParasiticPoints->GetPendingPath(i));
        WriteChild(Stream, FIntersectShapes, {});
        WriteChild(Stream, FSlopeBoardData, {});
    } catch (...) {
        // The closing tag is written even after a failed child, so that the element does not stay
        // open; the error is then passed on.
        WriteText(Stream, "</" + name + ">");
        throw;
    }
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaDigitizerShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The ID comes before RegisterIDPath, because the path to be registered ends in it.
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
    SetName(Attributes.GetValueFromName("Name"));
    std::string value;
    SetLabelIdPath(Attributes.TryGetValue("LabIdPath", value) ? std::string_view(value) : std::string_view());
    SetSectionShapeIdPath(Attributes.TryGetValue("SSIdPath", value) ? std::string_view(value) : std::string_view());
    bool hasX = false;
    bool hasY = false;
    FBPX = ReadFloat(Attributes, "BPX", hasX);
    FBPY = ReadFloat(Attributes, "BPY", hasY);
    bool present = false;
    const double baseX = ReadFloat(Attributes, "BasePX", present);
    // Without BasePX the base point takes the insert point's X: BPX 120 alone gives 120 for both,
    // and neither attribute gives 0. X and Y fall back independently of each other.
    FBasePX = present ? baseX : (hasX ? FBPX : 0);
    const double baseY = ReadFloat(Attributes, "BasePY", present);
    FBasePY = present ? baseY : (hasY ? FBPY : 0);
}

// Children are read into the parts the shape already has, not into new ones. An Item is used up at
// once and returns no child; an unknown name leaves Child untouched.
void TCaDigitizerShape::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    TObject* none = nullptr;
    TCaPersistentBaseItem* reader = nullptr;
    if (kvld::SameText(Name, "ShapeData")) {
        reader = GetShapeData();
    } else if (kvld::SameText(Name, "Item")) {
        std::string path;
        if (Attributes.TryGetValue("IDPATH", path))
            AddParasiticPointPath(path);
        return;
    } else if (kvld::SameText(Name, "ShapeGraphic")) {
        std::string type;
        Attributes.TryGetValue("GraphicType", type);
        // The class must be set before the graphic is fetched, so that the reader fills the
        // graphic that stays with the shape.
        SetGraphicClass(GetShapeGraphicFactory().FindClass(type));
        reader = GetShapeGraphic();
    } else if (kvld::SameText(Name, "ISSL")) {
        reader = FIntersectShapes;
    } else if (kvld::SameText(Name, "SlopeBoardData")) {
        reader = FSlopeBoardData;
    }
    if (!reader)
        return;
    reader->StartElement({}, Attributes, none);
    Child = reader;
}

int TCaDigitizerShape::EndElement(std::string_view Name, int& Action)
{
    // Besides the shape's own element name, two further names also end the element; any other
    // closing tag leaves the reader where it is.
    if (kvld::SameText(Name, GetElementName()) || kvld::SameText(Name, "Shape") || kvld::SameText(Name, "CombinDig"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Intersecting shapes and floors ----------------------------------------------

void TCaDigitizerShape::AddIntersectShape(TCaDigitizerShape* Other)
{
    if (!Other || Other == this)
        return;
    // The relation is kept on both sides, and RemoveIntersectShape takes it off both. Adding to
    // one side only would leave the other shape without its neighbour.
    FIntersectShapes->AddShape(Other);
    Other->FIntersectShapes->AddShape(this);
}

void TCaDigitizerShape::RemoveIntersectShape(TCaDigitizerShape* Other)
{
    if (!Other)
        return;
    FIntersectShapes->RemoveShape(Other);
    Other->FIntersectShapes->RemoveShape(this);
}

void TCaDigitizerShape::ClearIntersectShapes()
{
    // Runs from the end, since entries vanish on the way, and checks the index again in case a
    // removal took out more than one entry.
    for (int i = FIntersectShapes->GetCount() - 1; i >= 0; --i) {
        if (i >= FIntersectShapes->GetCount())
            continue;
        TCaDigitizerShape* other = FIntersectShapes->GetShape(i);
        // A neighbour that is no longer found, or that has no component path, has only its entry
        // in this list deleted; from the others this shape is removed too.
        if (!other || other->GetComponentIdPath().empty())
            FIntersectShapes->Delete(i);
        else
            RemoveIntersectShape(other);
    }
}

namespace {

// The signed floor numbers of the floor range of the sheet the shape lies on;
// empty without a sheet or floor map, or for a range that does not expand.
void SheetFloorNumbers(TCaDigitizerShape& Shape, TStringList& Numbers)
{
    ICaBluePrint* sheet = Shape.GetBluePrint();
    auto* map = sheet ? dynamic_cast<TCaBluePrintMapToFloor*>(sheet->GetMapToFloor()) : nullptr;
    const std::string range = map ? map->GetFloorNo() : std::string();
    if (range.empty())
        return;
    try {
        if (!TryExpandFloorRange(range, Numbers))
            Numbers.Clear();
    } catch (const std::exception&) {
        // Numbers added before the failure are dropped as well, so that half a range is not
        // mistaken for the whole.
        Numbers.Clear();
    }
}

} // namespace

// Compares the expanded floor numbers of both sheets: floors 1 to 3 and 3 to 5 share floor 3. A
// shape without floor numbers shares a floor with no shape, not even one on its own sheet.
bool TCaDigitizerShape::SharesFloorWith(TCaDigitizerShape* Other)
{
    if (!Other)
        return false;
    TStringList mine;
    SheetFloorNumbers(*this, mine);
    if (mine.Count() == 0)
        return false;
    TStringList theirs;
    SheetFloorNumbers(*Other, theirs);
    for (int i = 0; i < mine.Count(); ++i)
        if (theirs.IndexOf(mine.Get(i)) >= 0)
            return true;
    return false;
}

ICaFloorMultiPolygonList* TCaDigitizerShape::GetFloorPolygons() const
{
    const TCaShapeData* data = GetShapeData();
    return data ? kvld::FastCast<ICaFloorMultiPolygonList>(data->GetFloorPolygons()) : nullptr;
}

int TCaDigitizerShape::AddSupport(std::string_view Floor, bool IsArc, std::int32_t PointIndex, double X, double Y,
                                  TObject* Shape, double LeftArea, double RightArea, std::uint8_t EndType)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    // Supports live in the floor polygons; without them nothing is stored and -1 is returned.
    return floors ? floors->AddFloorSupport(Floor, IsArc, PointIndex, X, Y, Shape, LeftArea, RightArea, EndType) : -1;
}

TCaFloorMultiPolygonList* TCaDigitizerShape::GetFloorMultiPolygonList()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetFloorList() : nullptr;
}

TCaMultiPolygonList* TCaDigitizerShape::GetMultiPolygonList()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetPolygons() : nullptr;
}

void TCaDigitizerShape::RemoveSlabSteelOnRemove()
{
    // The overlapping bars are gathered once, before the first is removed. A bar whose owner is no
    // list stays.
    for (TCaDigitizerShape* bar : kvld::OverlappingSlabBars(*this))
        if (auto* list = dynamic_cast<IList*>(bar->GetOwner()))
            list->Remove(bar);
}

// ---- Calculation and change messages ----------------------------------------------

int TCaDigitizerShape::Calculate()
{
    // The graphic's place on the sheet's axis net is brought up to date even
    // when nothing else is to be calculated.
    if (TCaShapeGraphic* graphic = GetShapeGraphic())
        graphic->UpdateAxisPosition();
    // A call that comes back here during the calculation returns 0 like a finished one, which ends
    // the recursion; 0 therefore does not prove that the results are ready.
    if (FIsCalculated || FIsCalculating)
        return 0;
    FIsCalculating = true;
    // Resets the flag on every way out, including an error code or an exception. Left set, it
    // would make each later call return 0 without calculating.
    struct TBusy {
        bool& Flag;
        ~TBusy() { Flag = false; }
    } busy{FIsCalculating};
    // Slope heights are applied before the deductions are calculated, so that these already meet
    // the sloped shape.
    if (FSlopeBoardData->DA) {
        ApplySlopeHeights();
        UpdateSlopeArrow(this);
    }
    FIntersectShapes->Sort();
    // A code other than 0 leaves before FIsCalculated is set, so the next call starts over.
    if (auto* deductions = kvld::FastCast<ICaShapeDeductionCalc>(GetPrjComponent()))
        if (const int code = deductions->CalcShapeDeductions(this); code != 0)
            return code;
    if (TCaShapeGraphic* graphic = GetShapeGraphic())
        graphic->StoreEarthworkResults();
    // Walls and beams in walls lay their vertical bars between these points.
    BuildIntersectPoints();
    FIsCalculated = true;
    return 0;
}

bool TCaDigitizerShape::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaDrawingShape::DispatchMessage(Message);
    // Every change message makes the results stale, but only an upward one is passed on to the
    // section, with its original source and kind. The base class does not see change messages.
    FIsCalculated = false;
    if (Message.CalcInfo && Message.CalcInfo->Direction == cdUpward)
        ForwardChangeNotify(GetSectionShapeObject(), this, cdUpward, Message.CalcInfo->Source,
                            static_cast<int>(Message.WParam));
    return true;
}

// ---- Moving, turning and mirroring ------------------------------------------------

namespace {

void RotateXY(double& X, double& Y, double CX, double CY, double Sin, double Cos, double DX, double DY)
{
    // Both differences are taken before X is overwritten, because Y needs the old X. The offset is
    // added after the turn: (1, 0) about (0, 0) with Sin 1, Cos 0 and offset (5, 0) gives (5, 1).
    const double x = X - CX;
    const double y = Y - CY;
    X = CX + x * Cos - y * Sin + DX;
    Y = CY + y * Cos + x * Sin + DY;
}

// A turn is recorded only when there is one; its offset never is.
void ComposeRotation(TCaTransforms& Transforms, double CX, double CY, double Angle)
{
    if (Angle != 0)
        Transforms.Compose(TCaTransforms::Rotation(CX, CY, Angle));
}

// Reflects about the line y = K * x + B by doubling the foot of the perpendicular and subtracting
// the point. With K 1 and B 0, d is 2 and (3, 1) becomes (1, 3). A vertical line has no K;
// MirrorAboutX serves for that.
void ReflectXY(double& X, double& Y, double K, double B)
{
    const double d = 1 + K * K;
    const double x = 2 * (X + K * (Y - B)) / d - X;
    const double y = 2 * (K * X + K * K * Y + B) / d - Y;
    X = x;
    Y = y;
}

} // namespace

void TCaDigitizerShape::OffsetInsertPoint(double DX, double DY)
{
    FBPX += DX;
    FBPY += DY;
}

void TCaDigitizerShape::OffsetBasePoint(double DX, double DY)
{
    FBasePX += DX;
    FBasePY += DY;
}

void TCaDigitizerShape::RotateInsertPoint(double CX, double CY, double Angle, double DX, double DY)
{
    double sin = 0;
    double cos = 1;
    GetSinCos(Angle, sin, cos);
    RotateXY(FBPX, FBPY, CX, CY, sin, cos, DX, DY);
}

void TCaDigitizerShape::RotateBasePoint(double CX, double CY, double Angle, double DX, double DY)
{
    RotateXY(FBasePX, FBasePY, CX, CY, std::sin(Angle), std::cos(Angle), DX, DY);
}

// The point lands as far beyond the line as it was before it: X 7 mirrored about 10 gives 13. The
// same holds for the three below.
void TCaDigitizerShape::MirrorInsertPointX(double V) { FBPX = 2 * V - FBPX; }
void TCaDigitizerShape::MirrorBasePointX(double V) { FBasePX = 2 * V - FBasePX; }
void TCaDigitizerShape::MirrorInsertPointY(double V) { FBPY = 2 * V - FBPY; }
void TCaDigitizerShape::MirrorBasePointY(double V) { FBasePY = 2 * V - FBasePY; }

TCaPointList* TCaDigitizerShape::PegPoints() const
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetShapeData());
    return data ? data->GetPegPointList() : nullptr;
}

TCaPointList* TCaDigitizerShape::FillUpPoints() const
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetShapeData());
    return data ? data->GetFillUpPointList() : nullptr;
}

TCaPointList* TCaDigitizerShape::ExtendPoints() const
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetShapeData());
    return data ? data->GetExtendPointList() : nullptr;
}

void TCaDigitizerShape::MovePegPoints(double DX, double DY)
{
    if (TCaPointList* pegs = PegPoints())
        pegs->MoveBy(DX, DY);
}

void TCaDigitizerShape::RotatePegPoints(double CX, double CY, double Angle)
{
    if (TCaPointList* pegs = PegPoints())
        pegs->RotateAndOffset(CX, CY, Angle, 0, 0);
}

void TCaDigitizerShape::RefreshGraphic()
{
    GetShapeGraphic()->RebuildMidPoints();
    GetShapeGraphic()->RebuildSnapLines();
}

std::vector<TCaPointList*> TCaDigitizerShape::ExtraPointLists() const
{
    std::vector<TCaPointList*> lists;
    // Any of the three lists can be missing and is then left out. The outline itself is not among
    // them, since the base class transforms it.
    for (TCaPointList* list : {FillUpPoints(), PegPoints(), ExtendPoints()})
        if (list)
            lists.push_back(list);
    return lists;
}

// The common end of the flips and mirrors, called once the vertices and floor polygons are
// mirrored. Hosted points follow the new outline, midpoints, snap lines and polygons are rebuilt
// from it, and the message goes out last so that receivers read the finished shape.
void TCaDigitizerShape::FinishMirror()
{
    if (TCaShapeGraphic* graphic = GetShapeGraphic())
        graphic->AfterMirror();
    UpdateParasiticPoints();
    RefreshGraphic();
    RebuildPolygons();
    NotifyChanged();
}

GPointF TCaDigitizerShape::VertexCentre()
{
    const TCaPointList* points = GetPointList();
    return points ? points->GetCenter() : GPointF{};
}

bool TCaDigitizerShape::MoveBy(double DX, double DY)
{
    // Asked before anything is changed, so a refused move leaves the whole shape where it was.
    if (GetIsAdded() && !CanMoveBy(DX, DY))
        return false;
    const bool moved = TCaDrawingShape::MoveBy(DX, DY);
    FTransforms.Compose(TCaTransforms::Translation(DX, DY));
    UpdateParasiticPoints();
    OffsetInsertPoint(DX, DY);
    OffsetBasePoint(DX, DY);
    MoveSubShapes(DX, DY);
    RefreshGraphic();
    MovePegPoints(DX, DY);
    // The parasitic point the shape keeps is shifted by hand, by the same offset as the outline.
    if (TCaBaseParasiticPoint* kept = GetParasiticPoint())
        kept->SetXY(kept->GetX() + DX, kept->GetY() + DY);
    ReplaceConstructPillars();
    // The sheets' kept boxes read it again (its polygons are rebuilt later).
    kvld::NoteShapeGeometryChanged(*this);
    SendChangeNotify(this, cdUpward, kKindGeometry);
    return moved;
}

// A turn or a mirror takes the floor polygons along at once (their spans and
// supports transformed, the polygons rebuilt from the new outline), so that a
// quantity read before the next recalculation never meets the old outline.
void TCaDigitizerShape::RotateAndOffset(double CX, double CY, double Angle, double DX, double DY)
{
    // The graphic adds the angle to the rotation angle.
    TCaDrawingShape::RotateAndOffset(CX, CY, Angle, DX, DY);
    // Fill-up, peg and extend points turn about the same centre as the outline; turning each list
    // about its own centre would move them apart from it.
    for (TCaPointList* list : ExtraPointLists())
        list->RotateAndOffset(CX, CY, Angle, DX, DY);
    ComposeRotation(FTransforms, CX, CY, Angle);
    RotateInsertPoint(CX, CY, Angle, DX, DY);
    RotateBasePoint(CX, CY, Angle, DX, DY);
    UpdateParasiticPoints();
    RotateSubShapes(CX, CY, Angle, DX, DY);
    RefreshGraphic();
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->RotateAndMove(CX, CY, Angle, DX, DY);
    RebuildPolygons();
    SendChangeNotify(this, cdUpward, kKindGeometry);
}

// Turns the outline but leaves the stored rotation angle as it was. With an angle of 0.5,
// RebuildFromSectionPoints turns the fresh outline by 0.5; if the base class's addition stayed,
// the angle would become 1.0 and the next rebuild would turn too far. Peg points are left out
// because RebuildPegPoints has already turned them.
void TCaDigitizerShape::RotateVerticesOnly(double CX, double CY, double Angle, double DX, double DY)
{
    const double kept = GetRotationAngle();
    TCaDrawingShape::RotateAndOffset(CX, CY, Angle, DX, DY);
    SetRotationAngle(kept);
    if (TCaPointList* fillUp = FillUpPoints())
        fillUp->RotateAndOffset(CX, CY, Angle, DX, DY);
    ComposeRotation(FTransforms, CX, CY, Angle);
    RotateInsertPoint(CX, CY, Angle, DX, DY);
    RotateBasePoint(CX, CY, Angle, DX, DY);
    UpdateParasiticPoints();
    RotateSubShapes(CX, CY, Angle, DX, DY);
    RefreshGraphic();
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->RotateAndMove(CX, CY, Angle, DX, DY);
    RebuildPolygons();
    NotifyChanged();
}

bool TCaDigitizerShape::RotateAroundCenter(double Angle)
{
    const bool turned = TCaDrawingShape::RotateAroundCenter(Angle);
    if (TCaPointList* fillUp = FillUpPoints())
        fillUp->RotateAroundCenter(Angle);
    SetRotationAngle(GetRotationAngle() + Angle);
    // One centre, read from the outline after its turn, serves the recorded transformation, both
    // points, the sub-shapes and the floor polygons, so that they stay in place relative to each
    // other.
    const GPointF c = VertexCentre();
    FTransforms.Compose(TCaTransforms::Rotation(c.X, c.Y, Angle));
    RotateInsertPoint(c.X, c.Y, Angle, 0, 0);
    RotateBasePoint(c.X, c.Y, Angle, 0, 0);
    UpdateParasiticPoints();
    RotateSubShapes(c.X, c.Y, Angle, 0, 0);
    RefreshGraphic();
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->RotateAndMove(c.X, c.Y, Angle, 0, 0);
    RebuildPolygons();
    NotifyChanged();
    return turned;
}

bool TCaDigitizerShape::FlipVertical()
{
    const bool flipped = TCaDrawingShape::FlipVertical();
    if (TCaPointList* fillUp = FillUpPoints())
        fillUp->FlipVertical();
    // The centre of the flipped outline gives the one horizontal line about which all that follows
    // is mirrored.
    const GPointF c = VertexCentre();
    FTransforms.Compose(TCaTransforms::MirrorAboutHorizontalLine(c.Y));
    MirrorInsertPointY(c.Y);
    MirrorBasePointY(c.Y);
    MirrorSubShapesAboutY(c.Y);
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->MirrorAboutHorizontal(c.Y);
    FinishMirror();
    return flipped;
}

bool TCaDigitizerShape::FlipHorizontal()
{
    const bool flipped = TCaDrawingShape::FlipHorizontal();
    // Each list about its own centre.
    for (TCaPointList* list : ExtraPointLists())
        list->FlipHorizontal();
    const GPointF c = VertexCentre();
    FTransforms.Compose(TCaTransforms::MirrorAboutVerticalLine(c.X));
    MirrorInsertPointX(c.X);
    MirrorBasePointX(c.X);
    MirrorSubShapesAboutX(c.X);
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->MirrorAboutVertical(c.X);
    FinishMirror();
    return flipped;
}

// Mirrors about the horizontal line at height V, so it is the Y values that change; MirrorAboutX
// does the same for X about a vertical line.
bool TCaDigitizerShape::MirrorAboutY(double V)
{
    const bool mirrored = TCaDrawingShape::MirrorAboutY(V);
    for (TCaPointList* list : ExtraPointLists())
        list->MirrorAboutY(V);
    FTransforms.Compose(TCaTransforms::MirrorAboutHorizontalLine(V));
    MirrorInsertPointY(V);
    MirrorBasePointY(V);
    MirrorSubShapesAboutY(V);
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->MirrorAboutHorizontal(V);
    FinishMirror();
    return mirrored;
}

bool TCaDigitizerShape::MirrorAboutX(double V)
{
    // The kept parasitic point is mirrored separately, by the same 2 * V - X as the insert and
    // base points.
    if (TCaBaseParasiticPoint* kept = GetParasiticPoint())
        kept->SetX(2 * V - kept->GetX());
    const bool mirrored = TCaDrawingShape::MirrorAboutX(V);
    for (TCaPointList* list : ExtraPointLists())
        list->MirrorAboutX(V);
    FTransforms.Compose(TCaTransforms::MirrorAboutVerticalLine(V));
    MirrorInsertPointX(V);
    MirrorBasePointX(V);
    MirrorSubShapesAboutX(V);
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->MirrorAboutVertical(V);
    FinishMirror();
    return mirrored;
}

bool TCaDigitizerShape::MirrorByLine(double K, double B)
{
    const bool mirrored = TCaDrawingShape::MirrorByLine(K, B);
    for (TCaPointList* list : ExtraPointLists())
        list->MirrorByLine(K, B);
    ReflectXY(FBPX, FBPY, K, B);
    ReflectXY(FBasePX, FBasePY, K, B);
    if (TCaBaseParasiticPoint* kept = GetParasiticPoint()) {
        // Worked on in copies, because ReflectXY needs both old values at once; the point then
        // gets both new coordinates in one call.
        double x = kept->GetX();
        double y = kept->GetY();
        ReflectXY(x, y, K, B);
        kept->SetXY(x, y);
    }
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->MirrorAboutLine(K, B);
    FinishMirror();
    return mirrored;
}

// ---- Outline from the section -----------------------------------------------------

namespace {
// 144 steps of 2.5 degrees make a full turn, so the last vertex lies at 357.5 degrees and the
// first is not repeated. The two constants must change together.
constexpr int kCircleVertices = 144;
constexpr double kCircleStep = 0.04363323129985824; // 2.5 degrees
} // namespace

ICaShapeParamSection* TCaDigitizerShape::GetParamSection()
{
    ICaComponentDrawing* component = GetComponentDrawing();
    return component ? component->GetParamSection() : nullptr;
}

bool TCaDigitizerShape::IsAreaGraphic() { return GetShapeGraphic()->ClassInfo().InheritsFrom("TCaShapeArea"); }

void TCaDigitizerShape::PlaceSection(ICaShapeParamSection& Section)
{
    // The section is placed before its offsets are read. The base point is the insert point less
    // the offset: insert X 100 and offset 30 give base X 70.
    Section.PlaceSectionAt(FBPX, FBPY);
    // Drawing reads the outline through here between the steps: a section
    // where it was writes nothing into the shape.
    const double baseX = FBPX - Section.GetSectionOffX();
    const double baseY = FBPY - Section.GetSectionOffY();
    if (FBasePX != baseX)
        FBasePX = baseX;
    if (FBasePY != baseY)
        FBasePY = baseY;
}

void TCaDigitizerShape::DeleteAllPoints()
{
    // Deletes from the end, so that the remaining indexes stay valid. The call is unqualified, so
    // an override of DeletePoint takes part; ClearVertices calls the base version directly and
    // bypasses it.
    for (int i = GetPointCount() - 1; i >= 0; --i)
        DeletePoint(i);
}

void TCaDigitizerShape::ClearVertices()
{
    for (int i = GetPointCount() - 1; i >= 0; --i)
        TCaDrawingShape::DeletePoint(i);
}

bool TCaDigitizerShape::RebuildPegPoints()
{
    ICaShapeParamSection* section = IsAreaGraphic() ? GetParamSection() : nullptr;
    TCaPointList* pegs = PegPoints();
    if (!section || !pegs)
        return false;
    PlaceSection(*section);
    // A section without peg points leaves the present ones as they are, since the list is emptied
    // only after this check.
    if (section->GetSectionPegPointCount() == 0)
        return false;
    pegs->Clear();
    for (int i = 0; i < section->GetSectionPegPointCount(); ++i) {
        double x = 0;
        double y = 0;
        if (section->GetSectionPegPoint(i, x, y))
            pegs->AddXY(&TCaDigitizerPoint::StaticClassInfo(), x, y);
    }
    // The section gives degrees of the opposite sense: 90 becomes a turn by -pi/2. The shape's own
    // rotation angle is in radians already and is used as it stands.
    if (const double angle = section->GetSectionAngle(); angle != 0)
        RotatePegPoints(FBPX, FBPY, angle * (-std::numbers::pi / 180));
    // The rotation angle stays: the outline is turned by it after this.
    if (const double rotation = GetRotationAngle(); rotation != 0)
        RotatePegPoints(FBPX, FBPY, rotation);
    return true;
}

// Peg points come first and on their own, so they are rebuilt even when the outline is not.
// Without a sheet nothing happens, not even the message; with one, Notify sends it whether or not
// the outline was rebuilt.
bool TCaDigitizerShape::RebuildPointsFromSection(const kvld::TClassInfo* PointClass, bool Notify)
{
    if (!GetBluePrint())
        return false;
    RebuildPegPoints();
    ICaShapeParamSection* section = IsAreaGraphic() ? GetParamSection() : nullptr;
    bool rebuilt = false;
    if (section && section->IsRoundSection()) {
        SetLockedPoint(true);
        PlaceSection(*section);
        const double radius = section->GetSectionRadius();
        DeleteAllPoints();
        for (int i = 0; i < kCircleVertices; ++i) {
            const double angle = kCircleStep * i;
            // The circle lies about the base point, and Y is subtracted because it grows downward.
            // With base (50, 50) and radius 10, step 36 is 90 degrees and gives (50, 40).
            AppendPoint(PointClass, FBasePX + radius * std::cos(angle), FBasePY - radius * std::sin(angle));
        }
        rebuilt = true;
    } else if (section) {
        rebuilt = RebuildFromSectionPoints(PointClass, *section, true);
    }
    if (Notify)
        NotifyParamChanged();
    return rebuilt;
}

// Chooses the source of the outline: with extend areas the merged outline, otherwise the plain
// section points if there are at least three. Whatever replaced the vertices is unturned, so the
// section angle and then the rotation angle are applied at the end.
bool TCaDigitizerShape::RebuildFromSectionPoints(const kvld::TClassInfo* PointClass, ICaShapeParamSection& Section,
                                                 bool AnnounceHost)
{
    PlaceSection(Section);
    const int count = Section.GetSectionPointCount();
    if (count > 0)
        SetLockedPoint(true);
    bool rebuilt = false;
    if (Section.GetSectionExtendAreaCount() > 0) {
        TArrayGPointF merged;
        const bool replaced = Section.GetSectionMergedOutline(merged);
        if (replaced) {
            ClearVertices();
            for (const GPointF& p : merged)
                AppendPoint(PointClass, p.X, p.Y);
            // The vertices are replaced even by a merged outline of fewer than three points, but
            // the result then says that no usable outline was built.
            rebuilt = merged.size() >= 3;
        }
        // The end pillar areas are rebuilt even when the merged outline was not available, hence
        // before the return below.
        RebuildEndPillarAreas();
        // An outline that was not replaced is not turned again.
        if (!replaced)
            return false;
    } else if (count >= 3) {
        RebuildFromPlainSectionPoints(PointClass, Section, AnnounceHost);
        rebuilt = true;
    } else {
        return false;
    }
    // Degrees with the sign turned, as for the peg points. A section angle of 90 and a rotation
    // angle of 0.5 turn the outline by -pi/2 and then by 0.5, while the stored angle stays 0.5.
    if (const double angle = Section.GetSectionAngle(); angle != 0)
        RotateVerticesOnly(FBPX, FBPY, angle * (-std::numbers::pi / 180), 0, 0);
    // The rotation angle turns the outline and is kept; the peg points were
    // turned by it already.
    if (const double rotation = GetRotationAngle(); rotation != 0)
        RotateVerticesOnly(FBPX, FBPY, rotation, 0, 0);
    return rebuilt;
}

void TCaDigitizerShape::RebuildFromPlainSectionPoints(const kvld::TClassInfo* PointClass, ICaShapeParamSection& Section,
                                                      bool AnnounceHost)
{
    // The host is asked for while the old vertices exist; after DeleteAllPoints nothing would
    // connect the shape to it. HangOn attaches the new vertices at the end.
    TCaDigitizerShape* host = GetPointCount() > 0 && IsParasitic() ? GetHostShape() : nullptr;
    DeleteAllPoints();
    std::vector<int> arcs;
    for (int i = 0; i < Section.GetSectionPointCount(); ++i) {
        double x = 0;
        double y = 0;
        bool arc = false;
        if (!Section.GetSectionPoint(i, x, y, arc))
            continue;
        const int index = AppendPoint(PointClass, x, y);
        // The index AppendPoint returned is kept, not the section's: if section point 1 cannot be
        // read and point 2 is an arc, the arc vertex has index 1. The marks are set once all
        // vertices are in place.
        if (arc)
            arcs.push_back(index);
    }
    for (const int index : arcs)
        if (auto* vertex = dynamic_cast<TCaDigitizerPoint*>(GetPointList()->GetPoint(index)))
            vertex->SetArc(true);
    if (host)
        HangOn(*host, AnnounceHost);
}

// ---- Copy and paste ---------------------------------------------------------------

TObject* TCaDigitizerShape::FindByIDPath(std::string_view Path)
{
    const std::string id = GetID();
    if (Path == id)
        return this;
    TCaShapeData* data = GetShapeData();
    // The rest of the path goes to the shape data only when a backslash follows the ID. With ID
    // 12, the path 12\7 asks the data for 7, while 123\7 is refused instead of matching by its
    // first two characters.
    if (data && Path.size() > id.size() && Path.substr(0, id.size()) == id && Path[id.size()] == '\\')
        return data->FindByIDPath(Path.substr(id.size() + 1));
    return nullptr;
}

TObject* TCaDigitizerShape::GetNextRelative(TObject* After)
{
    // The section is the only relative: passing the shape itself yields it, and passing anything
    // else ends the walk.
    return After == this ? GetSectionShapeObject() : nullptr;
}

TObject* TCaDigitizerShape::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject*)
{
    // A copy made earlier for this project is returned again, so a shape reached by several ways
    // is pasted once.
    if (TObject* copy = FindCopyIn(TargetProject))
        return copy;
    auto* list = dynamic_cast<ICaCopyPaste*>(GetOwner());
    if (!list)
        return nullptr;
    std::unique_ptr<TCaDigitizerShape> made = kvld::MakeObject<TCaDigitizerShape>();
    if (!list->CreateCopyFor(TargetProject, Context, made.get()))
        return nullptr; // refused: the new shape goes, this one stays as it was
    TCaDigitizerShape* copy = made.release(); // the list that pasted it owns it
    copy->Assign(this);
    // From here on FindCopyIn can find the copy, which is what the check at the top relies on.
    RegisterCopyIn(TargetProject, copy);
    return copy;
}

void TCaDigitizerShape::LinkRelative(TObject* Copy)
{
    if (auto* section = dynamic_cast<ICaPlanSectionShape*>(Copy)) {
        // Shape and section name each other by path, so both sides are set; otherwise the copies
        // would still point to the relatives of their originals.
        section->SetDrawShapePath(GetIDPath());
        if (auto* item = kvld::BaseItemOf(Copy))
            SetSectionShapeIdPath(item->GetIDPath());
    } else if (auto* label = kvld::BaseItemOf(Copy); label && label->ClassInfo().InheritsFrom("TCaLabel")) {
        SetLabelIdPath(label->GetIDPath());
        // SetLabelIdPath changes only the path; the cached label must go too, so that GetLabel
        // looks up the new one.
        FLabelCache = nullptr;
    }
}

void TCaDigitizerShape::RegisterCopyIn(TObject* Project, TObject* Copy)
{
    // Copies of other kinds are ignored, so that a copy found again for this shape is a plan
    // shape.
    if (dynamic_cast<TCaDigitizerShape*>(Copy))
        TCaDrawingShape::RegisterCopyIn(Project, Copy);
}

// ---- Snapping ---------------------------------------------------------------------

bool TCaDigitizerShape::SnapPoint(double& Tolerance, double& X, double& Y, std::string& SnapName, double CursorX,
                                  double CursorY, const kvld::TShapeSnapSettings& Settings)
{
    if (GetShapeGraphic()->ClassInfo().InheritsFrom("TCaShapeNote"))
        return false;
    const double scale = GetHorizontalScale();
    // The tolerance is scaled for comparison with the shape's coordinates and divided back below,
    // so that the base class and the caller get it in its own unit.
    Tolerance *= scale;
    bool found = false;
    if (GetParamSection() && IsAreaGraphic()) {
        const auto snapTo = [&](bool On, double PX, double PY, const char* Name) {
            const double distance = std::hypot(CursorX - PX, CursorY - PY);
            // Each hit narrows the tolerance to its distance, so the nearest point wins: with the
            // insert point 5 away, a base point 6 away is refused. At equal distances the base
            // point, tried second, replaces the insert point.
            if (!On || distance > Tolerance)
                return;
            X = PX;
            Y = PY;
            SnapName = Name;
            Tolerance = distance;
            found = true;
        };
        snapTo(Settings.SnapInsertPoint, FBPX, FBPY, "TCaSnapDrawingRectfork_Insert");
        snapTo(Settings.SnapBasePoint, FBasePX, FBasePY, "TCaSnapDrawingRectfork");
    }
    // A scale of 0 has already made the tolerance 0 and cannot be divided out again.
    if (scale != 0)
        Tolerance /= scale;
    // The base class starts from the tolerance narrowed by the hits above, and a hit on either
    // side makes the result true.
    const bool inherited = TCaDrawingShape::SnapPoint(Tolerance, X, Y, SnapName, CursorX, CursorY, Settings);
    return found || inherited;
}
