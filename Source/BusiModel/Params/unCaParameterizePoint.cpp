#include "BusiModel/Params/unCaParameterizePoint.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/kvldOwnerScript.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <exception>
#include <memory>

KVLD_DEFINE_CLASS(TCaParameterizePoint, TCaParameterizeShapeParamList, kvld::NewModelObject<TCaParameterizePoint>, {})
KVLD_DEFINE_CLASS(TCaParameterizePointList, TCaBaseItemNotify, kvld::NewModelObject<TCaParameterizePointList>, {})
KVLD_DEFINE_CLASS(TCaParameterizePointMemento, TCaParameterizeShapeParamListMemenTo,
                  kvld::NewOnHeap<TCaParameterizePointMemento>, {})
KVLD_DEFINE_CLASS(TCaParameterizePointListMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaParameterizePointListMemenTo>, {})

// ---- Point -------------------------------------------------------------------------------

void TCaParameterizePoint::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParameterizePoint*>(Source);
    if (!source)
        return;
    TCaParameterizeShapeParamList::Assign(Source);
    FIsArcPoint = source->FIsArcPoint;
}

bool TCaParameterizePoint::Equals(TObject* Other)
{
    const auto* other = dynamic_cast<const TCaParameterizePoint*>(Other);
    return other && TCaParameterizeShapeParamList::Equals(Other) && other->FIsArcPoint == FIsArcPoint;
}

int TCaParameterizePoint::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<PMP";
    AppendAttr(element, "CA", XmlBoolToStr(GetIsCalculated()));
    AppendAttr(element, "IAP", XmlBoolToStr(FIsArcPoint));
    element += '>';
    WriteText(Stream, element);
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "CP");
    WriteText(Stream, "</PMP>");
    return 0;
}

void TCaParameterizePoint::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaParameterizeShapeParamList::ReadAttributes(Attributes);
    FIsArcPoint = XmlStrToBool(Attributes.GetValueOr("IAP", {}));
}

int TCaParameterizePoint::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "PMP"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Point list --------------------------------------------------------------------------

TCaParameterizePointList::~TCaParameterizePointList() { FItems.DeleteAll(); }

TCaParameterizePoint* TCaParameterizePointList::Items(int Index) const
{
    return dynamic_cast<TCaParameterizePoint*>(FItems.At(Index));
}

TCaParameterizePoint* TCaParameterizePointList::Append(TCaParameterizePoint* Point)
{
    FItems.Append(Point);
    return Point;
}

int TCaParameterizePointList::Add(TObject* Item)
{
    auto* point = dynamic_cast<TCaParameterizePoint*>(Item);
    if (!point)
        return -1;
    Append(point);
    return GetCount() - 1;
}

void TCaParameterizePointList::Insert(int Index, TObject* Item)
{
    auto* point = dynamic_cast<TCaParameterizePoint*>(Item);
    if (!point)
        return;
    FItems.InsertAt(Index < 0 || Index > GetCount() ? GetCount() : Index, point);
}

void TCaParameterizePointList::Delete(int Index)
{
    if (TObject* item = FItems.At(Index)) {
        FItems.Take(item);
        delete item;
    }
}

int TCaParameterizePointList::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    Delete(index);
    return index;
}

TObject* TCaParameterizePointList::Extract(TObject* Item) { return FItems.Take(Item) ? Item : nullptr; }

void TCaParameterizePointList::Move(int CurIndex, int NewIndex) { FItems.Move(CurIndex, NewIndex); }

void TCaParameterizePointList::Clear() { FItems.DeleteAll(); }

bool TCaParameterizePointList::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::OwnerVarValue(FOwner, Name, Value, Unit);
}

bool TCaParameterizePointList::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaParameterizePointList::GetNamespaceObject(std::string_view Name)
{
    return kvld::OwnerNamespaceObject(FOwner, Name);
}

int TCaParameterizePointList::CalculateAll()
{
    if (FCalculated)
        return 0;
    try {
        for (int i = 0; i < GetCount(); ++i)
            if (TCaParameterizePoint* point = Items(i))
                point->CalculateAll();
    } catch (const std::exception&) {
        // The pass ends here; what was evaluated stays readable.
    }
    FCalculated = true;
    return 0;
}

bool TCaParameterizePointList::GetPointXY(int Index, double& X, double& Y) const
{
    const TCaParameterizePoint* point = Items(Index);
    if (!point)
        return false;
    X = point->GetRealParamFloatByCode("X");
    Y = point->GetRealParamFloatByCode("Y");
    return true;
}

bool TCaParameterizePointList::GetIsArcPoint(int Index) const
{
    const TCaParameterizePoint* point = Items(Index);
    return point && point->GetIsArcPoint();
}

