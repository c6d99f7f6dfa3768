/*
 * Finds the point a picked model point snaps to by asking providers in a fixed order, all of them
 * working on the same Tolerance, X, Y and Kind by reference. An axis crossing ends the search at
 * once. The sheet's own nodes and shapes, the other sheets of the floor and the lines are
 * fallbacks, each asked only while nothing was found. Regions and assistant shapes are asked even
 * after a hit and compete with it through the shrunken tolerance, and the members above the
 * foundation floor come last.
 */
#include "BusiModel/Commands/PlanView/kvldSheetSnapSearch.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kvld {

TShapeSnapSettings ShapeSnapSettingsOf(const TCaDrawSetting& Setting)
{
    // SnapAxisNode and SnapLine are not carried over: SearchSheetSnap reads those two from the
    // draw setting itself.
    const TAutoSnap& snap = Setting.AutoSnap;
    TShapeSnapSettings settings;
    settings.SnapEndPoint = snap.SnapEndPoint;
    settings.SnapCompCenter = snap.SnapCompCenter;
    settings.SnapLineCenter = snap.SnapLineCenter;
    settings.SnapInsertPoint = snap.SnapCompInsert;
    settings.SnapBasePoint = snap.SnapBasePoint;
    settings.SnapInterAxisNode = snap.SnapInterAxisNode;
    settings.SnapIntersectNode = snap.SnapIntersectNode;
    return settings;
}

namespace {

TCaAxisNetListLink* LinkOf(TCaBluePrint& Sheet)
{
    // Answers null for a link of another class as well as for no link, so callers test the result
    // before use.
    return dynamic_cast<TCaAxisNetListLink*>(Sheet.GetAxisNetListLink());
}

// The other sheets of the floor whose shapes are snapped to: each has an axis
// net and is not hidden from this sheet by its same-floor view.
std::vector<TCaBluePrint*> OtherSheetsOfFloor(TCaBluePrint& Sheet)
{
    std::vector<TCaBluePrint*> sheets;
    // A sheet without an axis net gets an empty list, which takes the other sheets out of both the
    // shape stage and the line stage.
    if (!Sheet.HasAxisNet())
        return sheets;
    std::vector<TCaBluePrint*> sameFloor;
    Sheet.GetSameFloorBluePrints(sameFloor);
    // The sheet itself is left out because both callers ask its own shapes separately.
    for (TCaBluePrint* other : sameFloor)
        if (other != &Sheet && other->HasAxisNet() && !Sheet.GetSameFloorView().FindItemByIDPath(other->GetIDPath()))
            sheets.push_back(other);
    return sheets;
}

bool SnapToLines(TCaBluePrint& Sheet, double& Tolerance, double& X, double& Y, std::string& Kind, double CursorX,
                 double CursorY, const GPointF* Reference)
{
    // Nothing here stops at a first hit: the own shapes, the axis-net link and the other sheets
    // are all asked, and the shrinking Tolerance decides between them.
    bool found = false;
    if (TCaShapeList* shapes = Sheet.GetShapeList())
        found = shapes->SnapAllToEdge(Tolerance, X, Y, Reference, Kind, CursorX, CursorY);
    // The call stands left of the || so that the link is asked even after a shape hit; the other
    // way round, short-circuiting would skip it.
    if (TCaAxisNetListLink* link = Sheet.HasAxisNet() ? LinkOf(Sheet) : nullptr)
        found = link->FindPerpendicularSnap(Tolerance, X, Y, Kind, CursorX, CursorY, Reference) || found;
    for (TCaBluePrint* other : OtherSheetsOfFloor(Sheet)) {
        // Each sheet gets a reference point of its own.
        std::optional<GPointF> reference;
        // An empty optional is passed on as nullptr below, so having no previous vertex stays
        // distinct from a vertex at (0, 0).
        if (Reference)
            reference = *Reference;
        TCaShapeList* shapes = other->GetShapeList();
        if (shapes &&
            shapes->SnapAllToEdge(Tolerance, X, Y, reference ? &*reference : nullptr, Kind, CursorX, CursorY))
            found = true;
    }
    return found;
}

// The members that may stand on the foundation: concrete, brick, stone and
// constructional pillars, and brick walls.
bool IsSupportedHostKind(std::string_view Category, std::string_view SubClass)
{
    // Both texts must match exactly and as a pair: "柱" with "构造柱" passes, "墙" with "构造柱" does not.
    constexpr std::array<std::string_view, 4> pillars{"砼柱", "砖柱", "石柱", "构造柱"};
    return (Category == "柱" && std::find(pillars.begin(), pillars.end(), SubClass) != pillars.end()) ||
           (Category == "墙" && SubClass == "砖墙");
}

// On the foundation floor, the shapes of the members of the first storey
// above it that reach down into the foundation floor; the first that snaps
// ends the search.
bool SnapToUpperFloorShapes(TCaBluePrint& Sheet, const TShapeSnapSettings& Settings, double& Tolerance, double& X,
                            double& Y, std::string& Kind, double CursorX, double CursorY)
{
    TCaBaseFloor* floor = Sheet.GetFloor();
    // Stays empty for a missing floor and for every floor but number "0", which ends the search
    // just below.
    const std::string upperNo = floor && floor->GetFloorNo() == "0" ? Sheet.GetSecondStoreyNo() : std::string();
    auto* sheets = dynamic_cast<IList*>(Sheet.GetOwner());
    if (upperNo.empty() || !sheets)
        return false;
    // floor is not null here, since upperNo is filled only when there is one. As an example, a
    // bottom of -1.5 and a height of 1.5 give a top of 0: a member starting at -0.3 reaches into
    // the floor, one starting at exactly 0 is skipped by the strict comparison below.
    const double floorTop = floor->GetBotElevation() + floor->GetHeight();
    for (int i = 0; i < sheets->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
        TCaShapeList* shapes = other && other != &Sheet ? other->GetShapeList() : nullptr;
        // A skipped sheet or one without shapes gets an empty list and fails the next test, so
        // shapes is not null in the inner loop.
        const std::vector<std::string> mapped = shapes ? other->GetMappedFloorNames() : std::vector<std::string>{};
        if (std::find(mapped.begin(), mapped.end(), upperNo) == mapped.end())
            continue;
        for (int k = 0; k < shapes->GetCount(); ++k) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(k));
            auto* component = shape ? dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()) : nullptr;
            auto* upper = component ? dynamic_cast<TCaComponent*>(component->GetFloorComponent(upperNo)) : nullptr;
            if (!upper || !IsSupportedHostKind(component->GetCompCategory(), component->GetCompSubClass()) ||
                !(floorTop > upper->GetParamValue("底标高")))
                continue;
            // Returns on the first hit in list order, so a closer member further on is not looked
            // for.
            if (shape->SnapPoint(Tolerance, X, Y, Kind, CursorX, CursorY, Settings))
                return true;
        }
    }
    return false;
}

} // namespace

