#include "BusiModel/Statistics/unCaInputParamCondList.h"

#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/kvldNamedConds.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaInputParamCondList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaInputParamCondList>, {})

TCaInputParamCond* TCaInputParamCondList::GetCond(int Index) const
{
    return dynamic_cast<TCaInputParamCond*>(GetItem(Index));
}

TCaInputParamCond* TCaInputParamCondList::FindByName(std::string_view Name) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaInputParamCond* cond = GetCond(i); cond && kvld::SameText(cond->GetName(), Name))
            return cond;
    return nullptr;
}

bool TCaInputParamCondList::Contains(TCaInputParamCond* Cond) const
{
    if (!Cond)
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaInputParamCond* cond = GetCond(i); cond && cond->Equals(Cond))
            return true;
    return false;
}

void TCaInputParamCondList::SortByName() { kvld::SortByItemName(*this); }

bool TCaInputParamCondList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInputParamCondList*>(Other);
    return other && kvld::SameByName(*this, *other);
}

void TCaInputParamCondList::Assign(TObject* Source)
{
    if (Source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    Clear();
    if (auto* source = dynamic_cast<TCaInputParamCondList*>(Source))
        kvld::CopyConds<TCaInputParamCond>(*this, *source);
}

int TCaInputParamCondList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<IPCL>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "IPC");
    WriteText(Stream, "</IPCL>");
    return 0;
}

int TCaInputParamCondList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "IPC"))
        Child = kvld::ReadCond<TCaInputParamCond>(*this, Attributes);
    return saxContinue;
}