void TCaParameterizePointList::GetBounds(double& MaxX, double& MinX, double& MaxY, double& MinY) const
{
    MaxX = -1.7e308;
    MinX = 1.7e308;
    MaxY = -1.7e308;
    MinY = 1.7e308;
    for (int i = 0; i < GetCount(); ++i) {
        TCaParameterizePoint* point = Items(i);
        if (!point)
            continue;
        double x = 0;
        double y = 0;
        std::string unit;
        point->GetVarValue("X", x, unit);
        point->GetVarValue("Y", y, unit);
        MaxX = std::max(MaxX, x);
        MinX = std::min(MinX, x);
        MaxY = std::max(MaxY, y);
        MinY = std::min(MinY, y);
    }
}

void TCaParameterizePointList::GetBoundsRect(float& Left, float& Top, float& Right, float& Bottom) const
{
    if (GetCount() == 0) {
        // The start values of the bounds do not fit single precision.
        Left = Top = Right = Bottom = 0;
        return;
    }
    double maxX = 0;
    double minX = 0;
    double maxY = 0;
    double minY = 0;
    GetBounds(maxX, minX, maxY, minY);
    Left = static_cast<float>(minX);
    Top = static_cast<float>(minY);
    Right = static_cast<float>(maxX);
    Bottom = static_cast<float>(maxY);
}

void TCaParameterizePointList::CopyChangedValuesFrom(TObject* Other)
{
    const auto* other = dynamic_cast<const TCaParameterizePointList*>(Other);
    if (!other)
        return;
    for (int i = 0; i < GetCount() && i < other->GetCount(); ++i)
        if (TCaParameterizePoint* mine = Items(i))
            if (TCaParameterizePoint* theirs = other->Items(i))
                mine->AssignChangedFrom(theirs);
}

void TCaParameterizePointList::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParameterizePointList*>(Source);
    if (!source)
        return;
    Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        TCaParameterizePoint* from = source->Items(i);
        if (!from)
            continue;
        auto point = kvld::MakeUnrecorded<TCaParameterizePoint>();
        point->SetOwner(this);
        point->Assign(from);
        Append(point.release());
    }
}

int TCaParameterizePointList::SaveToStream(kvld::TStream* Stream)
{
    const std::string tag = ElementNameOr("PTLIST");
    WriteText(Stream, "<" + tag + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "PMP");
    WriteText(Stream, "</" + tag + ">");
    return 0;
}

void TCaParameterizePointList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                           TObject*& Child)
{
    if (!kvld::SameText(Name, "PMP"))
        return;
    auto point = kvld::MakeUnrecorded<TCaParameterizePoint>();
    point->SetOwner(this);
    TCaParameterizePoint* added = Append(point.release());
    TObject* none = nullptr;
    added->StartElement({}, Attributes, none);
    Child = added;
}

int TCaParameterizePointList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "PTLIST") || kvld::SameText(Name, "PPegTlist"))
        Action = saxActionPop;
    return saxContinue;
}

void TCaParameterizePointList::ForwardToPoints(TObject* Sender, int Kind)
{
    // A point may leave the list while it hears of the change.
    const std::vector<TObject*> items(FItems.begin(), FItems.end());
    for (TObject* item : items)
        if (item != Sender && IndexOf(item) >= 0)
            ForwardChangeNotify(item, this, cdDownward, nullptr, Kind);
}

bool TCaParameterizePointList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    const int kind = static_cast<int>(Message.WParam);
    const TCalcInfo* info = Message.CalcInfo;
    TObject* sender = info ? info->Sender : nullptr;
    if (!info || info->Direction == cdUpward) {
        if (FOwner && FOwner != sender && dynamic_cast<ICaNotify*>(FOwner))
            ForwardChangeNotify(FOwner, this, cdUpward, info ? info->Source : nullptr, kind);
    }
    ForwardToPoints(sender, kind);
    return true;
}

// ---- Mementos ----------------------------------------------------------------------------

void TCaParameterizePointMemento::SaveState(TObject* Object)
{
    TCaParameterizeShapeParamListMemenTo::SaveState(Object);
    if (const auto* point = dynamic_cast<const TCaParameterizePoint*>(Object))
        FIsArcPoint = point->FIsArcPoint;
}

void TCaParameterizePointMemento::RestoreState(TObject* Object)
{
    TCaParameterizeShapeParamListMemenTo::RestoreState(Object);
    if (auto* point = dynamic_cast<TCaParameterizePoint*>(Object))
        point->FIsArcPoint = FIsArcPoint;
}

TCaParameterizePointMemento* TCaParameterizePointListMemenTo::AdoptChild(TObject* Item)
{
    return dynamic_cast<TCaParameterizePointMemento*>(Item);
}

void TCaParameterizePointListMemenTo::SaveState(TObject* Object)
{
    const auto* list = dynamic_cast<const TCaParameterizePointList*>(Object);
    if (!list)
        return;
    FCalculated = list->FCalculated;
    Clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        auto memento = std::make_unique<TCaParameterizePointMemento>();
        memento->SetOwner(this);
        memento->SaveState(list->Items(i));
        Add(memento.release());
    }
}

void TCaParameterizePointListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaParameterizePointList*>(Object);
    if (!list)
        return;
    list->FCalculated = FCalculated;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaParameterizePoint* point = list->Items(i))
            Children()[static_cast<std::size_t>(i)]->RestoreState(point);
}
