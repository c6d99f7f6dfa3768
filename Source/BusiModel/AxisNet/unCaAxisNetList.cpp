/*
 * Keeps the nets of a project in step with three things: the pointer to the base net, the base
 * point in FDipX and FDipY, and the pointer to the current net. Edits go through Add, Remove,
 * Delete and Clear, which correct these around the inherited list operation, so that a removed net
 * does not stay reachable through them. Clicks pass through SelectAt and HitsNet, which select a
 * net and make it current. Reading runs StartElement for the list and then for its nets;
 * EndElement lays the nets out and only then looks up the base net.
 */
#include "BusiModel/AxisNet/unCaAxisNetList.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaAxisNetList, TCaBaseItemNotify, kvld::NewModelObject<TCaAxisNetList>, {})

namespace {

// Start value for the nearest-net searches, close to the largest double. A distance has to be
// below it to count, so a net that reports infinity or NaN is not chosen.
constexpr double NoDistance = 1.7e308;

bool IsAssistant(const TCaBaseAxisNet* Net) { return Net && Net->Is<TCaAssistantAxisNet>(); }

} // namespace

TCaAxisNetList::TCaAxisNetList()
{
    // The points need an owner because axis points reach the list, with its scales and reference
    // point, by walking up their owners.
    FBasePointMarker.SetOwner(this);
    FLastInsertPoint.SetOwner(this);
}

TCaAxisNetList::~TCaAxisNetList()
{
    // The observers are not owned and go first, so no form can be told of a list that is being
    // emptied.
    RemoveAllObservers();
    ClearEntries();
}

// ---- Owning-list operations ----------------------------------------------------------

int TCaAxisNetList::Add(TObject* Net)
{
    // A refused net gives -1 and stays with the caller; the cast below relies on this check.
    if (!Accepts(Net))
        return -1;
    auto* net = static_cast<TCaBaseAxisNet*>(Net);
    // Has to be tested before the insertion, while the count is still 0. In a project state other
    // than 0, as while loading, the base point is left alone, so the first net does not overwrite
    // the DipX and DipY read for the list.
    if (GetCount() == 0 && GetProjectState() == 0) {
        FDipX = net->GetDX();
        FDipY = net->GetDY();
        FBaseAxisNet = net;
    }
    return TEntryList::Add(Net);
}

void TCaAxisNetList::ForgetNet(const TObject* Net)
{
    if (Net == FBaseAxisNet)
        FBaseAxisNet = nullptr;
    if (Net == FCurrentAxisNet)
        FCurrentAxisNet = nullptr;
}

void TCaAxisNetList::ResetWhenEmpty()
{
    if (GetCount() != 0)
        return;
    FBasePointMarker.SetXY(0, 0);
    FDipX = 0;
    FDipY = 0;
    FBaseAxisNet = nullptr;
}

void TCaAxisNetList::Delete(int Index)
{
    // The pointers are compared while the net is still in the list. Unlike Remove, this path names
    // no successor: a deleted base net leaves the base net null.
    ForgetNet(GetItem(Index));
    TEntryList::Delete(Index);
    ResetWhenEmpty();
}

int TCaAxisNetList::Remove(TObject* Net)
{
    // Noted before the removal, because afterwards Net must no longer be relied on.
    const bool wasBase = Net && Net == FBaseAxisNet;
    if (Net == FCurrentAxisNet)
        FCurrentAxisNet = nullptr;
    const int index = TEntryList::Remove(Net);
    if (index >= 0 && wasBase) {
        // The first remaining net takes over, and the base point jumps to its insertion point.
        // With no net left the point becomes 0, 0.
        FBaseAxisNet = EntryAt(0);
        ResetDipPointFromFirst();
    }
    ResetWhenEmpty();
    return index;
}

void TCaAxisNetList::Clear()
{
    TEntryList::Clear();
    FBaseAxisNet = nullptr;
    FCurrentAxisNet = nullptr;
}

void TCaAxisNetList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaAxisNetList*>(Source);
    if (!source || source == this)
        return;
    TCaBaseItemNotify::Assign(Source);
    FBaseAxisNet = nullptr;
    FLK = true;
    Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        TCaBaseAxisNet* from = source->EntryAt(i);
        // Created by class name, so a copy has the derived type of its source. A name that yields
        // no object is passed over, and the copied list then holds fewer nets.
        std::unique_ptr<TCaBaseAxisNet> copy = kvld::CreateAxisNetItem<TCaBaseAxisNet>(from->ClassName());
        if (!copy)
            continue;
        copy->SetOwner(this);
        copy->Assign(from);
        // The list takes ownership only on success; a refused copy is freed by the unique_ptr.
        if (Add(copy.get()) >= 0)
            copy.release();
    }
    // Written after the loop, because in an idle project Add has set both to the insertion point
    // of the first copy.
    FDipX = source->FDipX;
    FDipY = source->FDipY;
    RelayoutAll();
}

