#pragma once
// What the library component dialog "构件属性" decides without its widgets:
// the class boxes over the library's catalogue, the direction and parasitic
// boxes with the rule that only point components (and "止水素砼带") may be
// parasitic, the checks of OK (the earthwork combinations, erroneous
// formulas, a parasitic component without hosts) and what OK writes back,
// and the commands on the component's parameter list, where a parameter of
// the group "图形信息" is always kept as its shape-bound copy.
#include <functional>
#include <string>
#include <vector>

class TCaCompParam;
class TCaComponentStore;
class TCaSimpleCompBusiType;
class TCaSysComponent;
class TObject;

namespace kvld {

struct TSysCompActions {
    bool New = false;
    bool Edit = false;
    bool Insert = false;
    bool Delete = false;
    bool Expr = false;
    bool Copy = false;
    bool Paste = false;
    bool Up = false;
    bool Down = false;
    bool operator==(const TSysCompActions&) const = default;
};

class TSysCompProperties {
public:
    struct TBox {
        std::vector<std::string> Items;
        std::string Text;
        bool Enabled = true;
    };

    // False (nothing done) for nil. Kinds is the catalogue of the component's
    // library (nil: empty class lists); Locked copies the library's lock flag.
    bool LoadComponent(TCaSysComponent* Component, const TCaSimpleCompBusiType* Kinds, bool Locked);
    TCaSysComponent* GetComponent() const { return FComponent; }
    // A row of the combination grid chosen: a library component is shown as
    // loaded (its class boxes open only for a top component of an unlocked
    // library), a group of combined parameters through its component with the
    // class boxes closed. Locked is the library's lock flag read again.
    void ChooseCombination(TObject* Row, bool Locked);
    // What the parameter grid lists: the chosen group, else the component.
    TObject* GetShown() const;
    TObject* GetGroup() const { return FGroup; }
    bool GetLocked() const { return FLocked; }
    // A box's text changed: the boxes below it are refilled.
    void SpecChanged(const std::string& Text);
    void CategoryChanged(const std::string& Text);
    // Only a point component, or one named "止水素砼带", may be parasitic:
    // any other shows "否" and loses its parasitic flag.
    void ApplyParasiticRule();
    // "宿主小类" is open.
    bool HostEnabled() const { return !FLocked && Parasitic.Text == "是" && Parasitic.Enabled; }

    // "确定": the checks, then the class, direction and parasitic flag are
    // written and the set is flagged modified (neither while locked).
    bool Ok();

    // ---- The parameter list ----
    void SetCurrentRow(TObject* Row);
    TCaCompParam* CurrentParam() const { return FCurrent; }
    TSysCompActions Actions() const;
    void SetCopyBuffer(TCaCompParam* Buffer) { FCopyBuffer = Buffer; }
    void NewParam(bool Insert);
    void EditParam();
    void DeleteParam();
    void CopyParam();
    void PasteParam();
    // "表达式": the expression editor on Shown (the text of the cell's
    // editor). "构件名称" keeps its text, after "构件类别名称已经存在！",
    // when a new name is one of Library's sets; then the component is
    // notified upward and recalculated. True when the current parameter took
    // the editor's text.
    bool EditExpression(const TCaComponentStore* Library, const std::string& Shown);
    // "向上" / "向下": Neighbour is the object of the row above / below.
    bool MoveParam(TObject* Neighbour);

    // Stands for the property dialog (mode 0 add, 1 edit); true on OK.
    std::function<bool(TCaCompParam& Param, int Mode)> OnPropertyDialog;
    std::function<bool(const std::string& Text)> OnConfirm;
    // Stands for the expression editor opened on Shown; Expr is its text on OK.
    std::function<bool(TCaSysComponent& Component, const std::string& Shown, std::string& Expr)> OnEditExpression;
    std::function<void()> OnRefresh;

    TBox Spec;
    TBox Category;
    TBox SubClass;
    TBox Direction;
    TBox Parasitic;

private:
    // A parameter of "图形信息" becomes its shape-bound copy, listed after
    // that group; the one answered is the parameter now in the list.
    TCaCompParam* StoreShapeBound(TCaCompParam* Param);
    void Recalculate();
    void Refresh();

    TCaSysComponent* FComponent = nullptr;
    TObject* FGroup = nullptr;
    const TCaSimpleCompBusiType* FKinds = nullptr;
    TCaCompParam* FCurrent = nullptr;
    TCaCompParam* FCopyBuffer = nullptr;
    bool FLocked = false;
};

} // namespace kvld
