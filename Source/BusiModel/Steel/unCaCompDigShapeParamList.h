#pragma once
// The digitizer-shape parameters of one parameterized section shape, in
// order, stored as the element "DSPLIST": the values that shape its placed
// instances on the plan. Found by code in any case; a parameter's name is its code.
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Steel/kvldSteelListMemento.h"
#include "BusiModel/Steel/kvldSteelParamItems.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "Library/BaseItem/unListIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TCaCompDigShapeParamList : public TCaBaseItemNotify,
                                 public ICaExprTransHandler,
                                 public ICaCalculate,
                                 public ICaScript,
                                 public IList,
                                 public kvld::ICompParamOwnerList {
    KVLD_CLASS(TCaCompDigShapeParamList, TCaBaseItemNotify)

public:
    TCaCompDigShapeParamList() = default;
    ~TCaCompDigShapeParamList() override;

    TObject* GetSelfObject() override { return this; }

    // ---- List operations: the rules of kvld::TSteelParamItems ----
    int Add(TObject* Item) override { return FItems.Add(Item); }
    void Insert(int Index, TObject* Item) override { FItems.Insert(Index, Item); }
    void Delete(int Index) override { FItems.Delete(Index); }
    int Remove(TObject* Item) override { return FItems.Remove(Item); }
    TObject* Extract(TObject* Item) override { return FItems.Extract(Item); }
    void Move(int CurIndex, int NewIndex) override { FItems.Move(CurIndex, NewIndex); }
    void Clear() override { FItems.Clear(); }
    void ClearQuiet() { FItems.ClearQuiet(); }
    int GetCount() const override { return FItems.Count(); }
    int Count() const { return GetCount(); }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    TObject* GetItem(int Index) const override { return FItems.At(Index); }
    TCaCompDigShapeParam* Items(int Index) const;
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    // ---- Lookups ----
    int IndexOfCode(std::string_view Code) const override { return FItems.IndexOfCode(Code); }
    int IndexOfName(std::string_view Name) const { return FItems.IndexOfName(Name); }
    TCaCompDigShapeParam* FindParamByCode(std::string_view Code) const { return Items(IndexOfCode(Code)); }
    void GetParamExprByCode(std::string_view Code, std::string& Text) const;
    void GetParamResultByCode(std::string_view Code, std::string& Text) const;
    // SetParamExpr only when the text differs (exactly).
    void SetParamExprByCode(std::string_view Code, std::string_view Text);
    // 0 without such a parameter; otherwise its expression text as a number
    // after calculating it, 100 when the text is no number.
    double GetParamFloatByCode(std::string_view Code) const;
    // A new parameter with Code as code and name (Name only takes part in the
    // duplicate check); answers its index.
    int AddParam(std::string_view Code, std::string_view Name, std::string_view Expr, std::string_view Group,
                 TCaParamType Type, TCaParamEditType EditType, std::string_view Units);
    // AddParam for a new code; otherwise the parameter with the code takes the
    // values in place. Answers its index.
    int AddOrUpdateParam(std::string_view Code, std::string_view Name, std::string_view Expr, std::string_view Group,
                         TCaParamType Type, TCaParamEditType EditType, std::string_view Units);
    std::vector<int> SortByDependency() const { return FItems.DependencyOrder(); }

    // ---- ICaScript ----
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- ICaExprTransHandler ----
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    // ---- Calculation ----
    virtual int CalculateAll();
    int Calculate() override { return CalculateAll(); }
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    bool GetInCalc() const { return FInCalc; }
    void InvalidateAll();

    // ---- ICompParamOwnerList ----
    void ParamCodeChanged(TCaCompParam*, std::string_view) override {}
    TCaBaseComponent* GetOwnerComponent() const override;

    // A parameter of the list changed: its dependents announce it, and the
    // shape hears of a change of its own parameter.
    void OnParamChanged(TMessage& Message);

    // ---- Copying and comparing ----
    void Assign(TObject* Source) override;
    // Equal base item and every parameter equal at its position.
    bool Equals(TObject* Other) override;
    // The base item and the parameters the user changed in the other, by position.
    void AssignChanged(TCaCompDigShapeParamList* Other);
    // Drops the codes the other lacks, takes over what differs (a global
    // parameter also its expression, announced) and adds what is missing.
    void SyncFrom(TCaCompDigShapeParamList* Other);

    // ---- Overrides ----
    void SetOwner(TObject* Owner) override;
    std::string GetElementName() override { return "DSPLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    bool DispatchMessage(TMessage& Message) override;

private:
    template <class> friend class kvld::TSteelListMemento;

    bool FCalculated = false;
    bool FInCalc = false;
    kvld::TSteelParamItems FItems{*this, "TCaCompDigShapeParam"};
};

// The undo state of a digitizer-shape parameter list: its item state, both
// calculation flags and one parameter memento per parameter in list order.
class TCaCompDigShapeParamListMemenTo : public kvld::TSteelListMemento<TCaCompDigShapeParamMemento> {
    KVLD_CLASS(TCaCompDigShapeParamListMemenTo, TCaBaseItemMemoTo)

public:
    TCaCompDigShapeParamListMemenTo() = default;

    // Only a digitizer-shape parameter list is saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // Restores each saved parameter by code, creating a missing one; a
    // parameter added since the memento was taken stays.
    void RestoreState(TObject* Object) override;
};
