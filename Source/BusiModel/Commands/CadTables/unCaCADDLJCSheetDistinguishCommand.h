#pragma once
// "识别独立基础表": an independent-foundation table whose columns are the
// dimensions of a parameter picture becomes footing definitions of the
// current floor. The user chooses the picture in a grid that runs without
// blocking; the command keeps collecting frames until that grid hides.
#include "BusiModel/Commands/CadTables/unCaCADSheetDistinguishBaseCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace kvld {
class IParamShapeConfirmForm;
}

class TCaCADDLJCSheetDistinguishCommand : public TCaCADSheetDistinguishBaseCommand {
    KVLD_CLASS(TCaCADDLJCSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand)

public:
    TCaCADDLJCSheetDistinguishCommand();
    ~TCaCADDLJCSheetDistinguishCommand() override;

    void DoPointAdded() override;
    bool DoStart() override;
    bool DoFinish() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    void ShowConfirmForm() override;
    void BindConfirmForm(kvld::TCadSheetConfirm& Grid) override;
    bool MustKeepExistingDefinition(TCaComponentSet& Existing) override;
    std::string GetSheetName() override { return "独立基础表"; }
    int GetSheetKind() override { return 6; }
    bool CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols) override;
    void GetColumnCaptions(std::vector<std::string>& Captions) override;
    void ReadRows(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& Invalid, std::vector<std::string>& Existing,
                  std::vector<std::string>& Duplicates, TCaDefaultBaseItemList& Records) override;
    std::string GetShapeClassName() override;
    void ApplyRowToDefinition(TCaComponentSet& Definition, TCADSheetSimpleObj& Record) override;
    bool GetSplitSizeColumn() override { return true; }

    // Ends the command once the grid has hidden after a framed table.
    void FinishWhenFormClosed();

    kvld::IParamShapeConfirmForm* GetConfirmForm() const { return FForm.get(); }
    const std::vector<std::string>& GetRequiredColumns() const { return FRequiredColumns; }

private:
    bool FormVisible() const;

    std::unique_ptr<kvld::IParamShapeConfirmForm> FForm;
    std::vector<std::string> FRequiredColumns;
};
