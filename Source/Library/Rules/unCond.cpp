/*
 * Implements a condition's copying, its lookup of candidate values and its generic property
 * access. Property reads and writes go through the published table below, whose accessors lead to
 * the ordinary setters.
 */
#include "Library/Rules/unCond.h"

#include "Library/BaseItem/kvldPropAccess.h"
#include "Library/BaseItem/unEProperty.h"
#include "Library/BaseItem/unObjOperate.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldProps.h"

namespace {
// Writing Value through this table ends in the virtual SetValue, so a derived class that overrides
// it also sees grid edits.
const kvld::TPropInfo kCondProps[] = {
    kvld::Prop<&TCond::PropName, &TCond::PropSetName>("Name"),
    kvld::Prop<&TCond::PropValue, &TCond::PropSetValue>("Value"),
    kvld::Prop<&TCond::PropDefValue, &TCond::PropSetDefValue>("DefValue"),
};
} // namespace

KVLD_DEFINE_CLASS(TCond, TObject, &kvld::NewOnHeap<TCond>, kCondProps)

void TCond::Assign(const TObject* Source)
{
    // The cast gives null for a null source as well as for another type. The fields are then
    // copied directly, without calling SetValue.
    const auto* source = dynamic_cast<const TCond*>(Source);
    if (!source || source == this)
        return;
    FName = source->FName;
    FValue = source->FValue;
    FDefValue = source->FDefValue;
}

int TCond::GetOptions(std::vector<std::string>& Strings) const
{
    TOptionList* options = GetGlobalOptionList();
    TOption* option = options ? options->FindOption(FName) : nullptr;
    // GetCaptions answers the size of the whole vector: with two strings already in it and three
    // items, the result is 5.
    return option ? option->GetCaptions(Strings) : 0;
}

void TCond::GetPropInfo(std::string_view Name, TFieldInfo& Info) { kvld::FillFieldInfo(*this, Name, Info); }

bool TCond::HasProp(std::string_view Name) { return HasPublishedProp(this, Name); }

int TCond::GetPropList(TEPropertyList& List) { return kvld::BuildPropList(*this, List); }

int TCond::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    return kvld::ReadPublishedProp(*this, Name, Value);
}

int TCond::ReadProp(std::string_view Name, kvld::TVariant& Value) { return GetProp(Name, Value); }

int TCond::SetProp(std::string_view Name, const kvld::TVariant& Value)
{
    return kvld::WritePublishedProp(*this, Name, Value);
}
