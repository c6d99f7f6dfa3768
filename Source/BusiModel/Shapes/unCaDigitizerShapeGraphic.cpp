/*
 * Answers questions about a placed shape through the component it stands for. A query goes from
 * the owner shape to its component ID path, from there to the item under the shape's root, and
 * then to that item's drawing interface, which supplies colour, name, visibility and type. Nothing
 * found on the way is kept, so each query walks the path again. A break at any step comes back as
 * null, and the method that asked puts its own default in place. The point test and the vertex
 * count use the graphic's own vertices instead.
 */
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <charconv>

KVLD_DEFINE_CLASS(TCaDigitizerShapeGraphic, TCaShapeGraphic, nullptr, {})

namespace {

// Two decimals, locale-free, as the hint shows offsets.
std::string FixedTwo(double Value)
{
    // std::to_chars writes no terminating zero, so the string is built from the range up to
    // result.ptr. 3.14159 gives "3.14"; a number too long for the buffer, such as 1e100, gives
    // "0.00".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed, 2);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0.00");
}

} // namespace

TCaDigitizerShapeGraphic::~TCaDigitizerShapeGraphic() = default;

// Looked up afresh on every call: the graphic lives in the undo pages, which a
// read never writes.
TCaBaseItem* TCaDigitizerShapeGraphic::GetComponent()
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    if (!shape)
        return nullptr;
    const std::string path = shape->GetComponentIdPath();
    TCaBaseItem* root = kvld::BaseItemOf(shape->GetRoot());
    if (path.empty() || !root)
        return nullptr;
    return kvld::BaseItemOf(root->FindByIDPath(path));
}

ICaComponentDrawing* TCaDigitizerShapeGraphic::GetComponentColorSource()
{
    // The cast yields null both for a missing component and for one without the drawing interface,
    // so callers need a single test.
    return dynamic_cast<ICaComponentDrawing*>(static_cast<TObject*>(GetComponent()));
}

std::int32_t TCaDigitizerShapeGraphic::GetComponentDigitizerType()
{
    ICaComponentDrawing* component = GetComponentColorSource();
    return component ? component->GetDrawingDigitizerType() : 0;
}

std::string TCaDigitizerShapeGraphic::GetPromptText()
{
    ICaComponentDrawing* component = GetComponentColorSource();
    const std::string name = component ? component->GetDrawingName() : std::string();
    if (GetPointCount() == 0)
        return "单击开始画构件[" + name + "]";
    return "左键继续/右键暂停[" + name + "]";
}

std::string TCaDigitizerShapeGraphic::GetHintText()
{
    double dx = 0;
    double dy = 0;
    GetRubberOffset(dx, dy);
    // Compared exactly, before rounding: an offset of 0.001 still shows, as "0.00".
    if (dx == 0 && dy == 0)
        return {};
    return "(" + FixedTwo(dx) + ", " + FixedTwo(dy) + ")";
}

kvld::TColor32 TCaDigitizerShapeGraphic::GetColor()
{
    ICaComponentDrawing* component = GetComponentColorSource();
    return component ? kvld::Color32(component->GetDigitizerColor()) : kvld::kDefaultShapeColor;
}

std::string TCaDigitizerShapeGraphic::GetDigitizerName()
{
    ICaComponentDrawing* component = GetComponentColorSource();
    return component ? component->GetDrawingName() : std::string();
}

bool TCaDigitizerShapeGraphic::GetVisible()
{
    ICaComponentDrawing* component = GetComponentColorSource();
    return !component || component->GetDrawingVisible();
}

void TCaDigitizerShapeGraphic::SetVisible(bool Value)
{
    // The flag is written to the component, not to this graphic, so other shapes whose path leads
    // to the same component follow it.
    if (ICaComponentDrawing* component = GetComponentColorSource())
        component->SetDrawingVisible(Value);
}

bool TCaDigitizerShapeGraphic::IsOfCurrentComponentSet()
{
    ICaBluePrint* sheet = GetBluePrint();
    if (!sheet || !sheet->HasCurrentShapeOfOtherKind())
        return false;
    ICaComponentDrawing* component = GetComponentColorSource();
    return component && component->IsOfCurrentComponentSet();
}

bool TCaDigitizerShapeGraphic::ContainsPoint(double X, double Y)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() == 0)
        return false;
    std::vector<GPointF> polygon;
    for (int i = 0; i < points->GetCount(); ++i)
        polygon.push_back(points->GetPoint(i)->GetGPointF());
    // PointInPolygon answers 2 for a point outside; the other results, inside and on the edge,
    // both count as a hit.
    return PointInPolygon(polygon.data(), static_cast<int>(polygon.size()), {X, Y}) != 2;
}

TArrayGPointF TCaDigitizerShapeGraphic::GetSectionPointList()
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    return shape ? shape->GetSectionPoints() : TArrayGPointF{};
}

int TCaDigitizerShapeGraphic::IsEmpty(bool& Empty)
{
    const int count = GetPointCount();
    Empty = count == 0;
    return count;
}
