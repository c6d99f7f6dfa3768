#pragma once
// What a component asks of its own parameter list. The parameter list lives in a
// layer above the components, so a component reaches it through this interface,
// which the list implements.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaBaseItem;
class TObjectList;
class TCaCompParam;
class TCaCompParamList;
class TCaMemenTo;
class TObject;
struct TMessage;
struct TCaSimpleParam;

// One parameter of the list as a component sees it.
struct TCaCompParamState {
    bool FExists = false;
    // Flagged as a quantity (IsChecked).
    bool FIsQuantity = false;
    bool FIsNumber = false;
    bool FInCalc = false;
    // Changed by the user away from its definition.
    bool FIsChanged = false;
    // Its kept value is out of date.
    bool FIsStale = false;
    std::string FUnits;
    std::string FResult;
    std::string FExpr;
    double FValue = 0;
};

// What the quantities of a component read of one of its parameters, without
// evaluating its total (which may ask the component for its sums).
struct TCaCompQtyParts {
    bool FExists = false;
    bool FIsChecked = false;
    bool FIsNumber = false;
    std::string FName;
    std::string FGroup;
    std::string FUnits;
    // The formula (ParamMathExpr) and the computation text.
    std::string FMathExpr;
    std::string FCalcText;
    // The value of its own expression rounded, its adjustment, and the
    // deduction its component's rule results hold for it, with their text.
    double FOriginal = 0;
    double FAdjust = 0;
    double FDeduct = 0;
    std::string FDeductText;
};

class ICaCompParamAccess {
public:
    // The list itself, for comparing, copying and owning.
    virtual TCaBaseItem* GetParamListItem() = 0;
    virtual TCaCompParamList* GetCompParamList() = 0;
    // The parameter of that code (exact case); FExists false when none.
    virtual TCaCompParamState GetParamState(std::string_view Code) = 0;
    // The parameters of Codes, in order, as GetParamState reads them, for a
    // question that wants their values only: FResult and FExpr may be left
    // empty. States holds as many entries as Codes.
    virtual void GetParamValueStates(std::span<const std::string_view> Codes, std::span<TCaCompParamState> States)
    {
        for (std::size_t i = 0; i < Codes.size(); ++i)
            States[i] = GetParamState(Codes[i]);
    }
    virtual TCaCompParam* FindCompParam(std::string_view Code) = 0;
    // Sets the expression of the parameter of that code; nothing when none.
    virtual void SetParamExprOfCode(std::string_view Code, std::string_view Expr) = 0;
    // Sets the units of the parameter of that code; nothing when none.
    virtual void SetParamUnitsOfCode(std::string_view Code, std::string_view Units) = 0;
    // Evaluates the list: 0 or its error code.
    virtual int CalculateParamList() = 0;
    // Calculates every parameter again, also those calculated already.
    virtual int RecalculateParamList() { return CalculateParamList(); }
    // Whether some parameter of the group (exact case) is displayed.
    virtual bool HasDisplayedParamInGroup(std::string_view Group) = 0;
    virtual bool HasCombinParams() = 0;
    // Appends to Groups (owning) the groups of the parameters flagged as
    // combined, in list order: each parameter joins the group its collect
    // information names, made for Component when Groups has none of that name.
    virtual void CollectCombinGroups(TCaBaseComponent* Component, TObjectList& Groups) = 0;
    // The collect information of a parameter flagged as combined; false for
    // any other parameter.
    virtual bool GetCombinInfo(TCaCompParam* Param, std::string& CollectInfo) = 0;
    // Every reference "[" + OldText + "]" of the list's parameters (any case)
    // becomes "[" + NewText + "]".
    virtual void ReplaceReferenceText(TCaCompParam* Changed, std::string_view OldText, std::string_view NewText) = 0;
    // The comparison of merging components: same count, pairs compared but
    // for the name, the section size, inherited parameters changed on neither
    // side and read-only parameters. False for another object.
    virtual bool IsSameChangedParamList(TCaBaseItem* Other) = 0;
    // Takes over the parameters of another list (nothing for another object).
    virtual void MergeParamListFrom(TCaBaseItem* Source) = 0;
    // Clears the changed marks of every parameter.
    virtual void ClearParamChangedFlags() = 0;
    // Each parameter of Params (a list of parameters) gives the list's
    // parameter of its code its quantity flag.
    virtual void CopyQtyFlagsFrom(const TObjectList& Params) = 0;
    // Own takes Source's values and is told of the change; when its code
    // changed, the references to the old code follow the new one.
    virtual void TakeParamFrom(TCaCompParam* Own, TObject* Source) = 0;
    // Removes the parameter of that code; nothing when none.
    virtual void RemoveParamOfCode(std::string_view Code) = 0;
    // Appends a copy of Source (a parameter), told of the change, unless the
    // list has a parameter of its code.
    virtual void AppendParamCopy(TObject* Source) = 0;
    // Some parameter was changed by the user.
    virtual bool AnyParamChangedByUser() = 0;
    // Appends a plain record of every feature parameter ("特征参数"), in order;
    // how many. Nothing by default.
    virtual int CollectFeatureParamRecords(std::vector<TCaSimpleParam>& /*List*/) { return 0; }
    // A memento of the list holding its present state.
    virtual std::unique_ptr<TCaMemenTo> SaveParamListState() = 0;
    // The codes of the parameters in list order.
    virtual std::vector<std::string> GetParamCodes() = 0;
    // The codes, in list order, whose parameter (the one its code finds) is
    // of one of Groups (exact case).
    virtual std::vector<std::string> GetParamCodesInGroups(std::span<const std::string_view> Groups)
    {
        std::vector<std::string> codes;
        for (std::string& code : GetParamCodes())
            if (std::ranges::find(Groups, GetQtyParts(code, false).FGroup) != Groups.end())
                codes.push_back(std::move(code));
        return codes;
    }
    // The texts (formula, computation and deduction texts) only WithTexts.
    virtual TCaCompQtyParts GetQtyParts(std::string_view Code, bool WithTexts) = 0;
    // Calculates the parameter of that code and lets its dependents follow.
    virtual void CalcParamOfCode(std::string_view Code) = 0;
    // Every parameter of the group (exact case) but Except is shown or hidden.
    virtual void SetGroupDisplay(std::string_view Group, std::string_view Except, bool Value) = 0;

    // ---- What the component's change handling asks of its list (by default nothing) ----
    // Every shape-bound parameter hears the change.
    virtual void NotifyShapeBoundParams(const TMessage& /*Message*/) {}
    // The parameters that depend on the sender (a parameter of the list) are
    // recalculated, then the owner component hears of the change.
    virtual void DispatchParamChange(TMessage& /*Message*/) {}
    // Some parameter's expression refers to "承台桩总数".
    virtual bool HasPileCapTotalRef() { return false; }
    // Param is a deduction calculation parameter of the owner component's kind.
    virtual bool IsDeductionCalcParamOf(TObject* /*Param*/) { return false; }
    // The parameter of that code as an object; nullptr when none.
    virtual TObject* GetParamObject(std::string_view /*Code*/) { return nullptr; }
    // Code is one the parameter-picture code table ("参数图相关参数.xml") lists
    // for the owner component's kind: a parameter its kind is expected to have.
    virtual bool IsKindShapeParamCode(std::string_view /*Code*/) { return false; }

protected:
    ~ICaCompParamAccess() = default;
};
