/*
 * Exposes a grid row's span number and value as named properties; the value is never kept in the
 * row, as reading asks the field adapter afresh and assigning passes its check before its write.
 */
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputItem.h"

#include "BusiModel/Commands/GirderLabels/unCaGirderLabelReadWrite.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kInputItemProps[] = {
    kvld::Prop<&TCaGirderLabelInputItem::GetSpanNo, &TCaGirderLabelInputItem::SetSpanNo>("SpanNo"),
    kvld::Prop<&TCaGirderLabelInputItem::GetExpr, &TCaGirderLabelInputItem::SetExpr>("Expr"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaGirderLabelInputItem, TCaBaseItem, kvld::NewModelObject<TCaGirderLabelInputItem>,
                  kInputItemProps)

std::string TCaGirderLabelInputItem::GetExpr() const
{
    std::string value;
    if (!FReadWrite || !FReadWrite->ReadValue(FSpanNo.view(), GetCode(), value))
        return {};
    return value;
}

void TCaGirderLabelInputItem::SetExpr(std::string_view Value)
{
    if (!FReadWrite)
        return;
    std::string value(Value);
    const std::string field = GetCode();
    // Validate may rewrite value to its normalised form, so the checked text is written, not the
    // typed one.
    if (FReadWrite->Validate(FSpanNo.view(), field, true, value))
        FReadWrite->WriteValue(FSpanNo.view(), field, value);
}
