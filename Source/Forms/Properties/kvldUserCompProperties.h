#pragma once
// What the user component property frame decides about the parameter list of
// the template component a user defines: which rows are fixed by kind, which
// commands a row allows, and "新增", "插入", "编辑", "删除", "表达式",
// "向上" and "向下", each changing the template at once (nothing is undone
// by the frame). The widget (TfrmUserCompProperties) shows it.
#include <functional>
#include <string>

class TCaCompParam;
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

    // Stands for the property dialog (mode 0 add, 1 edit); true on OK.
    std::function<bool(TCaCompParam& Param, int Mode)> OnPropertyDialog;
    // Stands for "编辑表达式": the text in, the new expression out; false on cancel.
    std::function<bool(TCaTemplateComponent& Component, std::string& Expr)> OnEditExpression;
    std::function<bool(const std::string& Text)> OnConfirm;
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
};

} // namespace kvld
