#include "BusiModel/Steel/unCaCompSteelSectionShapeList.h"

#include "BusiModel/Foundation/kvldListEntryCheck.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/unCaCompSteelSectionShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <memory>

KVLD_DEFINE_CLASS(TCaCompSteelSectionShapeList, TCaBaseItemNotify,
                  kvld::NewModelObject<TCaCompSteelSectionShapeList>, {})

TCaCompSteelSectionShapeList::TCaCompSteelSectionShapeList() { FExpanded = false; }

TCaCompSteelSectionShapeList::~TCaCompSteelSectionShapeList()
{
    // The shapes leave while the list is still whole.
    FShapes.Clear();
}

TCaCompSteelSectionShape* TCaCompSteelSectionShapeList::Accepted(TObject* Item) const
{
    auto* shape = dynamic_cast<TCaCompSteelSectionShape*>(Item);
    if (shape && shape->GetOwner() != this)
        throw kvld::Exception("该参数父项不是自身,链接有问题，无法新增!");
    return shape;
}

TCaBaseItem* TCaCompSteelSectionShapeList::Removable(TObject* Item) const
{
    // The message names the section shape list: both lists share the rule.
    auto* item = dynamic_cast<TCaBaseItemNotify*>(Item);
    if (!item)
        kvld::RaiseListItemClassError("TCaSectionShapeList", "TCaBaseItem");
    return item;
}

TCaCompSteelSectionShape* TCaCompSteelSectionShapeList::GetShape(int Index) const
{
    return dynamic_cast<TCaCompSteelSectionShape*>(GetItem(Index));
}

int TCaCompSteelSectionShapeList::Add(TObject* Item)
{
    TCaCompSteelSectionShape* shape = Accepted(Item);
    if (!shape)
        return -1;
    kvld::CheckNewEntry(*this, shape);
    const int index = GetCount();
    shape->BeforeInsert(this, index);
    FShapes.Add(shape);
    shape->AfterInsert(this, index);
    return index;
}

void TCaCompSteelSectionShapeList::Insert(int Index, TObject* Item)
{
    TCaCompSteelSectionShape* shape = Accepted(Item);
    if (!shape)
        return;
    kvld::CheckNewEntry(*this, shape);
    if (Index < 0 || Index > GetCount())
        Index = GetCount();
    shape->BeforeInsert(this, Index);
    FShapes.Insert(Index, shape);
    shape->AfterInsert(this, Index);
}

void TCaCompSteelSectionShapeList::Delete(int Index)
{
    auto* shape = dynamic_cast<TCaBaseItem*>(GetItem(Index));
    if (!shape)
        return;
    shape->BeforeRemove(this);
    FShapes.Delete(Index);
}

int TCaCompSteelSectionShapeList::Remove(TObject* Item)
{
    Removable(Item)->BeforeRemove(this);
    return FShapes.Remove(Item);
}

TObject* TCaCompSteelSectionShapeList::Extract(TObject* Item)
{
    Removable(Item)->BeforeRemove(this);
    return FShapes.Extract(Item);
}

void TCaCompSteelSectionShapeList::Move(int CurIndex, int NewIndex) { FShapes.Move(CurIndex, NewIndex); }

void TCaCompSteelSectionShapeList::Clear()
{
    for (int i = GetCount() - 1; i >= 0; --i)
        Delete(i);
}

int TCaCompSteelSectionShapeList::BuildShapes()
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* shape = dynamic_cast<ICaCalculate*>(GetItem(i)); shape && !shape->GetIsCalculated())
            shape->Calculate();
    return 0;
}

void TCaCompSteelSectionShapeList::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    for (int i = GetCount() - 1; i >= 0; --i)
        if (auto* shape = dynamic_cast<TCaBaseItem*>(GetItem(i)))
            shape->BeforeRemove(this);
}

void TCaCompSteelSectionShapeList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompSteelSectionShapeList*>(Source);
    if (!source)
        return;
    TCaBaseItemNotify::Assign(Source);
    FShapes.Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        auto* shape = kvld::NewObject<TCaCompSteelSectionShape>();
        shape->SetOwner(this);
        FShapes.Add(shape);
        shape->Assign(source->GetItem(i));
    }
}

bool TCaCompSteelSectionShapeList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompSteelSectionShapeList*>(Other);
    if (!other || !TCaBaseItemNotify::Equals(Other) || other->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaBaseItem*>(GetItem(i));
        if (!shape || !shape->Equals(other->GetItem(i)))
            return false;
    }
    return true;
}

bool TCaCompSteelSectionShapeList::GetVarValue(std::string_view, double&, std::string&) { return false; }

bool TCaCompSteelSectionShapeList::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaCompSteelSectionShapeList::GetNamespaceObject(std::string_view Name)
{
    auto* owner = dynamic_cast<ICaScript*>(FOwner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

int TCaCompSteelSectionShapeList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SSLIST";
    AppendAttr(head, "ID", GetID());
    WriteText(Stream, head + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    WriteText(Stream, "</SSLIST>");
    return 0;
}

void TCaCompSteelSectionShapeList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::uint32_t id = 0;
    kvld::TryStrToUInt32(kvld::RequiredIDAttr(Attributes), id);
    // The path of the ID the list had leaves the registry before the stored one
    // takes its place.
    if (FID != 0 && FID != id)
        UnregisterIDPath();
    FID = id;
    RegisterIDPath();
}

void TCaCompSteelSectionShapeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                               TObject*& Child)
{
    if (!kvld::SameText(Name, "SShape"))
        return;
    auto shape = kvld::MakeObject<TCaCompSteelSectionShape>();
    shape->SetOwner(this);
    TObject* none = nullptr;
    shape->StartElement({}, Attributes, none);
    Child = shape.get();
    Add(shape.release());
}

bool TCaCompSteelSectionShapeList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    if (!Message.CalcInfo || Message.CalcInfo->Direction == cdUpward) {
        if (auto* owner = dynamic_cast<ICaNotify*>(FOwner))
            owner->Notify(Message);
        return true;
    }
    // A shape may leave the list while it handles the change.
    std::vector<TObject*> shapes;
    for (TObject* shape : FShapes)
        shapes.push_back(shape);
    for (TObject* shape : shapes)
        if (IndexOf(shape) >= 0)
            if (auto* notify = dynamic_cast<ICaNotify*>(shape))
                notify->Notify(Message);
    return true;
}
