#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/unCaCompHoopSteelParam.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaCompHoopSteelParamList, TCaBaseItemNotify, kvld::NewUnrecorded<TCaCompHoopSteelParamList>, {})

TCaCompHoopSteelParamList::~TCaCompHoopSteelParamList() { FItems.ClearQuiet(); }

bool TCaCompHoopSteelParamList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    FItems.HandleChangeMessage(Message, false);
    return true;
}

void TCaCompHoopSteelParamList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompHoopSteelParamList*>(Source);
    if (!source)
        return;
    TCaBaseItem::Assign(Source);
    FItems.AssignFrom<TCaCompHoopSteelParam>(source->FItems);
}

bool TCaCompHoopSteelParamList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompHoopSteelParamList*>(Other);
    if (!other || !TCaBaseItem::Equals(Other) || other->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCompHoopSteelParam* own = Items(i); !own || !own->Equals(other->Items(i)))
            return false;
    return true;
}

void TCaCompHoopSteelParamList::AssignChanged(TCaCompHoopSteelParamList* Other)
{
    if (!Other)
        return;
    TCaBaseItem::Assign(Other);
    FItems.AssignChangedFrom<TCaCompHoopSteelParam>(Other->FItems);
}

void TCaCompHoopSteelParamList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

int TCaCompHoopSteelParamList::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "CA", XmlBoolToStr(FCalculated));
    FItems.WriteElement("HoopSteelList", attributes, Stream);
    return 0;
}

void TCaCompHoopSteelParamList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCalculated = kvld::TSteelParamItems::ReadCalculatedFlag(Attributes);
}

void TCaCompHoopSteelParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "CP"))
        Child = FItems.ReadChild<TCaCompHoopSteelParam>(Attributes);
}

int TCaCompHoopSteelParamList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "HoopSteelList"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Memento ----------------------------------------------------------------------------------

KVLD_DEFINE_CLASS(TCaParameterizeShapeHoopSteelParamListMemenTo, TCaBaseItemMemoTo,
                  kvld::NewOnHeap<TCaParameterizeShapeHoopSteelParamListMemenTo>, {})

void TCaParameterizeShapeHoopSteelParamListMemenTo::SaveState(TObject* Object)
{
    if (auto* list = dynamic_cast<TCaCompHoopSteelParamList*>(Object))
        SaveList(*list);
}

void TCaParameterizeShapeHoopSteelParamListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaCompHoopSteelParamList*>(Object);
    if (!list)
        return;
    RestoreListState(*list);
    RestoreAnew<TCaCompHoopSteelParam>(*list);
}
