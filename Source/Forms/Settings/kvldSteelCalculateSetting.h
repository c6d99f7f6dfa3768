#pragma once
// What the page "钢筋计算设置" decides, without its widgets: the settings of
// one component kind under their group rows, which cells are picked, typed,
// grey or opened with an editor, the pick lists, the value checks on the
// provider's before-set event, the restore of the shown kind, and what the
// editors' results write back.
#include "Forms/Settings/kvldSteelSettingPages.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaProject;
class TCaSteelCalcSettingParam;
class TCaSteelCalcSettingParamList;
class TCaSteelCalcSettingView;

namespace kvld {

// One radio button of the page's toolbar.
struct TSteelCalcKind {
    const char* FControl;
    const char* FCaption;
    const char* FCode;
};
// The nine kinds in toolbar order; "柱/墙柱" ("QZ") first.
const std::vector<TSteelCalcKind>& SteelCalcKinds();

// What the ellipsis of a setting opens.
enum class TSettingEditor { None, DistributeSteel, HoopCount, RowCount, Expression };

struct TSettingEditorInfo {
    TSettingEditor FEditor = TSettingEditor::None;
    // The expression editor's table kind, column titles and hint.
    std::string FExprType;
    std::string FConditionTitle;
    std::string FValueTitle;
    std::string FHint;
};

enum class TSettingButton { None, DropDown, Ellipsis };

class TSteelCalculateSettingPage : public TSteelSettingPage {
public:
    TSteelCalculateSettingPage();

    // The current project's list (the path is kept, never used), then the rows.
    void Setup(TCaProject* Project, const std::filesystem::path& File);
    void BindList(const std::filesystem::path& File, TCaSteelCalcSettingParamList* List);
    TCaSteelCalcSettingParamList* List() const;
    TCaSteelCalcSettingView& SettingView() const;
    // Copies Source into the bound list (nothing when either is missing) and refreshes.
    void AssignList(TCaSteelCalcSettingParamList* Source);

    const std::string& Kind() const { return FKind; }
    void SelectKind(std::string_view Code);
    // The kind filter of the view.
    bool Accepts(const TObject* Item) const;

    // The setting of a provider row; nullptr for group rows.
    TCaSteelCalcSettingParam* Setting(int Row) const;
    bool CanEdit(int Row, std::string_view Field) const;
    bool IsReadOnly(int Row, std::string_view Field) const;
    TSettingButton ButtonStyle(int Row, std::string_view Field) const;
    // "IsEnable" is "F": the value cell is grey.
    bool IsDisabled(int Row) const;
    // The value differs from its default (letter case ignored): blue.
    bool IsChanged(int Row) const;

    // The options of a setting's drop-down; empty for other settings.
    static std::vector<std::string> PickList(std::string_view Code);
    static TSettingEditorInfo Editor(std::string_view Code);

    // Asked; every setting of the shown kind and its conditional values back
    // to their defaults.
    bool RestoreDefaults();

    // The value the expression editor's OK leaves: "按设定计算" (and the
    // change recorded) when a row was modified, else "按规范计算".
    static std::string ExpressionResult(TCaSteelCalcSettingParam& Setting, bool AnyModified);
    // The value the distribution dialog's OK leaves; a changed thickness table
    // records the change.
    static std::string DistributeResult(TCaSteelCalcSettingParam& Setting, bool AllSame, const std::string& Notation,
                                        bool TableModified);

private:
    std::string FKind = "QZ";
};

} // namespace kvld
