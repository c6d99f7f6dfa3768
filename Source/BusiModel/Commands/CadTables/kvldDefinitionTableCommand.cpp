/*
 * Turns the data rows of a confirmed grid into named records and writes steel texts into a
 * definition's section steel parameters. ReadRows empties the outputs, has ReadRecord build a
 * record for each row and passes the good ones to AddRowRecord. Derived classes supply the
 * category, the sub-class and the column setter.
 */
#include "BusiModel/Commands/CadTables/kvldDefinitionTableCommand.h"

#include "BusiModel/CadTables/unCaWorkSheet.h"
#include "BusiModel/Commands/CadTables/kvldCadTableRows.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

namespace kvld {

std::string ExtractLegCount(std::string_view Text)
{
    const std::size_t open = Text.find('(');
    const std::size_t close = Text.find(')');
    // The last test covers both "()" and a ")" standing before the first "(". For "8@200(4)" open
    // is 5 and close is 7, so one character from position 6 is taken and the result is "4".
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1)
        return {};
    return std::string(Text.substr(open + 1, close - open - 1));
}

std::unique_ptr<TCADSheetSimpleObj> TDefinitionTableCommand::ReadRecord(TCaWorkRowList& Rows, TCaWorkColList& Cols,
                                                                         const TCaWorkRow& Row, bool& Invalid)
{
    std::unique_ptr<TCADSheetSimpleObj> record = MakeObject<TCADSheetSimpleObj>();
    record->SetCategory(GetCategory());
    record->SetSubClass(GetSubClass());
    // The number column becomes the name and does not reach SetColumn. The answer of SetColumn is
    // dropped, so a caption it does not know does not fail the row.
    const bool read = ReadRowCells(Rows, Cols, Row, [&](std::string_view Caption, const std::string& Text) {
        if (SameCaption(Caption, GetNumberCaption()))
            record->SetName(Text);
        else
            SetColumn(*record, Caption, Text);
    });
    if (!read) {
        // Raised here and not lowered by a later good row, so one bad row marks the whole reading
        // while the other rows are still read.
        Invalid = true;
        return nullptr;
    }
    return record;
}

std::string TDefinitionTableCommand::StartReading(bool& Invalid, std::vector<std::string>& Existing,
                                                  std::vector<std::string>& Duplicates, TCaDefaultBaseItemList& Records)
{
    Existing.clear();
    Duplicates.clear();
    Records.Clear();
    Invalid = false;
    return GetFloorIDPath();
}

void TDefinitionTableCommand::ReadRows(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& Invalid,
                                       std::vector<std::string>& Existing, std::vector<std::string>& Duplicates,
                                       TCaDefaultBaseItemList& Records)
{
    const std::string floorPath = StartReading(Invalid, Existing, Duplicates, Records);
    // Row 0 holds the captions, so data starts at 1.
    for (int r = 1; r < Rows.GetCount(); ++r)
        if (const TCaWorkRow* row = Rows.RowAt(r))
            if (std::unique_ptr<TCADSheetSimpleObj> record = ReadRecord(Rows, Cols, *row, Invalid))
                AddRowRecord(Records, Duplicates, floorPath, std::move(record), Existing);
}

bool TDefinitionTableCommand::HasSteelParams(TCaComponentSet& Definition)
{
    auto* section = dynamic_cast<ICaSectionSteelParams*>(Definition.GetParameterizeShape());
    return section && section->GetSectionSteelParams();
}

void TDefinitionTableCommand::SetSteel(TCaComponentSet& Definition, std::string_view Code, std::string_view Value)
{
    // A shape without section steel gives null here, and the value is then dropped silently.
    auto* section = dynamic_cast<ICaSectionSteelParams*>(Definition.GetParameterizeShape());
    if (TCaCompSteelParamList* params = section ? section->GetSectionSteelParams() : nullptr)
        params->SetParamExprByCode(Code, Value);
}

} // namespace kvld
