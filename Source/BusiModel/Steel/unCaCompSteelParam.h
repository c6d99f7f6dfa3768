#pragma once
// One reinforcement parameter of a parameterized section shape: a bar notation
// or bar setting ("全部纵筋", "箍筋", "肢数", "拉筋", "侧面纵筋", "钢筋锚固",
// "钢筋搭接", ...) kept in the shape's steel parameter list. A few codes take
// their text from other parameters of the list, from the owning component or
// from the project's steel calculation settings. Stored as the element "CP".
#include "BusiModel/Params/unCaCompParam.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSteelParamList;

namespace kvld {

// Registers the steel, hoop steel and digitizer-shape parameters and their lists with the base-item factory by
// class name (start-up and test set-up), paired with the unregistration.
void RegisterCompSteelParamClasses();
void UnregisterCompSteelParamClasses();

} // namespace kvld

class TCaCompSteelParam : public TCaCompParam {
    KVLD_CLASS(TCaCompSteelParam, TCaCompParam)

public:
    TCaCompSteelParam();

    // ---- Overrides ----
    // Stores the code as it is: no duplicate check, no change notice.
    void SetCode(std::string_view Value) override;
    void BeforeInsert(TObject*, int) override {}
    // From another steel parameter: the base copy, then its stored expression
    // and the fields of the element CP.
    void Assign(TObject* Source) override;
    // The synchronised text; an unchanged inherited code reads what its
    // component derives; "拉筋" is empty without side bars and takes its
    // default while its own text is empty.
    std::string GetParamExpr() override;
    // An equal text does nothing, except for "肢数", whose legs are reset each
    // time. The change is announced before the text is stored; then by code:
    // "肢数" resets "B" and "H", an empty "侧面纵筋" empties "拉筋", and
    // "钢筋锚固"/"钢筋锚固2" derive the unchanged lap lengths.
    void SetParamExpr(std::string_view Value) override;
    // The component above the shape (past a beam's span shapes; a definition
    // answers with its current template); nullptr when none.
    TCaBaseComponent* GetOwnerComponent() const override;
    // The base comparison plus the stored expression text, DefExpr, script,
    // IsSumItem, DispExprType, ParamType and Digits.
    bool Equals(TObject* Other) override;
    std::unique_ptr<TCaCompParamMemenTo> NewMemento() const override;
    // "<CP" + the steel attributes + ">" + "EXPR" + "</CP>".
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // ---- ICaScript: every question goes to the owning list ----
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // A calculated parameter that refers to "构件" becomes stale and its list
    // hears of it.
    virtual void Invalidate();

    // ---- Non-virtual ----
    TCaCompSteelParamList* GetOwnerSteelList() const;
    // The owning list's owner (the parameterized shape); nullptr outside a steel list.
    TObject* GetOwnerShape() const;
    // The expression contains "[" + code + "]" or "[pm!" + code + "]" of Other.
    bool DependsOnParam(const TCaCompParam& Other) const;
    bool UsesComponentScope() const;
    // Codes whose text the component derives until the user changes them.
    static bool IsInheritedCode(std::string_view Code);
    bool IsInheritedCode() const { return IsInheritedCode(GetCode()); }
    // An unchanged parameter of a template component takes the text the
    // component derives for it.
    void RefreshInheritedExpr();
    // "B" and "H" of the list become "1" for beams, pillars, pile caps,
    // foundation beams and hidden beams.
    void ResetHoopLegParams();
    bool ListHasSideSteel() const;
    // Stores the text in the expression only: no test, no notice, no flags.
    void StoreExprText(std::string_view Text);
    // The contents of every "[...]" of the expression, in order.
    void CollectReferences(std::vector<std::string>& List) const;
    // The tie bars the steel calculation settings give for the component's
    // sub-class and the section width "b"; empty when nothing answers.
    std::string GetDefaultTieExpr() const;
    // "全部纵筋" of a rectangle section is edited in its own window.
    void AdjustEditTypeOnLoad();
    // A calculated dependent of the message's sender announces the change.
    void NotifyIfDependsOn(const TMessage& Message);

    std::string GetSteelDropDownItem() const { return FSteelDropDownItem.str(); }
    void SetSteelDropDownItem(std::string_view Value) { FSteelDropDownItem = Value; }
    bool GetIC() const { return FIC; }
    void SetIC(bool Value) { FIC = Value; }

protected:
    bool DispatchMessage(TMessage& Message) override;
    TCalcRules GetCalcRules() const override { return kShapeListCalcRules; }

private:
    // The lap length from a new anchorage text (see the source).
    void UpdateLapLength(std::string_view Anchorage);
    std::string ComponentSubClass() const;

    kvld::PageString FSteelDropDownItem;
    bool FIC = false;
};

// The undo state of a steel parameter: the component parameter's plus the
// drop-down text and the IC flag.
class TCaCompSteelParamMemento : public TCaCompParamMemenTo {
    KVLD_CLASS(TCaCompSteelParamMemento, TCaCompParamMemenTo)

public:
    TCaCompSteelParamMemento() = default;

    // Only steel parameters are saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // The component parameter's restore, then the two own fields.
    void RestoreState(TObject* Object) override;

private:
    std::string FDropDownItem;
    bool FIC = false;
};
