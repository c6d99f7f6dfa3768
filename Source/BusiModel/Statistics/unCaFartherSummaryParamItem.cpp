/*
 * Gives the parameter item its published properties and its XML form. SaveToStream writes a single
 * element without content, and ReadAttributes takes the same attributes back, so an attribute
 * added or renamed in one must be changed in the other as well.
 */
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldProps.h"

namespace {
// Holds only the properties this class declares itself; Code comes from the base class and is
// therefore not listed.
const kvld::TPropInfo kFartherSummaryParamItemProps[] = {
    kvld::Prop<&TCaFartherSummaryParamItem::GetOperateType, &TCaFartherSummaryParamItem::SetOperateType>(
        "OperateType"),
    kvld::Prop<&TCaFartherSummaryParamItem::GetIsBranchCond, &TCaFartherSummaryParamItem::SetIsBranchCond>(
        "IsBranchCond"),
    kvld::Prop<&TCaFartherSummaryParamItem::GetValue, &TCaFartherSummaryParamItem::SetValue>("Value"),
    kvld::Prop<&TCaFartherSummaryParamItem::GetResultExpr, &TCaFartherSummaryParamItem::SetResultExpr>(
        "ResultExpr"),
    kvld::Prop<&TCaFartherSummaryParamItem::GetOppsiteResultExpr,
               &TCaFartherSummaryParamItem::SetOppsiteResultExpr>("OppsiteResultExpr"),
};
} // namespace

KVLD_DEFINE_CLASS(TCaFartherSummaryParamItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaFartherSummaryParamItem>,
                  kFartherSummaryParamItemProps)

int TCaFartherSummaryParamItem::SaveToStream(kvld::TStream* Stream)
{
    // The element is composed in memory and written in one call at the end.
    std::string text = "<Param";
    AppendAttr(text, "Code", GetCode());
    AppendAttr(text, "OperateType", GetOperateType());
    AppendAttr(text, "IsBranchCond", XmlBoolToStr(GetIsBranchCond()));
    AppendAttr(text, "Value", GetValue());
    AppendAttr(text, "ResultExpr", GetResultExpr());
    AppendAttr(text, "OppsiteResultExpr", GetOppsiteResultExpr());
    WriteText(Stream, text + "/>");
    return 0;
}

void TCaFartherSummaryParamItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The fields are set one after another, so an exception for a missing attribute leaves the
    // earlier ones already changed.
    SetCode(Attributes.GetValueFromName("Code"));
    SetOperateType(Attributes.GetValueFromName("OperateType"));
    SetIsBranchCond(XmlStrToBool(Attributes.GetValueOr("IsBranchCond", "F")));
    SetValue(Attributes.GetValueFromName("Value"));
    SetResultExpr(Attributes.GetValueFromName("ResultExpr"));
    SetOppsiteResultExpr(Attributes.GetValueFromName("OppsiteResultExpr"));
}
