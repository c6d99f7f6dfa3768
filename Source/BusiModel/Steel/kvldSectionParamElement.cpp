#include "BusiModel/Steel/kvldSectionParamElement.h"

#include "BusiModel/Foundation/kvldAttributeTable.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"

#include <initializer_list>
#include <string_view>

namespace kvld {

namespace {

using TRow = TAttribute<TCaCompParam>;

// The component parameter's row of that attribute, under another name or with
// another reading default where the element differs.
TRow BaseRow(std::string_view Name, TCaSAXName StoredAs = "", const TMissing* Missing = nullptr)
{
    for (const TRow& row : TCaCompParam::Attributes())
        if (row.FName == Name) {
            TRow copy = row;
            if (!StoredAs.View().empty())
                copy.FName = StoredAs;
            if (Missing)
                copy.FMissing = *Missing;
            return copy;
        }
    throw Exception("unknown attribute " + std::string(Name));
}

} // namespace

void AppendSectionParamAttributes(TCaCompParam& Param, const TSectionParamFields& Fields, std::string& Element)
{
    const auto base = [&](std::string_view Name, TCaSAXName StoredAs = "") {
        const TRow row = BaseRow(Name, StoredAs);
        AppendXmlAttr(Element, row.FName, row.FWrite(Param));
    };
    for (std::string_view name : {"CA", "ParamType", "DE", "CS", "CD", "IS", "DET", "PT", "PET", "ET", "EP", "GP",
                                  "UT", "DIT", "DGC"})
        base(name);
    AppendXmlAttr(Element, "DDI", Fields.FDropDown.view());
    if (Fields.FWithSumCharacter)
        base("ISC");
    base("ICPC", "ICD");
    base("ICK");
    base("ST");
    base("IDY");
    base("PRI");
    AppendXmlAttr(Element, "IC", XmlBoolToStr(Fields.FIC));
}

void ReadSectionParamAttributes(TCaCompParam& Param, const TSectionParamFields& Fields,
                                const TCaSAXAttributes& Attributes, void (*AfterEditType)(TCaCompParam&))
{
    const auto base = [&](std::string_view Name, TCaSAXName StoredAs = "", const TMissing* Missing = nullptr) {
        const TRow row = BaseRow(Name, StoredAs, Missing);
        row.FRead(Param, Attributes, row);
    };
    std::string text;
    for (std::string_view name : {"CA", "DE", "CS", "CD", "IS"})
        base(name);
    Fields.FIC = Attributes.TryGetValue("IC", text) && XmlStrToBool(text);
    // The translator's show-values switch is not taken from DET here.
    const bool expand = Param.TransMaker().GetExpand();
    base("DET");
    Param.TransMaker().SetExpand(expand);
    base("PT");
    base("PET");
    if (AfterEditType)
        AfterEditType(Param);
    for (std::string_view name : {"ET", "EP", "GP", "UT", "DIT", "DGC"})
        base(name);
    base("ICPC", "ICD");
    Fields.FDropDown = Attributes.TryGetValue("DDI", text) ? std::string_view(text) : std::string_view();
    if (Fields.FWithSumCharacter)
        base("ISC");
    base("ST");
    static constexpr TMissing kShown = TMissing::Or(true);
    static constexpr TMissing kFirst = TMissing::Or("1");
    base("IDY", "", &kShown);
    base("PRI", "", &kFirst);
    base("ICK");
    Param.SetIsCalculated(Param.GetIsCalculated());
}

} // namespace kvld
