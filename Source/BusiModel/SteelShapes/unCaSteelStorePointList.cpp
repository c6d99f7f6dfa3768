/*
 * Keeps the vertices of a bar figure in order, as objects the list owns, and moves, rotates,
 * picks, copies, saves and reads them as a group. New points come from two virtual makers:
 * NewPoint for copying and reading, CreatePoint for points asked for by class. The derived list
 * overrides both, so the same base code fills it with arc-capable points. The last picked point is
 * a plain reference into the list, so the removing methods drop it before the entry goes. Copying
 * empties the target first, which is why both Assign methods refuse the list itself.
 */
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointFactory.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <memory>

KVLD_DEFINE_CLASS(TCaSteelStorePointList, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelStorePointList>, {})
KVLD_DEFINE_CLASS(TCaSteelStoreDigitPointList, TCaSteelStorePointList,
                  kvld::NewModelObject<TCaSteelStoreDigitPointList>, {})

namespace {

// Just under the largest double, about 1.797e308, so the first point of ordinary size replaces a
// bound that starts here.
constexpr double kWide = 1.7e308;

} // namespace

TCaSteelStorePoint* TCaSteelStorePointList::NewPoint()
{
    auto point = kvld::MakeObject<TCaSteelStorePoint>();
    point->SetOwner(this);
    return point.release();
}

TCaSteelStorePoint* TCaSteelStorePointList::CreatePoint(const kvld::TClassInfo*) { return NewPoint(); }

void TCaSteelStorePointList::RotateAndOffsetAll(double CX, double CY, double Angle, double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->RotateAndOffset(CX, CY, Angle, DX, DY);
}

void TCaSteelStorePointList::RotateAboutCenter(double Angle)
{
    double cx = 0;
    double cy = 0;
    // The centre is fixed before any point moves. It is the middle of the extent, not the mean of
    // the points: (0, 0), (4, 0) and (4, 2) turn about (2, 1).
    GetCenter(cx, cy);
    RotateAndOffsetAll(cx, cy, Angle, 0, 0);
}

TCaSteelStorePoint* TCaSteelStorePointList::FindPointAt(double AX, double AY, float AScale) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->HitTest(AX, AY, AScale))
            return EntryAt(i);
    return nullptr;
}

// Clears the last pick if it is the point about to leave. Without this FLastPickPoint would go on
// referring to a vertex the list no longer holds.
void TCaSteelStorePointList::Forget(const TObject* Point)
{
    if (Point && Point == FLastPickPoint)
        FLastPickPoint = nullptr;
}

void TCaSteelStorePointList::Delete(int Index)
{
    // Must come before the deletion, while Index still names the departing point.
    Forget(EntryAt(Index));
    TEntryList::Delete(Index);
}

int TCaSteelStorePointList::Remove(TObject* Item)
{
    Delete(IndexOf(Item));
    return 0;
}

TObject* TCaSteelStorePointList::Extract(TObject* Item)
{
    Forget(Item);
    return TEntryList::Extract(Item);
}

void TCaSteelStorePointList::Move(int CurIndex, int NewIndex)
{
    if (CurIndex != NewIndex)
        TEntryList::Move(CurIndex, NewIndex);
}

void TCaSteelStorePointList::Clear()
{
    FLastPickPoint = nullptr;
    TEntryList::Clear();
}

bool TCaSteelStorePointList::MoveAllBy(double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->MoveBy(DX, DY);
    return true;
}

bool TCaSteelStorePointList::OffsetAll(double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->Offset(DX, DY);
    return true;
}

TCaSteelStorePoint* TCaSteelStorePointList::SelectPointAt(double AX, double AY, float AScale)
{
    FLastPickPoint = FindPointAt(AX, AY, AScale);
    // Picking the same point twice deselects it again, yet it stays the last pick. A miss clears
    // the last pick but leaves the selection of the points alone.
    if (FLastPickPoint)
        FLastPickPoint->SetSelected(!FLastPickPoint->GetSelected());
    return FLastPickPoint;
}

int TCaSteelStorePointList::AddPoint(const kvld::TClassInfo* Class, double X, double Y)
{
    // The smart pointer keeps the point until Add accepts it. If Add answers a negative index, the
    // point is destroyed on return.
    std::unique_ptr<TCaSteelStorePoint> point(CreatePoint(Class));
    if (!point)
        return -1;
    point->SetX(X);
    point->SetY(Y);
    const int index = Add(point.get());
    if (index >= 0)
        point.release();
    return index;
}

