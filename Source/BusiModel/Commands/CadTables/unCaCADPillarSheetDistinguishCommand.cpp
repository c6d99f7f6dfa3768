#include "BusiModel/Commands/CadTables/unCaCADPillarSheetDistinguishCommand.h"

#include "BusiModel/CadTables/kvldCadSheetConfirm.h"
#include "BusiModel/CadTables/unCaWorkSheet.h"
#include "BusiModel/Commands/CadTables/kvldCadTableRows.h"
#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Project/kvldPillarTableUndo.h"
#include "BusiModel/Project/kvldCADPillarImport.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSingleFloorList.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaCADPillarSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand,
                  &kvld::NewCommandObject<TCaCADPillarSheetDistinguishCommand>, {})

namespace {

using TPillarRow = TCaCADPillarSheetSimpleObj;

// "柱号" is read before the row: a merged number runs down the rows below it.
constexpr kvld::TCaptionSetter<TPillarRow> kPillarColumns[] = {
    {"标高(m)", &TPillarRow::SetElevation},       {"b*h(mm)/直径(mm)", &TPillarRow::SetSize},
    {"全部纵筋", &TPillarRow::SetAllLongSteel},    {"角筋", &TPillarRow::SetCornerSteel},
    {"b边一侧中部筋", &TPillarRow::SetBLongSteel}, {"h边一侧中部筋", &TPillarRow::SetHLongSteel},
    {"箍筋", &TPillarRow::SetHoopSteel},           {"肢数", &TPillarRow::SetHoopType},
    {"备注", &TPillarRow::SetReMark},
};

} // namespace

bool TCaCADPillarSheetDistinguishCommand::Start()
{
    const bool started = TCaCADSheetDistinguishBaseCommand::Start();
    if (TCaProject* project = GetProject())
        GlobalSingleFloorList().RebuildFrom(project->GetCompTypeList().GetBuildingFloorList());
    return started;
}

void TCaCADPillarSheetDistinguishCommand::BindConfirmForm(kvld::TCadSheetConfirm& Grid)
{
    TCaCADSheetDistinguishBaseCommand::BindConfirmForm(Grid);
    Grid.OnReadRows = nullptr;
    Grid.OnApplyRows = nullptr;
    Grid.OnReadPillarRows = [this](TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& EmptyNumber, bool& Invalid,
                                   std::vector<std::string>& Existing, std::vector<std::string>& Second,
                                   TCaDefaultBaseItemList& Records) {
        ReadPillarRows(Rows, Cols, EmptyNumber, Invalid, Existing, Second, Records);
    };
    Grid.OnApplyPillarRows = [this](TCaDefaultBaseItemList& Records, bool Overwrite) {
        ApplyPillarRows(Records, Overwrite);
    };
}

bool TCaCADPillarSheetDistinguishCommand::CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols)
{
    return kvld::RequireCaptions(Rows, Cols, {"柱号", "标高(m)"}, kMissingColumns);
}

void TCaCADPillarSheetDistinguishCommand::GetColumnCaptions(std::vector<std::string>& Captions)
{
    Captions = {"柱号", "标高(m)", "b*h(mm)/直径(mm)", "全部纵筋", "角筋", "b边一侧中部筋", "h边一侧中部筋",
                "肢数", "箍筋", "备注", "空"};
}

void TCaCADPillarSheetDistinguishCommand::ReadPillarRows(TCaWorkRowList& Rows, TCaWorkColList& Cols,
                                                         bool& EmptyNumber, bool& Invalid,
                                                         std::vector<std::string>& Existing,
                                                         std::vector<std::string>& Second,
                                                         TCaDefaultBaseItemList& Records)
{
    Existing.clear();
    Second.clear();
    Records.Clear();
    EmptyNumber = false;
    Invalid = false;
    const std::string numberColumn = kvld::ColumnOfCaption(Rows, "柱号");
    TCaProject* project = GetProject();
    std::string lastName;
    for (int r = 1; r < Rows.GetCount(); ++r) {
        const TCaWorkRow* row = Rows.RowAt(r);
        if (!row)
            continue;
        std::string name = numberColumn.empty() ? std::string() : row->GetCellText(numberColumn);
        if (name.empty())
            name = lastName;
        if (name.empty()) {
            EmptyNumber = true;
            return;
        }
        std::unique_ptr<TPillarRow> record = kvld::MakeObject<TPillarRow>();
        record->SetCategory("柱");
        record->SetSubClass("砼柱");
        const bool read = kvld::ReadRowCells(Rows, Cols, *row, [&](std::string_view Caption, const std::string& Text) {
            if (kvld::SameCaption(Caption, "柱号"))
                record->SetName(name);
            else
                kvld::SetByCaption(*record, kPillarColumns, Caption, Text);
        });
        if (!read) {
            Invalid = true;
            continue;
        }
        record->SetName(name);
        lastName = name;
        // Rows of one number are the layers of one pillar: no duplicate check.
        if (project) {
            const TCaPillarItemList& table = project->GetCompTypeList().GetPillarItemList();
            bool taken = false;
            for (int i = 0; !taken && i < table.GetCount(); ++i)
                taken = table.EntryAt(i) && kvld::SameText(table.EntryAt(i)->GetName(), name);
            if (taken && std::find(Existing.begin(), Existing.end(), name) == Existing.end())
                Existing.push_back(name);
        }
        Records.Add(record.release());
    }
}

void TCaCADPillarSheetDistinguishCommand::ApplyPillarRows(TCaDefaultBaseItemList& Records, bool Overwrite)
{
    TCaProject* project = GetProject();
    if (!project)
        return;
    std::vector<TPillarRow*> rows;
    for (int i = 0; i < Records.GetCount(); ++i)
        if (auto* row = dynamic_cast<TPillarRow*>(Records.GetItem(i)))
            rows.push_back(row);
    const std::unique_ptr<TCaCADPillarSheetSimpleObjGroupList> groups =
        kvld::MakeObject<TCaCADPillarSheetSimpleObjGroupList>();
    TCaPillarItemList& table = project->GetCompTypeList().GetPillarItemList();
    kvld::KeepPillarTableForUndo(table);
    kvld::FillPillarTableFromCAD(table, *groups, rows, Overwrite);
    RecalcProject();
}