// ---- Base net and base point ---------------------------------------------------------

TCaAxisPoint& TCaAxisNetList::GetDipPoint()
{
    // FDipX and FDipY hold the point; the marker is brought up to date on every call, so a
    // position set through the returned reference does not last.
    FBasePointMarker.SetXY(FDipX, FDipY);
    return FBasePointMarker;
}

void TCaAxisNetList::SetDipPointValues(double X, double Y)
{
    // The board syncs its net link between the steps, handing the list its
    // own values: only a change is written.
    if (FDipX != X)
        FDipX = X;
    if (FDipY != Y)
        FDipY = Y;
}

void TCaAxisNetList::SetDipPoint(double X, double Y)
{
    // SetDipPointValues does no marking itself; this form marks the list modified even when both
    // values are the same.
    SetDipPointValues(X, Y);
    MarkModified();
}

void TCaAxisNetList::ResetDipPointFromFirst()
{
    TCaBaseAxisNet* first = EntryAt(0);
    SetDipPointValues(first ? first->GetDX() : 0, first ? first->GetDY() : 0);
}

void TCaAxisNetList::MoveDipPointBy(double DX, double DY)
{
    // The offset is in image units and the scale is model millimetres per image unit: at scale
    // 100, a DX of 2 moves the point by 200 mm.
    FDipX += DX * GetScaleX();
    FDipY += DY * GetScaleY();
    MarkModified();
}

void TCaAxisNetList::MoveBaseNetBy(TCaBaseAxisNet* Net, double DX, double DY)
{
    if (Net && Net == FBaseAxisNet)
        MoveDipPointBy(DX, DY);
}

TCaBaseAxisNet* TCaAxisNetList::SyncBaseNet(TCaBaseAxisNet* Item)
{
    // Only the base net can shift the base point; for another item nothing is written. The answer
    // is the base net either way.
    if (Item && Item == FBaseAxisNet)
        SetDipPointValues(Item->GetDX(), Item->GetDY());
    return FBaseAxisNet;
}

void TCaAxisNetList::SetBasePoint(double X, double Y)
{
    // An unchanged point returns here, so the list is not marked modified.
    if (FLastInsertPoint.GetX() == X && FLastInsertPoint.GetY() == Y)
        return;
    if (FLastInsertPoint.GetX() != X)
        FLastInsertPoint.SetX(X);
    if (FLastInsertPoint.GetY() != Y)
        FLastInsertPoint.SetY(Y);
    MarkModified();
}

// ---- Current net and flags -----------------------------------------------------------

void TCaAxisNetList::SetCurrentAxisNet(TCaBaseAxisNet* Net)
{
    // The changing event runs while GetCurrentAxisNet still answers the old net; the observers and
    // the changed event already find the new one.
    FireCurrentAxisNetEvent(false, FCurrentAxisNet);
    FCurrentAxisNet = Net;
    NotifyObservers(this);
    FireCurrentAxisNetEvent(true, Net);
}

void TCaAxisNetList::SetLocked(bool Value)
{
    // Opening the definition window unlocks an unlocked list again: no write.
    if (FLK == Value)
        return;
    FLK = Value;
    MarkModified();
}

// ---- Queries and edits over the nets -------------------------------------------------

std::vector<TCaBaseAxisNet*> TCaAxisNetList::GetAxisNets()
{
    std::vector<TCaBaseAxisNet*> nets;
    for (int i = 0; i < GetCount(); ++i)
        nets.push_back(EntryAt(i));
    return nets;
}

TCaBaseAxisNet* TCaAxisNetList::GetFirstSelected() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->GetSelected())
            return EntryAt(i);
    return nullptr;
}

int TCaAxisNetList::SelectedCount() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += EntryAt(i)->GetSelected() ? 1 : 0;
    return count;
}

void TCaAxisNetList::DeleteSelected()
{
    // Backwards, so a removal does not shift entries still to be visited. If the base net is among
    // them, Remove may hand its role to another selected net, which passes it on when its own turn
    // comes.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (EntryAt(i)->GetSelected())
            Remove(EntryAt(i));
}

void TCaAxisNetList::UnselectAll()
{
    SetSelected(false);
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->ClearSelection();
}

void TCaAxisNetList::MoveSelectedBy(double DX, double DY)
{
    if (FLK)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseAxisNet* net = EntryAt(i);
        if (!net->GetSelected())
            continue;
        // The base point has to travel with the base net; for other nets this call does nothing.
        MoveBaseNetBy(net, DX, DY);
        net->MoveBy(DX, DY);
    }
}

