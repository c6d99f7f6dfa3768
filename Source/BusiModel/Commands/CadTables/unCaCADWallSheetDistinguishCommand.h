#pragma once
// "识别墙身表": a shear-wall body table becomes concrete wall definitions of
// the current floor. A thickness text "200/250" gives one definition per
// piece: the number for the first, number + "_1", "_2" ... for the others.
#include "BusiModel/Commands/CadTables/kvldDefinitionTableCommand.h"

class TCaCADWallSheetDistinguishCommand : public kvld::TDefinitionTableCommand {
    KVLD_CLASS(TCaCADWallSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand)

public:
    static constexpr const char* kMissingColumns =
        "剪力墙表识别必须含有编号、墙厚、水平分布钢筋、垂直\n\r分布钢筋列，请选择或增加列";

    TCaCADWallSheetDistinguishCommand() = default;

    std::string GetSheetName() override { return "剪力墙身表"; }
    int GetSheetKind() override { return 1; }
    bool CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols) override;
    void GetColumnCaptions(std::vector<std::string>& Captions) override;
    void ReadRows(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& Invalid, std::vector<std::string>& Existing,
                  std::vector<std::string>& Duplicates, TCaDefaultBaseItemList& Records) override;
    std::string GetShapeClassName() override { return "TCaWallCompParameterizeShape"; }
    void ApplyRowToDefinition(TCaComponentSet& Definition, TCADSheetSimpleObj& Record) override;
    bool GetSplitSizeColumn() override { return false; }

protected:
    const char* GetCategory() const override { return "墙"; }
    const char* GetSubClass() const override { return "砼墙"; }
    bool SetColumn(TCADSheetSimpleObj& Record, std::string_view Caption, std::string_view Text) override;
};