bool SearchSheetSnap(TCaBluePrint& Sheet, const TCaDrawSetting& Setting, double& Tolerance, double& X, double& Y,
                     std::string& Kind, double CursorX, double CursorY, const GPointF* Reference)
{
    const TAutoSnap& snap = Setting.AutoSnap;
    if (TCaAxisNetListLink* link = Sheet.HasAxisNet() && snap.SnapAxisNode ? LinkOf(Sheet) : nullptr)
        if (link->FindNearIntersection(Tolerance, X, Y, Kind, CursorX, CursorY))
            return true;
    const TShapeSnapSettings settings = ShapeSnapSettingsOf(Setting);
    bool found = false;
    TCaShapeList* shapes = Sheet.GetShapeList();
    // Node snaps exist only on the placed-shape list; for another list class found stays false and
    // the general shape snap follows. A hit on an inter-axis node also keeps the intersection
    // nodes from being asked.
    if (auto* placed = dynamic_cast<TCaDigitizerShapeList*>(shapes))
        found = placed->SnapToInterAxisNode(Tolerance, X, Y, Kind, CursorX, CursorY, settings) ||
                placed->SnapToIntersectNode(Tolerance, X, Y, Kind, CursorX, CursorY, settings);
    if (!found && shapes)
        found = shapes->SnapAll(Tolerance, X, Y, Kind, CursorX, CursorY, settings);
    // There is no break, so each sheet is asked. With a tolerance of 10 and a hit at distance 6 on
    // one sheet, the next sheet must come closer than 6 to take over.
    if (!found)
        for (TCaBluePrint* other : OtherSheetsOfFloor(Sheet))
            if (TCaShapeList* otherShapes = other->GetShapeList();
                otherShapes && otherShapes->SnapAll(Tolerance, X, Y, Kind, CursorX, CursorY, settings))
                found = true;
    // Lines come after the point snaps, so a point within tolerance wins even over a nearer line.
    if (!found && snap.SnapLine)
        found = SnapToLines(Sheet, Tolerance, X, Y, Kind, CursorX, CursorY, Reference);
    // Regions and assistant shapes are always asked; a closer hit replaces.
    found = Sheet.GetRegionShapeList().SnapAll(Tolerance, X, Y, Kind, CursorX, CursorY, settings) || found;
    found = Sheet.GetAssistantShapeList().SnapAll(Tolerance, X, Y, Kind, CursorX, CursorY, settings) || found;
    if (!found)
        found = SnapToUpperFloorShapes(Sheet, settings, Tolerance, X, Y, Kind, CursorX, CursorY);
    return found;
}

} // namespace kvld
