#pragma once
// The owning, ordered list of the parameters of one parameterized shape: its
// input parameters ("ShapeParamList", element CSLIST) or its results
// ("FShapeResultList", element RTLIST), and the "X" and "Y" of an outline
// point. It resolves its parameters' variables, calculates them in dependency
// order, shows references for display and carries change notices between the
// parameters and the shape.
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/kvldMementoChildren.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "Library/BaseItem/unListIntf.h"
#include "BusiModel/Params/kvldOwnedItems.h"

#include <string>
#include <string_view>
#include <vector>

class TCaParameterizeShapeParam;
class TCaParameterizeShapeParamMemento;

class TCaParameterizeShapeParamList : public TCaBaseItemNotify,
                                      public ICaExprTransHandler,
                                      public ICaCalculate,
                                      public ICaScript,
                                      public IList {
    KVLD_CLASS(TCaParameterizeShapeParamList, TCaBaseItemNotify)

public:
    TCaParameterizeShapeParamList() = default;
    ~TCaParameterizeShapeParamList() override;

    TObject* GetSelfObject() override { return this; }

    // ---- List operations ----
    // -1 unless Item is a shape parameter; raises "该参数父项不是自身,链接有问题，无法新增!"
    // when its owner is not the list. No duplicate check. Answers the index.
    int Add(TObject* Item) override;
    // Other objects are ignored; the owner check, then "参数代号重复,无法新增!"
    // and "参数名称重复,无法新增!" (any case); outside 0..Count appends.
    void Insert(int Index, TObject* Item) override;
    // Item must be a TCaBaseItem ("TCaShapeParamList的子项必须是TCaBaseItem或其派生类!");
    // its removal hook runs first. Delete and Remove free it, Extract hands it back.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    // Removal hook and delete, last first.
    void Clear() override;
    // Delete every item, last first, without the hook.
    virtual void DeleteAll();
    int GetCount() const override { return FItems.Count(); }
    int Count() const { return GetCount(); }
    int IndexOf(TObject* Item) const override;
    TObject* GetItem(int Index) const override;
    // nullptr outside 0..Count-1.
    TCaParameterizeShapeParam* Items(int Index) const;
    // The list keeps its order.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}
    virtual void AssignArray(TObject*) {}

    // ---- Lookups (codes and names in any case) ----
    int IndexOfCode(std::string_view Code) const;
    int IndexOfName(std::string_view Name) const;
    TCaParameterizeShapeParam* FindParamByCode(std::string_view Code) const;
    // SetParamExpr of the parameter when its expression differs (exactly).
    void SetParamExprByCode(std::string_view Code, std::string_view Text);
    // Empty when there is no such parameter.
    void GetParamExprByCode(std::string_view Code, std::string& Text) const;
    void GetParamResultByCode(std::string_view Code, std::string& Text) const;
    // 0 without such a parameter; it is calculated first when it is not.
    double GetParamFloatByCode(std::string_view Code) const;
    // The stored value without calculation; 0 without such a parameter.
    double GetRealParamFloatByCode(std::string_view Code) const;
    // A new parameter with Code as code and name (Name only takes part in the
    // duplicate check), DefExpr and expression Expr; answers its index.
    int AddParam(std::string_view Code, std::string_view Name, std::string_view Expr, std::string_view Group,
                 TCaParamType Type, TCaParamEditType EditType, std::string_view Units);
    // No parameter reports an error code.
    bool AllParamsValid() const;
    // Indices of all parameters, each after the parameters of this list its
    // bracketed fields name; a field with a scope ("pm!b") orders nothing.
    std::vector<int> SortByDependency() const;

    // ---- ICaScript ----
    virtual TCaParameterizeShapeParamList* ResolverNoOp() { return this; }
    // "起点高" and "终点高" are the start and end values of "h"; a code names
    // the value of its parameter when that is calculated and not calculating;
    // anything else goes to the owner.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- ICaExprTransHandler ----
    // Kind 3: the parameter's display text ("起点截面高" and "终点截面高" are
    // looked up as "h"); otherwise the name.
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    // ---- Calculation ----
    // Every parameter in dependency order once; what stays uncalculated goes
    // to the calculation pool up the owners. Raises nothing; answers 0.
    virtual int CalculateAll();
    int Calculate() override { return CalculateAll(); }
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    bool GetInCalc() const { return FInCalc; }

    // ---- Notification ----
    // The component changed: every parameter hears of it.
    virtual void NotifyComponentChanged(const TMessage& Message);
    // A parameter passed a change up: its dependents become stale, and the
    // shape's handler hears of a change of one of its own parameters.
    void OnParamChanged(TMessage& Message);
    // A component parameter named Name changed: every parameter whose
    // expression contains the name recalculates (RecalcIfReferences).
    void RecalcIfReferences(std::string_view Name);

    // ---- Copying and comparing ----
    void Assign(TObject* Source) override;
    void AssignChangedFrom(TCaParameterizeShapeParamList* Source);
    void AssignUnchangedFrom(TCaParameterizeShapeParamList* Source);
    bool Equals(TObject* Other) override;
    bool EqualsIgnoringSlabThickness(TCaParameterizeShapeParamList* Other);
    void SyncExprsFrom(TCaParameterizeShapeParamList* Other);

    // ---- Overrides ----
    void SetOwner(TObject* Owner) override;
    // "<" + name + " CA=..>", each parameter as "CP", closing tag; the name is
    // the one the writing owner gave, "CSLIST" without one.
    std::string GetElementName() override { return "CSLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Ends on "CSLIST" or "RTLIST", in any case.
    int EndElement(std::string_view Name, int& Action) override;

protected:
    friend class TCaParameterizeShapeParamListMemenTo;
    bool DispatchMessage(TMessage& Message) override;

private:
    void CheckOwner(TObject* Item) const;
    TCaParameterizeShapeParam* Append(TCaParameterizeShapeParam* Param);
    bool EqualItems(TCaParameterizeShapeParamList* Other, bool SkipSlabThickness);

    bool FCalculated = false;
    bool FInCalc = false;
    kvld::TOwnedItems FItems;
};

// The undo state of a shape parameter list: its item state, both flags and
// one parameter memento per parameter in list order.
class TCaParameterizeShapeParamListMemenTo : public TCaBaseItemMemoTo,
                                             public kvld::TMementoChildren<TCaParameterizeShapeParamMemento> {
    KVLD_CLASS(TCaParameterizeShapeParamListMemenTo, TCaBaseItemMemoTo)

public:
    TCaParameterizeShapeParamListMemenTo() = default;

    void SaveState(TObject* Object) override;
    // Restores each saved parameter by code; a missing one is created again.
    void RestoreState(TObject* Object) override;

protected:
    // Only parameter mementos are taken (Add answers -1 for others).
    TCaParameterizeShapeParamMemento* AdoptChild(TObject* Item) override;

private:
    bool FCalculated = false;
    bool FInCalc = false;
};
