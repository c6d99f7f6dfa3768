/*
 * Copies steel items from other steel lists into a list that takes in just TCaSysSteel, making a
 * new item for each copy and stamping its owner kind. The Load methods first remove the own items
 * of one owner kind and then append, so items of other kinds stay, while Assign empties the list
 * first. AppendNew creates and joins the items on all these paths and for AddSteel. Reading from
 * XML builds its items itself, because it sets their tag and attributes before they join.
 */
#include "BusiModel/Steel/unCaSysSteelList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaSysSteel, TCaBaseSteel, kvld::NewModelObject<TCaSysSteel>, {})
KVLD_DEFINE_CLASS(TCaSysSteelList, TCaBaseSteelList, kvld::NewModelObject<TCaSysSteelList>, {})

void TCaSysSteel::CopyFromParamShapeSteel(TObject* Source)
{
    if (!dynamic_cast<TCaParamShapeSteel*>(Source))
        return;
    Assign(Source);
    // Set after Assign, so that whatever owner kind the copy brought along is overwritten.
    SetSteelOwner(soParamShape);
}

void TCaSysSteel::CopyFromOtherSteel(TObject* Source)
{
    auto* source = dynamic_cast<TCaBaseSteel*>(Source);
    if (!source || source->GetSteelOwner() != soOther)
        return;
    Assign(Source);
    SetSteelOwner(soOther);
}

// ---- TCaSysSteelList --------------------------------------------------------------------

int TCaSysSteelList::Add(TObject* Item)
{
    // A null item or one of another class is refused with -1.
    return dynamic_cast<TCaSysSteel*>(Item) ? TCaBaseSteelList::Add(Item) : -1;
}

void TCaSysSteelList::Insert(int Index, TObject* Item)
{
    if (dynamic_cast<TCaSysSteel*>(Item))
        TCaBaseSteelList::Insert(Index, Item);
}

TCaSysSteel* TCaSysSteelList::AppendNew()
{
    auto item = kvld::MakeObject<TCaSysSteel>();
    item->SetOwner(this);
    Add(item.get());
    return item.release();
}

int TCaSysSteelList::AddSteel(std::string_view Code, std::string_view OrgCode, TSteelOwner Owner)
{
    return AddSteelByCode(*this, Code, OrgCode, Owner, [this] { return AppendNew(); });
}

void TCaSysSteelList::LoadParamShapeSteels(TObject* List)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(List);
    // Loading a list from itself would remove the very items it is about to copy.
    if (!list || list == this)
        return;
    TCaBaseItem::Assign(list);
    // An own list of one soParamShape and one soOther item, loaded from a list of three, ends with
    // four: the soOther item first, then three soParamShape copies.
    RemoveSteelsOf(soParamShape);
    AddParamShapeSteels(list);
}

void TCaSysSteelList::AddParamShapeSteels(TObject* List)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(List);
    if (!list || list == this)
        return;
    TCaBaseItem::Assign(list);
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaSysSteel* item = AppendNew();
        item->Assign(list->EntryAt(i));
        item->SetSteelOwner(soParamShape);
    }
}

void TCaSysSteelList::LoadOtherSteels(TObject* List)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(List);
    if (!list || list == this)
        return;
    TCaBaseItem::Assign(list);
    RemoveSteelsOf(soOther);
    // The owner is tested before AppendNew, because CopyFromOtherSteel returns without copying for
    // another owner and a blank item would already have joined.
    for (int i = 0; i < list->GetCount(); ++i)
        if (TCaBaseSteel* steel = list->EntryAt(i); steel->GetSteelOwner() == soOther)
            AppendNew()->CopyFromOtherSteel(steel);
}

void TCaSysSteelList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaBaseSteelList*>(Source);
    if (!source || source == this)
        return;
    TCaBaseItem::Assign(source);
    Clear();
    for (int i = 0; i < source->GetCount(); ++i)
        AppendNew()->Assign(source->EntryAt(i));
}

int TCaSysSteelList::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "ID", GetID());
    AppendAttr(attributes, "CA", XmlBoolToStr(FCalculated));
    return kvld::SaveEntryElement(*this, Stream, {}, attributes);
}

int TCaSysSteelList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name stands for the element itself; the items below are handed their own attributes
    // in the same way.
    if (Name.empty() || kvld::SameText(Name, GetElementName())) {
        FCalculated = XmlStrToBool(Attributes.GetValueOr("CA", "F"));
        return saxContinue;
    }
    if (kvld::SameText(Name, "SysSteel") || kvld::SameText(Name, "BaseSteel")) {
        auto item = kvld::MakeObject<TCaSysSteel>();
        item->SetOwner(this);
        item->SetXmlTag(Name);
        TObject* none = nullptr;
        item->StartElement({}, Attributes, none);
        Add(item.get());
        Child = item.release();
    }
    return saxContinue;
}
