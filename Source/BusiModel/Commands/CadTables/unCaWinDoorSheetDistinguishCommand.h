#pragma once
// "识别门窗表": a door/window schedule becomes project-wide door and window
// definitions (category "门窗洞口"), found again by name on any floor. The
// type text decides the sub-class and, for new definitions, the section
// shape; bay windows keep the library's shape and take no width or height.
#include "BusiModel/Commands/CadTables/kvldDefinitionTableCommand.h"

namespace kvld {
// "飘窗" when the text holds it; else "连窗门" with both "门" and "窗"; else
// "门" or "窗" by the one it holds; else empty.
std::string WinDoorSubClassOfType(std::string_view Text);
} // namespace kvld

class TCaWinDoorSheetDistinguishCommand : public kvld::TDefinitionTableCommand {
    KVLD_CLASS(TCaWinDoorSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand)

public:
    static constexpr const char* kNote = "注：1、标题行必须含有门窗编号、门窗类型、洞口宽、洞口高，且内容不能为空;\r"
                                         "    2、门窗类型列必须含有“门”、“窗”、“飘窗”或者“连窗门”";

    TCaWinDoorSheetDistinguishCommand() = default;

    void BindConfirmForm(kvld::TCadSheetConfirm& Grid) override;
    std::string GetSheetName() override { return "门窗表"; }
    int GetSheetKind() override { return 5; }
    bool CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols) override;
    void GetColumnCaptions(std::vector<std::string>& Captions) override;
    // By the sub-class of the record being applied.
    std::string GetShapeClassName() override;
    void ApplyRowToDefinition(TCaComponentSet& Definition, TCADSheetSimpleObj& Record) override;
    bool GetSplitSizeColumn() override { return true; }

protected:
    const char* GetCategory() const override { return "门窗洞口"; }
    const char* GetSubClass() const override { return ""; }
    const char* GetNumberCaption() const override { return "门窗编号"; }
    bool SetColumn(TCADSheetSimpleObj& Record, std::string_view Caption, std::string_view Text) override;
};
