/*
 * Turns the rows of a framed shear-wall table into records and writes each record into a wall
 * definition. ReadRows finds the number and thickness columns by caption, splits the thickness
 * text and files one record per piece through AddRowRecord. ApplyRowToDefinition later receives
 * one record with its definition and sets notes, thickness and steel. The caption strings tie the
 * steps together, so a caption changed in one place must change in the column check, the caption
 * list, the setter table and ReadRows alike.
 */
#include "BusiModel/Commands/CadTables/unCaCADWallSheetDistinguishCommand.h"

#include "BusiModel/CadTables/unCaWorkSheet.h"
#include "BusiModel/Commands/CadTables/kvldCadTableRows.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParamList.h"

KVLD_DEFINE_CLASS(TCaCADWallSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand,
                  &kvld::NewCommandObject<TCaCADWallSheetDistinguishCommand>, {})

namespace {

using TRecord = TCADSheetSimpleObj;

constexpr kvld::TCaptionSetter<TRecord> kWallColumns[] = {
    {"水平分布钢筋", &TRecord::SetHDisplaySteel}, {"垂直分布钢筋", &TRecord::SetVDisplaySteel},
    {"排数", &TRecord::SetRowCount},              {"墙身拉筋", &TRecord::SetWallStretchSteel},
    {"备注", &TRecord::SetReMark},
};

constexpr const char* kThicknessCode = "墙体厚度";

// The pieces of a thickness text between its "/", empty ones included.
std::vector<std::string> SplitAtSlash(const std::string& Text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t slash = Text.find('/'); slash != std::string::npos; slash = Text.find('/', start)) {
        pieces.push_back(Text.substr(start, slash - start));
        start = slash + 1;
    }
    // The tail is added even when empty, so the result has at least one piece: "200" gives "200",
    // "200/250" gives "200" and "250", and "200/" gives "200" and an empty piece.
    pieces.push_back(Text.substr(start));
    return pieces;
}

} // namespace

bool TCaCADWallSheetDistinguishCommand::CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols)
{
    // The row count, stretch steel and remark columns are offered to the user but not demanded
    // here.
    return kvld::RequireCaptions(Rows, Cols, {"编号", "墙厚(mm)", "水平分布钢筋", "垂直分布钢筋"}, kMissingColumns);
}

void TCaCADWallSheetDistinguishCommand::GetColumnCaptions(std::vector<std::string>& Captions)
{
    Captions = {"编号", "墙厚(mm)", "水平分布钢筋", "垂直分布钢筋", "排数", "墙身拉筋", "备注", "空"};
}

bool TCaCADWallSheetDistinguishCommand::SetColumn(TCADSheetSimpleObj& Record, std::string_view Caption,
                                                  std::string_view Text)
{
    // The thickness is set per piece by ReadRows.
    return kvld::SetByCaption(Record, kWallColumns, Caption, Text);
}

void TCaCADWallSheetDistinguishCommand::ReadRows(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& Invalid,
                                                 std::vector<std::string>& Existing,
                                                 std::vector<std::string>& Duplicates,
                                                 TCaDefaultBaseItemList& Records)
{
    const std::string floorPath = StartReading(Invalid, Existing, Duplicates, Records);
    const std::string numberColumn = kvld::ColumnOfCaption(Rows, "编号");
    const std::string thicknessColumn = kvld::ColumnOfCaption(Rows, "墙厚(mm)");
    // Starts at 1, so row 0 never becomes a record.
    for (int r = 1; r < Rows.GetCount(); ++r) {
        const TCaWorkRow* row = Rows.RowAt(r);
        if (!row)
            continue;
        const std::string number = numberColumn.empty() ? std::string() : row->GetCellText(numberColumn);
        const std::string thickness = thicknessColumn.empty() ? std::string() : row->GetCellText(thicknessColumn);
        // A row without a number or a thickness is passed over and leaves Invalid as it was.
        if (number.empty() || thickness.empty())
            continue;
        const std::vector<std::string> pieces = SplitAtSlash(thickness);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Each piece reads the row afresh, because AddRowRecord takes the record over; the
            // pieces thus share the row's steel and remark. A null record drops the remaining
            // pieces of this row, and reading goes on with the next row.
            std::unique_ptr<TCADSheetSimpleObj> record = ReadRecord(Rows, Cols, *row, Invalid);
            if (!record)
                break;
            // Number "Q1" with "200/250/300" files Q1 at 200, Q1_1 at 250 and Q1_2 at 300. Name
            // and width must be set before the record is handed on.
            record->SetName(i == 0 ? number : number + "_" + std::to_string(i));
            record->SetWallWidth(pieces[i]);
            AddRowRecord(Records, Duplicates, floorPath, std::move(record), Existing);
        }
    }
}

void TCaCADWallSheetDistinguishCommand::ApplyRowToDefinition(TCaComponentSet& Definition, TCADSheetSimpleObj& Record)
{
    // A definition without a parameterized shape or steel parameters is left untouched, notes
    // included.
    if (!Definition.GetParameterizeShape() || !HasSteelParams(Definition))
        return;
    Definition.SetNotes(Record.GetReMark());
    if (TCaTemplateComponent* current = Definition.GetCurrentTemplate()) {
        if (TCaCompParamList* params = current->GetParamList())
            params->SetParamExprByCode(kThicknessCode, Record.GetWallWidth());
        // Placed instances have parameter lists of their own, so the thickness is written to each
        // of them as well as to the template. Instances that are not base components or have no
        // list are skipped.
        for (int i = 0; i < current->GetInstanceCount(); ++i)
            if (auto* placed = dynamic_cast<TCaBaseComponent*>(current->GetInstance(i)); placed && placed->GetParamList())
                placed->GetParamList()->SetParamExprByCode(kThicknessCode, Record.GetWallWidth());
    }
    // An empty steel cell keeps the value the definition already has.
    for (const auto& [code, value] : {std::pair{"水平分布钢筋", Record.GetHDisplaySteel()},
                                      std::pair{"垂直分布钢筋", Record.GetVDisplaySteel()},
                                      std::pair{"墙身拉筋", Record.GetWallStretchSteel()}})
        if (!value.empty())
            SetSteel(Definition, code, value);
    // Comes after all parameters are set; the notification goes last, so observers see the
    // finished definition.
    Definition.ApplyShapeToTemplates();
    SendChangeNotify(&Definition, cdUpward, 0);
}