TCaBaseAxisNet* TCaAxisNetList::FindNetByIntersection(double X, double Y) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->FindIntersectionRounded(X, Y))
            return EntryAt(i);
    return nullptr;
}

TCaBaseAxisNet* TCaAxisNetList::FindNearestNet(const TArrayGPointF& Outline) const
{
    TCaBaseAxisNet* nearest = nullptr;
    double best = NoDistance;
    for (int i = 0; i < GetCount(); ++i) {
        const double distance = EntryAt(i)->GetOutlineDistance(Outline);
        // Strictly smaller: of two nets at the same distance the earlier one wins.
        if (distance < best) {
            best = distance;
            nearest = EntryAt(i);
        }
    }
    return nearest;
}

TCaBaseAxisNet* TCaAxisNetList::FindNetContaining(const TArrayGPointF& Outline) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->ContainsPolygon(Outline))
            return EntryAt(i);
    return nullptr;
}

TCaBaseAxisNet* TCaAxisNetList::FindNetTouching(const TArrayGPointF& Outline) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->TouchesPolygon(Outline))
            return EntryAt(i);
    return nullptr;
}

bool TCaAxisNetList::FindAxisOfSegment(const GLineSeg& Segment, std::string& IDPath) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->FindAxisOfSegment(Segment, IDPath))
            return true;
    return false;
}

// The nets measure their distance to a point; the segment is measured from its
// start.
TCaBaseAxisNet* TCaAxisNetList::NearestProperNet(const GLineSeg& Segment) const
{
    TCaBaseAxisNet* nearest = nullptr;
    double best = NoDistance;
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseAxisNet* net = EntryAt(i);
        if (IsAssistant(net))
            continue;
        const double distance = net->GetNearestAxisDistanceToPoint(Segment.P0);
        if (distance < best) {
            best = distance;
            nearest = net;
        }
    }
    return nearest;
}

TCaBaseAxis* TCaAxisNetList::FindLeftRightAxisOfNearestNet(const GLineSeg& Segment) const
{
    // Just the one nearest net is asked; when it has no such axis, the next nearest is not tried.
    TCaBaseAxisNet* net = NearestProperNet(Segment);
    return net ? net->FindFirstLeftRightAxis() : nullptr;
}

TCaBaseAxis* TCaAxisNetList::FindDownUpAxisOfNearestNet(const GLineSeg& Segment) const
{
    TCaBaseAxisNet* net = NearestProperNet(Segment);
    return net ? net->FindFirstDownUpAxis() : nullptr;
}

bool TCaAxisNetList::HitsNet(TCaBaseAxisNet* Net, double X, double Y, double Scale)
{
    // The insertion point comes first: when it is hit, SelectAxisAt is not run.
    if (!Net->HitInsertPoint(X, Y, Scale) && !Net->SelectAxisAt(X, Y, Scale))
        return false;
    SetCurrentAxisNet(Net);
    Net->SetSelected(true);
    return true;
}

TCaBaseAxisNet* TCaAxisNetList::SelectAt(double X, double Y, double Scale)
{
    // A hit here returns before UnselectAll, so clicking one of several selected nets keeps the
    // others selected, ready for MoveSelectedBy.
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->GetSelected() && HitsNet(EntryAt(i), X, Y, Scale))
            return EntryAt(i);
    // From here on a click that hits nothing leaves the nets unselected, while the current net
    // remains as it was.
    UnselectAll();
    for (int i = 0; i < GetCount(); ++i)
        if (HitsNet(EntryAt(i), X, Y, Scale))
            return EntryAt(i);
    return nullptr;
}

TCaBaseAxis* TCaAxisNetList::SelectAxisAt(double X, double Y, double Scale)
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseAxisNet* net = EntryAt(i);
        if (net->GetInsertPointItem().HitTest(X, Y, static_cast<float>(Scale)))
            continue;
        if (TCaBaseAxis* axis = net->SelectAxisAt(X, Y, Scale))
            return axis;
    }
    return nullptr;
}

bool TCaAxisNetList::HitDipPoint(double X, double Y, double Scale)
{
    FBasePointMarker.SetSelected(false);
    // Tested where GetDipPoint or the reset last put the marker, as FDipX and FDipY are not read
    // here; call GetDipPoint first to bring the marker to the base point.
    if (!FBasePointMarker.HitTest(X, Y, static_cast<float>(Scale)))
        return false;
    FBasePointMarker.SetSelected(true);
    return true;
}

int TCaAxisNetList::FindNetIndexByName(std::string_view Name) const { return FindOtherNetByName(nullptr, Name); }

