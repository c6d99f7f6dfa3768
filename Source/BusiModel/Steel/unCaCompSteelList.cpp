#include "BusiModel/Steel/unCaCompSteelList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>
#include <memory>

KVLD_DEFINE_CLASS(TCaBaseSteelList, TCaBaseItemNotify, nullptr, {})
KVLD_DEFINE_CLASS(TCaCompSteelList, TCaBaseSteelList, kvld::NewModelObject<TCaCompSteelList>, {})

std::string SteelPicNumOfCode(std::string_view Code)
{
    static constexpr std::array<std::string_view, 6> kBeamBars = {"上部钢筋",   "下部钢筋",   "上部通长筋",
                                                                  "下部通长筋", "侧面纵筋", "拉筋"};
    if (Code == "纵筋")
        return "0001";
    return std::find(kBeamBars.begin(), kBeamBars.end(), Code) != kBeamBars.end() ? "2002" : "8002";
}

// ---- TCaBaseSteelList -------------------------------------------------------------------

int TCaBaseSteelList::IndexOfCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (kvld::SameText(EntryAt(i)->GetCode(), Code))
            return i;
    return -1;
}

void TCaBaseSteelList::RemoveSteelsOf(TSteelOwner Owner)
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (EntryAt(i)->GetSteelOwner() == Owner)
            Delete(i);
}

int TCaBaseSteelList::Calculate()
{
    int first = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const int result = EntryAt(i)->Calculate(); result != 0 && first == 0)
            first = result;
    FCalculated = true;
    return first;
}

int TCaBaseSteelList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SList"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaCompSteelList -------------------------------------------------------------------

TCaCompSteel* TCaCompSteelList::AppendNew()
{
    auto item = kvld::MakeObject<TCaCompSteel>();
    item->SetOwner(this);
    Add(item.get());
    return item.release();
}

int TCaCompSteelList::AddSteel(std::string_view Code, std::string_view OrgCode, TSteelOwner Owner)
{
    return AddSteelByCode(*this, Code, OrgCode, Owner, [this] { return AppendNew(); });
}

void TCaCompSteelList::AppendParamShapeCopies(TCaBaseSteelList& List)
{
    for (int i = 0; i < List.GetCount(); ++i)
        AppendNew()->CopyFromParamShapeSteel(List.EntryAt(i));
}

void TCaCompSteelList::LoadParamShapeSteels(TObject* List)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(List);
    if (!list)
        return;
    TCaBaseItem::Assign(list);
    RemoveSteelsOf(soParamShape);
    AppendParamShapeCopies(*list);
}

void TCaCompSteelList::AddParamShapeSteels(TObject* List)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(List);
    if (!list)
        return;
    TCaBaseItem::Assign(list);
    AppendParamShapeCopies(*list);
}

void TCaCompSteelList::LoadOtherSteels(TObject* List)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(List);
    if (!list || list == this)
        return;
    TCaBaseItem::Assign(list);
    RemoveSteelsOf(soOther);
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* item = dynamic_cast<TCaCompSteel*>(list->EntryAt(i)); item && item->GetSteelOwner() == soOther)
            AppendNew()->CopyFromSteel(item);
}

void TCaCompSteelList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompSteelList*>(Source);
    if (!source || source == this)
        return;
    TCaBaseItem::Assign(source);
    Clear();
    for (int i = 0; i < source->GetCount(); ++i)
        AppendNew()->Assign(source->EntryAt(i));
}

int TCaCompSteelList::SaveToStream(kvld::TStream* Stream)
{
    std::string flag;
    AppendAttr(flag, "CA", XmlBoolToStr(FCalculated));
    return kvld::SaveEntryElement(*this, Stream, "CompSteel", flag);
}

int TCaCompSteelList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || kvld::SameText(Name, GetElementName())) {
        FCalculated = XmlStrToBool(Attributes.GetValueOr("CA", "F"));
        return saxContinue;
    }
    if (kvld::SameText(Name, "CompSteel") || kvld::SameText(Name, "BaseSteel")) {
        auto item = kvld::MakeObject<TCaCompSteel>();
        item->SetOwner(this);
        item->SetXmlTag(Name);
        TObject* none = nullptr;
        item->StartElement({}, Attributes, none);
        Add(item.get());
        Child = item.release();
    }
    return saxContinue;
}

int TCaCompSteelList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "CompSteelList") || kvld::SameText(Name, GetElementName()))
        Action = saxActionPop;
    return TCaBaseSteelList::EndElement(Name, Action);
}
