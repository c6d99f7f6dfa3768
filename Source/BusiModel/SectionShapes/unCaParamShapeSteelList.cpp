#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaParamShapeSteelList, TCaPersistentBaseItem, kvld::NewModelObject<TCaParamShapeSteelList>, {})

void TCaParamShapeSteelList::AddSteel(std::string_view Name, std::string_view LengthFormula,
                                      std::string_view CountFormula, std::string_view Code)
{
    FRows.push_back({std::string(Name), std::string(LengthFormula), std::string(CountFormula), std::string(Code)});
}

void TCaParamShapeSteelList::TakeRowsOf(const TCaParamShapeSteelList& First, const TCaParamShapeSteelList& Second)
{
    std::vector<TCaParamShapeSteelRow> rows = First.FRows;
    rows.insert(rows.end(), Second.FRows.begin(), Second.FRows.end());
    FRows = std::move(rows);
}

void TCaParamShapeSteelList::Assign(TObject* Source)
{
    if (auto* other = dynamic_cast<TCaParamShapeSteelList*>(Source))
        FRows = other->FRows;
}

int TCaParamShapeSteelList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<ShapeSteelList>";
    for (const TCaParamShapeSteelRow& row : FRows) {
        text += "<SSR";
        AppendAttr(text, "NM", row.Name);
        AppendAttr(text, "LF", row.LengthFormula);
        AppendAttr(text, "CF", row.CountFormula);
        AppendAttr(text, "CD", row.Code);
        text += "/>";
    }
    text += "</ShapeSteelList>";
    WriteText(Stream, text);
    return 0;
}

void TCaParamShapeSteelList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*&)
{
    if (kvld::SameText(Name, "SSR"))
        AddSteel(Attributes.GetValueOr("NM", ""), Attributes.GetValueOr("LF", ""), Attributes.GetValueOr("CF", ""),
                 Attributes.GetValueOr("CD", ""));
}