int TCaAxisNetList::FindOtherNetByName(const TCaBaseAxisNet* Net, std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i) != Net && EntryAt(i)->GetName() == Name)
            return i;
    return -1;
}

int TCaAxisNetList::FindNetIndex(TCaBaseAxisNet* Net, std::string_view Name, double Angle) const
{
    // The index is given only if the net still bears this name and exactly this angle; angles are
    // compared without tolerance.
    if (!Net || Net->GetName() != Name || Net->GetRotateAngle() != Angle)
        return -1;
    return IndexOf(Net);
}

std::string TCaAxisNetList::UniqueName(std::string_view Name) const
{
    std::string name(Name);
    // With "A" and "A[1]" taken, "A" becomes "A[1][1]".
    while (FindNetIndexByName(name) >= 0)
        name += "[1]";
    return name;
}

std::string TCaAxisNetList::NewAxisNetName() const
{
    std::string name = "轴网1";
    const int count = GetCount();
    // Looks back two nets at most: an assistant net at the end is passed over for the one before
    // it, and an assistant net alone leaves the default name.
    if (count > 0) {
        TCaBaseAxisNet* last = EntryAt(count - 1);
        if (!IsAssistant(last))
            name = last->GetName();
        else if (count > 1)
            name = EntryAt(count - 2)->GetName();
    }
    // A name taken from a net is in use, so it steps at least once: after "轴网3", with "轴网4" also
    // taken, the result is "轴网5".
    while (FindNetIndexByName(name) >= 0)
        name = IncrementTrailingNumber(name);
    return name;
}

void TCaAxisNetList::RelayoutAll()
{
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->Relayout();
}

// ---- Element -------------------------------------------------------------------------

int TCaAxisNetList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<AxisNetList";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "BPIDPath", FBPIDPath);
    AppendAttr(text, "DipX", XmlFloatToStr(FDipX));
    AppendAttr(text, "DipY", XmlFloatToStr(FDipY));
    AppendAttr(text, "LK", XmlBoolToStr(FLK));
    AppendAttr(text, "Visible", XmlBoolToStr(FVisible));
    WriteText(Stream, text + ">");
    // Which net is the base net is not written; EndElement finds it again from DipX and DipY.
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "AxisNet");
    WriteText(Stream, "</AxisNetList>");
    return 0;
}

// In this order; the first value that does not convert ends the reading.
void TCaAxisNetList::ReadOwnAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    if (Attributes.TryGetValue("BPIDPath", text))
        FBPIDPath = text;
    for (auto [code, field] : {std::pair{"LK", &FLK}, std::pair{"Visible", &FVisible}}) {
        if (!Attributes.TryGetValue(code, text))
            continue;
        // With "1" for LK, for example, Visible, DipX and DipY keep the values they had.
        if (!kvld::SameText(text, "T") && !kvld::SameText(text, "F"))
            return;
        *field = XmlStrToBool(text);
    }
    for (auto [code, field] : {std::pair{"DipX", &FDipX}, std::pair{"DipY", &FDipY}}) {
        if (!Attributes.TryGetValue(code, text))
            continue;
        if (!kvld::TryStrToFloat(text, *field))
            return;
    }
}

int TCaAxisNetList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name comes from an owner that has already created the object and passes on the
    // attributes of its element, as is done for the nets below.
    if (Name.empty() || kvld::SameText(Name, "AxisNetList")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        RegisterIDPath();
        ReadOwnAttributes(Attributes);
    } else if (kvld::SameText(Name, "AxisNet")) {
        std::string className;
        if (!Attributes.TryGetValue("ClassName", className))
            return saxContinue;
        std::unique_ptr<TCaBaseAxisNet> net = kvld::CreateAxisNetItem<TCaBaseAxisNet>(className);
        if (!net)
            return saxContinue;
        net->SetOwner(this);
        TCaBaseAxisNet* added = net.get();
        if (Add(added) < 0)
            return saxContinue;
        net.release();
        TObject* none = nullptr;
        added->StartElement({}, Attributes, none);
        Child = added;
    }
    return saxContinue;
}

int TCaAxisNetList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "AxisNetList")) {
        Action = saxActionPop;
        // Layout comes first, so the search for an intersection works on laid-out nets. If no net
        // has one at the base point, the base net becomes null.
        RelayoutAll();
        FBaseAxisNet = FindNetByIntersection(FDipX, FDipY);
    }
    return saxContinue;
}

bool TCaAxisNetList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaAxisNetList*>(Other);
    // Two list objects with one ID are equal whatever nets they hold; null or another type gives
    // false.
    return other && other->GetID() == GetID();
}
