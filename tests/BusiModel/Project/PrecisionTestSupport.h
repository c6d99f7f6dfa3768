#pragma once
// Stand-ins for the kinds of values the precision rules tell apart, and a small
// precision file.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Steel/unCaCompSteelIntf.h"

#include <string_view>

namespace kvld::test {

class TCaCompParam : public TCaBaseItem {
    KVLD_CLASS(TCaCompParam, TCaBaseItem)
};
// Derives directly from the component parameter.
class TCaAreaParam : public TCaCompParam {
    KVLD_CLASS(TCaAreaParam, TCaCompParam)
};
// One step further away: no longer a component parameter for the rules.
class TCaAreaParamVariant : public TCaAreaParam {
    KVLD_CLASS(TCaAreaParamVariant, TCaAreaParam)
};
class TCaSteelSummary : public TCaBaseItem {
    KVLD_CLASS(TCaSteelSummary, TCaBaseItem)
};
class TCaBarSteel : public TCaBaseItem, public ICaCompSteelItem {
    KVLD_CLASS(TCaBarSteel, TCaBaseItem)
};

KVLD_DEFINE_CLASS_INLINE(TCaCompParam, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaAreaParam, TCaCompParam, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaAreaParamVariant, TCaAreaParam, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaSteelSummary, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaBarSteel, TCaBaseItem, nullptr, {})

// Two items: "ParamValue" decides by kind and unit (the unit "bad" answers no
// integer); "Length" has no branches and answers -1 for everything.
constexpr std::string_view kPrecisionFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<TLSTRULE>"
    "<RULE CODE=\"ParamValue\" NAME=\"参数值\" LX=\"F\"><DECIDE CONDNAME=\"ClassName\">"
    "<CONDVAL VAL=\"TCaCompParam\"><DECIDE CONDNAME=\"UnitName\">"
    "<CONDVAL VAL=\"m3\"><DECIDE CONDNAME=\"\" DEFARATE=\"-2\">-2</DECIDE></CONDVAL>"
    "<CONDVAL VAL=\"个\"><DECIDE CONDNAME=\"\" DEFARATE=\"0\">0</DECIDE></CONDVAL>"
    "<CONDVAL VAL=\"bad\"><DECIDE CONDNAME=\"\" DEFARATE=\"x\">x</DECIDE></CONDVAL>"
    "</DECIDE></CONDVAL>"
    "<CONDVAL VAL=\"TCaCompSteelParam\"><DECIDE CONDNAME=\"UnitName\">"
    "<CONDVAL VAL=\"t\"><DECIDE CONDNAME=\"\" DEFARATE=\"-3\">-3</DECIDE></CONDVAL>"
    "</DECIDE></CONDVAL>"
    "</DECIDE></RULE>"
    "<RULE CODE=\"Length\" NAME=\"长度\" LX=\"T\"><DECIDE CONDNAME=\"\" DEFARATE=\"-2\">-1</DECIDE></RULE>"
    "</TLSTRULE>\r\n";

} // namespace kvld::test
