#pragma once
// "识别连梁表" and "识别暗梁表": coupling-beam and hidden-beam tables become
// beam definitions of the current floor with their section size and bars.
// A coupling beam's "全部纵筋" replaces its top and bottom bars (an empty one
// clears it); a hidden beam has none and is not recalculated here.
#include "BusiModel/Commands/CadTables/kvldDefinitionTableCommand.h"

class TCaCADBeamSheetDistinguishCommand : public kvld::TDefinitionTableCommand {
public:
    bool CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols) override;
    void ApplyRowToDefinition(TCaComponentSet& Definition, TCADSheetSimpleObj& Record) override;
    bool GetSplitSizeColumn() override { return true; }

protected:
    bool SetColumn(TCADSheetSimpleObj& Record, std::string_view Caption, std::string_view Text) override;
    virtual bool IsCouplingBeam() const = 0;
};

class TCaCADLGirderSheetDistinguishCommand : public TCaCADBeamSheetDistinguishCommand {
    KVLD_CLASS(TCaCADLGirderSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand)

public:
    TCaCADLGirderSheetDistinguishCommand() = default;
    std::string GetSheetName() override { return "连梁表"; }
    int GetSheetKind() override { return 2; }
    void GetColumnCaptions(std::vector<std::string>& Captions) override;
    std::string GetShapeClassName() override { return "TCaRectCouplingBeamParameterizeShape"; }

protected:
    const char* GetCategory() const override { return "梁"; }
    const char* GetSubClass() const override { return "连梁"; }
    bool IsCouplingBeam() const override { return true; }
};

class TCaCADAGirderSheetDistinguishCommand : public TCaCADBeamSheetDistinguishCommand {
    KVLD_CLASS(TCaCADAGirderSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand)

public:
    TCaCADAGirderSheetDistinguishCommand() = default;
    std::string GetSheetName() override { return "暗梁表"; }
    int GetSheetKind() override { return 3; }
    void GetColumnCaptions(std::vector<std::string>& Captions) override;
    std::string GetShapeClassName() override { return "TCaRectHiddenBeamParameterizeShape"; }

protected:
    const char* GetCategory() const override { return "墙"; }
    const char* GetSubClass() const override { return "暗梁"; }
    bool IsCouplingBeam() const override { return false; }
};
