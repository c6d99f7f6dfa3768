#include "BusiModel/ComponentSets/unCaTemplateComponentList.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaTemplateComponentList, TCaBaseItemList, kvld::NewModelObject<TCaTemplateComponentList>, {})

namespace {

void CheckTemplate(TObject* Item)
{
    kvld::CheckListItemClass<TCaTemplateComponentList, TCaTemplateComponent>(Item);
}

} // namespace

int TCaTemplateComponentList::Add(TObject* Item)
{
    auto* item = dynamic_cast<TCaTemplateComponent*>(Item);
    if (!item)
        return -1;
    item->BeforeInsert(this, GetCount());
    const int index = FItems.Add(item);
    item->AfterInsert(this, index);
    return index;
}

void TCaTemplateComponentList::Insert(int Index, TObject* Item)
{
    auto* item = dynamic_cast<TCaTemplateComponent*>(Item);
    if (!item)
        return;
    if (Index < 0 || Index > GetCount())
        Index = GetCount();
    item->BeforeInsert(this, Index);
    FItems.Insert(Index, item);
    item->AfterInsert(this, Index);
}

void TCaTemplateComponentList::Delete(int Index)
{
    TObject* item = GetItem(Index);
    CheckTemplate(item);
    static_cast<TCaTemplateComponent*>(item)->BeforeRemove(this);
    FItems.Delete(Index);
}

int TCaTemplateComponentList::Remove(TObject* Item)
{
    CheckTemplate(Item);
    const int index = IndexOf(Item);
    if (index >= 0) {
        static_cast<TCaTemplateComponent*>(Item)->BeforeRemove(this);
        FItems.Delete(index);
    }
    return index;
}

TObject* TCaTemplateComponentList::Extract(TObject* Item)
{
    CheckTemplate(Item);
    if (IndexOf(Item) < 0)
        return nullptr;
    static_cast<TCaTemplateComponent*>(Item)->BeforeRemove(this);
    return FItems.Extract(Item);
}

void TCaTemplateComponentList::Clear()
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (auto* item = GetTemplate(i))
            item->BeforeRemove(this);
        FItems.Delete(i);
    }
}

TCaTemplateComponent* TCaTemplateComponentList::GetTemplate(int Index) const
{
    return dynamic_cast<TCaTemplateComponent*>(GetItem(Index));
}

void TCaTemplateComponentList::SetOwner(TObject* Owner)
{
    TCaBaseItemList::SetOwner(Owner);
    for (TObject* item : FItems)
        static_cast<TCaTemplateComponent*>(item)->SetOwner(this);
}

TObject* TCaTemplateComponentList::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    auto* owner = dynamic_cast<ICaCopyPaste*>(GetOwner());
    return owner ? owner->CreateCopyFor(TargetProject, Context, Item) : nullptr;
}

int TCaTemplateComponentList::Calculate()
{
    if (FCalculated || FCalculating)
        return 0;
    FCalculating = true;
    struct TDone {
        TCaTemplateComponentList& FList;
        ~TDone()
        {
            FList.FCalculated = true;
            FList.FCalculating = false;
        }
    } done{*this};
    for (TObject* item : FItems)
        static_cast<TCaTemplateComponent*>(item)->SetIsCalculated(true);
    return 0;
}

bool TCaTemplateComponentList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemList::DispatchMessage(Message);
    FCalculated = false;
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return true;
    const int kind = static_cast<int>(Message.WParam);
    if (info->Direction == cdUpward) {
        auto* calculable = dynamic_cast<ICaCalculate*>(GetOwner());
        if (calculable && dynamic_cast<ICaNotify*>(GetOwner()) && calculable->GetIsCalculated())
            ForwardChangeNotify(GetOwner(), this, cdUpward, info->Source, kind);
    } else {
        for (TObject* item : FItems)
            ForwardChangeNotify(item, this, cdDownward, nullptr, kind);
    }
    return true;
}

int TCaTemplateComponentList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<TempCompList";
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "CA", XmlBoolToStr(FCalculated));
    head += '>';
    WriteText(Stream, head);
    for (TObject* item : FItems)
        WriteChild(Stream, item, "Comp");
    WriteText(Stream, "</TempCompList>");
    return 0;
}

void TCaTemplateComponentList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
    FCalculated = XmlStrToBool(Attributes.GetValueOr("CA", "T"));
}

void TCaTemplateComponentList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                           TObject*& Child)
{
    if (!kvld::SameText(Name, "Comp"))
        return;
    auto* item = kvld::NewObject<TCaTemplateComponent>();
    item->SetXmlTag("Comp");
    item->SetOwner(this);
    Add(item);
    TObject* none = nullptr;
    item->StartElement({}, Attributes, none);
    Child = item;
}
