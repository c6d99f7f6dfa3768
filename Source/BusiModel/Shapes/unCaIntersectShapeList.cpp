/*
 * Keeps a shape's neighbours as path strings and looks the shape up again whenever one is asked
 * for. An entry can therefore count and still give nullptr from GetShape, which the loops here
 * must check. Deleting or sorting changes which entry an index means. The free functions at the
 * end walk such a list to find a pillar at a point, or a wall crossing a line there.
 */
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

#include "BusiModel/Foundation/kvldListMembership.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

KVLD_DEFINE_CLASS(TCaIntersectShapeList, TCaPersistentBaseItem, kvld::NewModelObject<TCaIntersectShapeList>, {})

namespace kvld {

int IndexInOwningList(TCaBaseItem* Item)
{
    // Without an item, or with an owner that is no IList, the result is -1, which Sort turns into
    // the largest int.
    auto* list = Item ? kvld::FastCast<IList>(Item->GetOwner()) : nullptr;
    return list ? OwningListIndexOf(*list, Item) : -1;
}

} // namespace kvld

int TCaIntersectShapeList::AddShape(TObject* Shape)
{
    auto* shape = kvld::FastCast<TCaDigitizerShape>(Shape);
    if (!shape)
        throw kvld::Exception("不能添加空对象或不是数字化图形的对象！");
    // A path held already is refused by Add and gives -1, just as the owner does; a new one goes
    // to the end, hence Count - 1 below.
    if (shape == GetOwner() || !FPaths.Add(shape->GetIDPath()))
        return -1;
    return FPaths.Count() - 1;
}

int TCaIntersectShapeList::IndexOfShape(TObject* Shape)
{
    auto* shape = kvld::FastCast<TCaBaseItem>(Shape);
    if (!shape)
        return -1;
    const std::string path = shape->GetIDPath();
    // An equal path is not enough: the entry must resolve to this very object. Comparing the path
    // first saves resolving entries that cannot match.
    for (int i = 0; i < FPaths.Count(); ++i)
        if (FPaths.PathAt(i) == path && GetShape(i) == Shape)
            return i;
    return -1;
}

int TCaIntersectShapeList::RemoveShape(TObject* Shape)
{
    const int index = IndexOfShape(Shape);
    if (index >= 0)
        Delete(index);
    return index;
}

TCaDigitizerShape* TCaIntersectShapeList::GetShape(int Index)
{
    return kvld::FastCast<TCaDigitizerShape>(FPaths.Resolve(*this, Index));
}

void TCaIntersectShapeList::Delete(int Index)
{
    // The path is copied because PathAt may give a view into the storage that Remove changes.
    const std::string path(FPaths.PathAt(Index));
    if (!path.empty())
        FPaths.Remove(path);
}

void TCaIntersectShapeList::Clear()
{
    while (FPaths.Count() > 0)
        Delete(FPaths.Count() - 1);
}

void TCaIntersectShapeList::Sort()
{
    if (FPaths.Count() < 2)
        return;
    // The keys are taken once per entry, so comparing resolves no paths; Position remembers where
    // the path stood before sorting.
    struct TEntry {
        int Order;
        int Index;
        int Position;
    };
    std::vector<TEntry> entries;
    entries.reserve(static_cast<std::size_t>(FPaths.Count()));
    for (int i = 0; i < FPaths.Count(); ++i) {
        TCaDigitizerShape* shape = GetShape(i);
        const int index = shape ? kvld::IndexInOwningList(shape) : -1;
        // A shape without a place (or gone) comes after the placed ones of its
        // order, so that the order stays a strict one.
        entries.push_back({shape ? shape->GetCompSortOrder() : 1000000,
                           index >= 0 ? index : std::numeric_limits<int>::max(), i});
    }
    // Entries with (Order, Index) of (20, 3), (10, 7), (10, 2) come out as (10, 2), (10, 7), (20,
    // 3). Entries equal in both keys keep their present order through the stable sort.
    const auto before = [](const TEntry& A, const TEntry& B) {
        return A.Order != B.Order ? A.Order < B.Order : A.Index < B.Index;
    };
    // A list in order already (every shape's calculation sorts it again) is
    // left as it is: a stable sort would give the same list, written anew.
    if (std::is_sorted(entries.begin(), entries.end(), before))
        return;
    std::stable_sort(entries.begin(), entries.end(), before);
    // The paths must be copied out before Clear, since each Position refers to the list as it
    // stood.
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const TEntry& entry : entries)
        paths.emplace_back(FPaths.PathAt(entry.Position));
    Clear();
    for (const std::string& path : paths)
        FPaths.Add(path);
}

