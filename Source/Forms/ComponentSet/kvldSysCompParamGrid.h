#pragma once
// What the parameter grid of the library component dialog "构件属性"
// decides: which cells take the editor (nothing while the library is locked),
// which only take values from their list or button, the pick lists, the
// "锁住" toggle, the "构件名称" checks before a value is stored and, after
// it, the earthwork coupling, the beam's limbs and tie bars and the
// component's recalculation. Rows are the objects of the dialog's parameter
// tree: group lists and parameters.
#include "Forms/Common/kvldParamGridPictures.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <functional>
#include <string>
#include <vector>

class TCaCompParam;
class TCaComponentStore;
class TObject;

namespace kvld {

class IPropEditorDialogs;
class TSysCompProperties;

// What the "..." of an expression cell did.
enum class TSysCompEllipsis {
    None,       // no dialog, or it was cancelled: the cell keeps its text
    Taken,      // the dialog's choice is the parameter's expression now
    Expression, // the cell is edited with the expression editor
    Colour,     // the chosen colour is the shape's colour now: the editor closes
};

class TSysCompParamGrid {
public:
    // Dialog holds the component and the library's lock (not owned).
    explicit TSysCompParamGrid(const TSysCompProperties& Dialog) : FDialog(Dialog) {}
    // The library the component's set belongs to, for the name check (may be nil).
    void SetLibrary(const TCaComponentStore* Library) { FLibrary = Library; }
    const TCaComponentStore* GetLibrary() const { return FLibrary; }
    // The dialogs behind the "..." buttons (not owned; none: no dialog opens).
    void SetDialogs(IPropEditorDialogs* Dialogs) { FDialogs = Dialogs; }

    // OnGetCellCanEdit: Default is the column's own answer (kept for no row).
    bool CanEditCell(TObject* Row, const std::string& FieldName, bool Default) const;
    // OnGetCellIsReadOnly: the editor takes values from its list or button only.
    bool IsCellReadOnly(TObject* Row, const std::string& FieldName) const;
    // OnPickListGetOption: true when the cell has a list (it may be empty).
    bool PickList(TObject* Row, const std::string& FieldName, std::vector<std::string>& Items) const;
    // OnGetCellButtonStyle: "单位" drops down; "表达式" by the current
    // parameter's code (Style is the column's own for the other columns).
    TThunderButtonStyle ButtonStyle(const std::string& FieldName, TThunderButtonStyle Style) const;
    // The "表达式" cell of a "图形颜色" that has an expression is filled
    // with the shape colour (a colour number, set into Colour).
    bool ShapeColourCell(TObject* Row, const std::string& FieldName, int& Colour) const;
    // The "表达式" and "结果" cells of the shape-bound "图形颜色" are painted
    // as a swatch of the shape colour (set into Colour).
    bool ShapeColourSwatch(TObject* Row, const std::string& FieldName, int& Colour) const;
    // The picture of "锁住": fixed (a locked library, or a locked shape-bound
    // parameter the manager may not change), else locked or open; none for
    // a group row.
    TLockPicture LockPicture(TObject* Row) const;
    // The picture of the shape-bound "数字化类型" in its "结果" cell: "点" 0,
    // "线" 1, "线段" 2, "面" and "线式面" 3; -1 for other rows and types.
    int DigitizerPictureIndex(TObject* Row, const std::string& FieldName) const;
    // A mouse-down on "锁住": plain parameters and the shape-bound "图形颜色",
    // "数字化类型" and "线宽" change their lock; true when it changed.
    bool LockClicked(TObject* Row) const;
    // OnEditButtonClick on "表达式": "图形颜色" takes the chosen colour as
    // the component's shape colour, "其它箍筋" takes the chosen hoop
    // types, a pillar's "肢数" the chosen limbs (and the hoop steel of their
    // layouts), a beam's "肢数" only shows its layouts; any other code but
    // "图形颜色" asks for the expression editor. Value is the cell's new text.
    TSysCompEllipsis EditButton(TObject* Row, const std::string& FieldName, std::string& Value) const;
    // Before a value is stored: Value trimmed; false (after the message)
    // refuses an empty or taken "构件名称".
    bool BeforeStore(TObject* Row, const std::string& FieldName, std::string& Value) const;
    // After a value is stored: the earthwork coupling; a beam's "箍筋" (not
    // of a ring beam) gives "肢数" the text in its brackets and the hoops of
    // that layout, "侧面纵筋" resets "拉筋" to "A6", and the bars of each
    // changed steel parameter are made again; then (but for "备注") the
    // component and every set of the library are notified and recalculated.
    void AfterStore(TObject* Row, const std::string& FieldName) const;

private:
    static TCaCompParam* ParamOf(TObject* Row);
    // The first of the component's parameters named Name; nil when none.
    TCaCompParam* ParamNamed(const std::string& Name) const;
    void SetNamed(const std::string& Name, const std::string& Value) const;
    bool IsRingBeam() const;

    const TSysCompProperties& FDialog;
    const TCaComponentStore* FLibrary = nullptr;
    IPropEditorDialogs* FDialogs = nullptr;

public:
    // Stands for the colour dialog opened on Colour (a colour number); true on OK.
    std::function<bool(int& Colour)> OnChooseColor;
};

} // namespace kvld
