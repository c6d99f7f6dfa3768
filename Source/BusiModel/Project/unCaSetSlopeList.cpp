/*
 * Keeps slope texts per soil type, stores them as attributes and looks them up. Saving and reading
 * share the field table of the row, so both use the same names. The lookups scan the whole list,
 * so that a later row of the same soil type overrides an earlier one.
 */
#include "BusiModel/Project/unCaSetSlopeList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kSetSlopeItemProps[] = {
    kvld::Prop<&TCaSetSlopeItem::GetSoilType, &TCaSetSlopeItem::SetSoilType>("SoilType"),
    kvld::Prop<&TCaSetSlopeItem::GetSetSlopeStartP, &TCaSetSlopeItem::SetSetSlopeStartP>("SetSlopeStartP"),
    kvld::Prop<&TCaSetSlopeItem::GetManpowerEx, &TCaSetSlopeItem::SetManpowerEx>("ManpowerEx"),
    kvld::Prop<&TCaSetSlopeItem::GetWorkInHole, &TCaSetSlopeItem::SetWorkInHole>("WorkInHole"),
    kvld::Prop<&TCaSetSlopeItem::GetWorkOnHole, &TCaSetSlopeItem::SetWorkOnHole>("WorkOnHole"),
    kvld::Prop<&TCaSetSlopeItem::GetGrooveOnHole, &TCaSetSlopeItem::SetGrooveOnHole>("GrooveOnHole"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSetSlopeItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaSetSlopeItem>, kSetSlopeItemProps)
KVLD_DEFINE_CLASS(TCaSetSlopeList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaSetSlopeList>, {})

std::array<kvld::TRowField, 6> TCaSetSlopeItem::Fields()
{
    // The entries point at this row's own members, so the array must not outlive the row.
    return {{{"ST", &FSoilType}, {"SSSP", &FSetSlopeStartP}, {"ME", &FManpowerEx}, {"WIH", &FWorkInHole},
             {"WOH", &FWorkOnHole}, {"GOH", &FGrooveOnHole}}};
}

int TCaSetSlopeItem::SaveToStream(kvld::TStream* Stream) { return kvld::WriteRowElement(*this, Stream, Fields()); }

void TCaSetSlopeItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    kvld::ReadRequiredRowFields(Attributes, Fields());
}

std::string TCaSetSlopeList::GetSlopeRatio(std::string_view SoilType, std::string_view DigMode) const
{
    std::string result;
    for (int i = 0; i < GetCount(); ++i) {
        TCaSetSlopeItem* row = GetRow(i);
        if (!row || row->GetSoilType() != SoilType)
            continue;
        // Another DigMode assigns nothing in any row, so the result stays empty.
        if (DigMode == "人工挖土")
            result = row->GetManpowerEx();
        else if (DigMode == "机械坑内挖土")
            result = row->GetWorkInHole();
        else if (DigMode == "机械坑上挖土")
            result = row->GetWorkOnHole();
        else if (DigMode == "顺沟槽在坑上作业")
            result = row->GetGrooveOnHole();
        // "1:0.33" becomes "0.33"; a text without a colon stays whole, and "1:2:3" gives "2:3"
        // because just the first colon counts.
        if (const auto colon = result.find(':'); colon != std::string::npos)
            result.erase(0, colon + 1);
    }
    return result;
}

std::string TCaSetSlopeList::GetSlopeStart(std::string_view SoilType) const
{
    std::string result;
    // There is no early exit: of two rows for one soil type the second one's text is returned,
    // even when it is empty.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSetSlopeItem* row = GetRow(i); row && row->GetSoilType() == SoilType)
            result = row->GetSetSlopeStartP();
    return result;
}