bool TCaSteelStorePointList::MovePoint(int Index, double DX, double DY)
{
    TCaSteelStorePoint* point = EntryAt(Index);
    if (!point)
        return false;
    point->MoveBy(DX, DY);
    return true;
}

void TCaSteelStorePointList::GetCenter(double& CX, double& CY) const
{
    CX = 0;
    CY = 0;
    if (GetCount() == 0)
        return;
    double maxX = 0, minX = 0, minY = 0, maxY = 0;
    GetExtent(maxX, minX, minY, maxY, true);
    CX = (maxX + minX) / 2;
    CY = (maxY + minY) / 2;
}

void TCaSteelStorePointList::GetExtent(double& MaxX, double& MinX, double& MinY, double& MaxY, bool Initialise) const
{
    // The starting bounds are inverted, maximum below minimum, so the first point sets all four
    // and an empty list leaves them inverted. With Initialise false the caller's bounds are kept,
    // so one box can grow over several lists.
    if (Initialise) {
        MaxX = -kWide;
        MinX = kWide;
        MinY = kWide;
        MaxY = -kWide;
    }
    for (int i = 0; i < GetCount(); ++i) {
        const TCaSteelStorePoint& point = *EntryAt(i);
        MaxX = std::max(MaxX, point.GetX());
        MinX = std::min(MinX, point.GetX());
        MaxY = std::max(MaxY, point.GetY());
        MinY = std::min(MinY, point.GetY());
    }
}

void TCaSteelStorePointList::CopyPointsOf(const TCaSteelStorePointList& Source)
{
    Clear();
    for (int i = 0; i < Source.GetCount(); ++i) {
        // NewPoint is virtual, so the target list decides the class: an arc list copying plain
        // points gets arc-capable ones whose arc settings stay at their defaults.
        std::unique_ptr<TCaSteelStorePoint> point(NewPoint());
        Add(point.get());
        point.release()->Assign(Source.EntryAt(i));
    }
}

void TCaSteelStorePointList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelStorePointList*>(Source);
    if (!source || source == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    CopyPointsOf(*source);
}

int TCaSteelStorePointList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<SteelPointList" + ListAttributes() + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "SteelPoint");
    WriteText(Stream, "</SteelPointList>");
    return 0;
}

void TCaSteelStorePointList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                         TObject*& Child)
{
    if (!kvld::SameText(Name, "SteelPoint"))
        return;
    TCaSteelStorePoint* point = NewPoint();
    Add(point);
    TObject* none = nullptr;
    point->StartElement({}, Attributes, none);
    Child = point;
}

int TCaSteelStorePointList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SteelPointList") || kvld::SameText(Name, "SteelPoint"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaSteelStoreDigitPointList ----------------------------------------------------------

TCaSteelStorePoint* TCaSteelStoreDigitPointList::NewPoint()
{
    auto point = kvld::MakeObject<TCaSteelStoreDigitPoint>();
    point->SetOwner(this);
    return point.release();
}

TCaSteelStorePoint* TCaSteelStoreDigitPointList::CreatePoint(const kvld::TClassInfo* Class)
{
    // AddPoint turns this null into -1. The base list ignores Class, while here it is required
    // because its name selects what the factory makes.
    if (!Class)
        return nullptr;
    std::unique_ptr<TCaSteelStorePoint> point = GetSteelStorePointFactory().CreateByName(Class->FName);
    if (point)
        point->SetOwner(this);
    return point.release();
}

void TCaSteelStoreDigitPointList::Assign(TObject* Source)
{
    // Any point list will do as the source, plain or arc-capable. The base Assign is bypassed, so
    // this list keeps its own ID.
    auto* source = dynamic_cast<TCaSteelStorePointList*>(Source);
    if (source && source != this)
        CopyPointsOf(*source);
}

void TCaSteelStoreDigitPointList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    try {
        // Text that is no number makes the conversion throw. Swallowing that leaves the ID as it
        // was and lets reading go on.
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    } catch (const kvld::Exception&) {
    }
}

std::string TCaSteelStoreDigitPointList::ListAttributes()
{
    std::string text;
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    return text;
}
