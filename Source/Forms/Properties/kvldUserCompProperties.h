#pragma once
// What the user component property frame decides about the parameter list of
// the template component a user defines: which rows are fixed by kind, which
// commands a row allows, and "新增", "插入", "编辑", "删除", "表达式",
// "向上" and "向下", each changing the template at once (nothing is undone
// by the frame). The widget (TfrmUserCompProperties) shows it.
#include "Forms/Common/kvldParamGridPictures.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <functional>
#include <string>
#include <vector>

class TCaCompParam;
class TCaProject;
class TCaTemplateComponent;
class TObject;

namespace kvld {

struct TUserCompActions {
    bool New = false;
    bool Insert = false;
    bool Edit = false;
    bool Delete = false;
    bool Expr = false;
    bool Up = false;
    bool Down = false;
    bool operator==(const TUserCompActions&) const = default;
};

class TUserCompProperties {
public:
    // False (nothing bound) for nil; the row commands wait for a row.
    bool LoadComponent(TCaTemplateComponent* Component);
    TCaTemplateComponent* GetComponent() const { return FComponent; }

    // A shape-bound parameter other than "图形颜色", or "构件名称" of a
    // component that may not change its name.
    bool IsFixedRow(TObject* Row) const;
    // The object of the grid's current row (a parameter, a group, or nil).
    void SetCurrentRow(TObject* Row);
    TCaCompParam* CurrentParam() const { return FCurrent; }
    TUserCompActions Actions() const { return FActions; }

    // "新增" (Insert false) and "插入": the property dialog on a new
    // parameter; on OK it is listed, else freed.
    void NewParam(bool Insert);
    // "编辑": a changed code is renamed in the other expressions.
    void EditParam();
    void DeleteParam();
    bool EditExpression();
    // "向上" / "向下": Neighbour is the object of the row above / below; true when moved.
    bool MoveParam(TObject* Neighbour);

    // ---- The frame's grid (rows are the objects of its parameter tree) ----
    // The component's project (its root); for a definition still being made
    // outside it, the project and floor (ID path) it is made for, given by
    // SetTargetProject; nil when there is neither.
    TCaProject* GetProject() const;
    void SetTargetProject(TCaProject* Project, std::string FloorIDPath);
    // The names "构件名称" offers: the project's definitions the component fits.
    const std::vector<std::string>& NameList() const { return FNames; }
    // The shape colour shown, as the component last gave it.
    int ShapeColour() const { return FShapeColour; }
    bool CanEditCell(TObject* Row, const std::string& FieldName) const;
    bool IsCellReadOnly(TObject* Row, const std::string& FieldName) const;
    // By the current parameter for "表达式"; "单位" drops down; Style is the
    // column's own for the other columns.
    TThunderButtonStyle ButtonStyle(const std::string& FieldName, TThunderButtonStyle Style) const;
    // True when the cell has a list (it may be empty).
    bool PickList(TObject* Row, const std::string& FieldName, std::vector<std::string>& Items) const;
    // Fixed by kind, else locked or open; none for a group row.
    TLockPicture LockPicture(TObject* Row) const;
    // "数字化类型" in its "结果" cell: "点" 0, "线" 1, "面" 2, "线式面" and
    // "便签" 3; -1 for other rows and types.
    int DigitizerPictureIndex(TObject* Row, const std::string& FieldName) const;
    // A click on "锁定" of a row not fixed by kind changes its lock; the
    // commands follow. True when it changed.
    bool LockClicked(TObject* Row);
    // The colour chosen for "图形颜色" becomes the shape colour.
    void ColourChosen(int Colour);
    // Before a value is stored: Value trimmed; false (after the message)
    // refuses an empty "构件名称" or one another definition of the floor has.
    bool BeforeStore(TObject* Row, const std::string& FieldName, std::string& Value) const;
    // After a value was stored: the component is told and recalculated, the
    // shape colour read again and the project's observers told.
    void AfterStore();

    // Stands for the property dialog (mode 0 add, 1 edit); true on OK.
    std::function<bool(TCaCompParam& Param, int Mode)> OnPropertyDialog;
    // Stands for "编辑表达式": the text in, the new expression out; false on cancel.
    std::function<bool(TCaTemplateComponent& Component, std::string& Expr)> OnEditExpression;
    std::function<bool(const std::string& Text)> OnConfirm;
    std::function<void(const std::string& Text)> OnInfo;
    // The rows are read again.
    std::function<void()> OnRefresh;

private:
    void UpdateActions();
    void Recalculate();
    void Refresh();

    TCaTemplateComponent* FComponent = nullptr;
    TCaCompParam* FCurrent = nullptr;
    bool FGroupRow = false;
    TUserCompActions FActions;
    std::vector<std::string> FNames;
    int FShapeColour = 0;
    TCaProject* FTargetProject = nullptr;
    std::string FTargetFloorPath;
};

} // namespace kvld