int TCaIntersectShapeList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<ISSL>";
    for (int i = 0; i < FPaths.Count(); ++i) {
        text += "<Item";
        AppendAttr(text, "IDPATH", FPaths.PathAt(i));
        text += "/>";
    }
    text += "</ISSL>";
    WriteText(Stream, text);
    return 0;
}

void TCaIntersectShapeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*&)
{
    // Only the path is taken, without looking up a shape, so the shape need not be there yet while
    // reading. Child stays untouched, as an Item has no object of its own.
    if (kvld::SameText(Name, "Item"))
        FPaths.Add(Attributes.GetValueFromName("IDPATH"));
}

int TCaIntersectShapeList::EndElement(std::string_view Name, int& Action)
{
    // The end of an Item leaves Action alone; only the list's own end tag pops.
    if (kvld::SameText(Name, "ISSL"))
        Action = saxActionPop;
    return saxContinue;
}

namespace {

// Stands for the slope of a vertical segment. Being finite, it makes two vertical segments differ
// by 0, where infinity minus infinity would give NaN.
constexpr double kVerticalSlope = 1.7e308;

double SlopeOf(const GPointF& A, const GPointF& B)
{
    return B.X == A.X ? kVerticalSlope : (B.Y - A.Y) / (B.X - A.X);
}

} // namespace

TCaDigitizerShape* FindPillarAt(TCaIntersectShapeList* List, double X, double Y)
{
    auto* owner = List ? kvld::FastCast<TCaDigitizerShape>(List->GetOwner()) : nullptr;
    // Going backwards lets a dead entry be deleted without shifting those still to be visited. The
    // search may thus shorten the list; a null list skips the loop.
    for (int i = List ? List->GetCount() - 1 : -1; i >= 0; --i) {
        TCaDigitizerShape* shape = List->GetShape(i);
        if (!shape) {
            List->Delete(i);
            continue;
        }
        if (kvld::SameText(shape->GetCompCategory(), "柱") && kvld::SameText(shape->GetCompSubClass(), "砼柱")
            && shape->FloorPolygonsContain(X, Y) && owner && shape->SharesFloorWith(owner))
            return shape;
    }
    return nullptr;
}

bool WallCrossesLineAt(TCaIntersectShapeList* List, const GLineSeg& Line, double X, double Y)
{
    for (int i = 0; List && i < List->GetCount(); ++i) {
        TCaDigitizerShape* wall = List->GetShape(i);
        if (!wall || !wall->IsConcreteOrBrickWall() || !wall->FloorPolygonsContain(X, Y) || !wall->GetBluePrint())
            continue;
        const TCaPointList* fillUp = wall->GetFillUpPointList();
        if (!fillUp || fillUp->GetCount() < 2)
            continue;
        bool atPoint = false;
        // The tolerance holds on each axis, not as a distance: offsets of 0.9 and 0.8 pass
        // although the points are about 1.2 apart.
        for (int p = 0; p < fillUp->GetCount() && !atPoint; ++p)
            atPoint = std::abs(fillUp->GetPoint(p)->GetX() - X) <= 1 && std::abs(fillUp->GetPoint(p)->GetY() - Y) <= 1;
        const GPointF first{fillUp->GetFirst()->GetX(), fillUp->GetFirst()->GetY()};
        const GPointF last{fillUp->GetLast()->GetX(), fillUp->GetLast()->GetY()};
        // Only the first and last points give the wall's slope, so bends between them do not
        // count. Against a Line of slope 0.5, a wall of 0.52 differs by 0.02 and is passed over,
        // while one of 0.6 differs by 0.1 and crosses.
        if (atPoint && std::abs(SlopeOf(first, last) - SlopeOf(Line.P0, Line.P1)) > 0.05)
            return true;
    }
    return false;
}
