#pragma once
// "识别柱表": a pillar table framed on the CAD drawing fills the project's
// pillar table, one pillar per pillar number and one layer per table row
// (its elevation range, section size and bars). A row with an empty number
// belongs to the pillar above it (a merged cell). The building storeys are
// read anew at the start, so that the ranges find their floors.
#include "BusiModel/Commands/CadTables/unCaCADSheetDistinguishBaseCommand.h"

class TCaCADPillarSheetDistinguishCommand : public TCaCADSheetDistinguishBaseCommand {
    KVLD_CLASS(TCaCADPillarSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand)

public:
    static constexpr const char* kMissingColumns = "柱表识别必须含有柱号、标高列，请选择或增加列";

    TCaCADPillarSheetDistinguishCommand() = default;

    bool Start() override;
    void BindConfirmForm(kvld::TCadSheetConfirm& Grid) override;
    std::string GetSheetName() override { return "柱表"; }
    int GetSheetKind() override { return 4; }
    bool CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols) override;
    void GetColumnCaptions(std::vector<std::string>& Captions) override;
    // The pillar table reads and applies through its own pair.
    void ReadRows(TCaWorkRowList&, TCaWorkColList&, bool&, std::vector<std::string>&, std::vector<std::string>&,
                  TCaDefaultBaseItemList&) override
    {
    }
    std::string GetShapeClassName() override { return {}; }
    void ApplyRowToDefinition(TCaComponentSet&, TCADSheetSimpleObj&) override {}
    bool GetSplitSizeColumn() override { return false; }

    void ReadPillarRows(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& EmptyNumber, bool& Invalid,
                        std::vector<std::string>& Existing, std::vector<std::string>& Second,
                        TCaDefaultBaseItemList& Records);
    void ApplyPillarRows(TCaDefaultBaseItemList& Records, bool Overwrite);
};
