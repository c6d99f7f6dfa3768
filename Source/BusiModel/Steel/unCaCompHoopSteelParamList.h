#pragma once
// The hoop steel parameters of one parameterized section shape, in order,
// stored as the element "HoopSteelList". It resolves their variables and
// calculates them in the order of their references.
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Steel/kvldSteelListMemento.h"
#include "BusiModel/Steel/kvldSteelParamItems.h"
#include "BusiModel/Steel/unCaCompHoopSteelParam.h"
#include "Library/BaseItem/unListIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TCaCompHoopSteelParamList : public TCaBaseItemNotify,
                                  public ICaExprTransHandler,
                                  public ICaCalculate,
                                  public ICaScript,
                                  public IList {
    KVLD_CLASS(TCaCompHoopSteelParamList, TCaBaseItemNotify)

public:
    TCaCompHoopSteelParamList() = default;
    ~TCaCompHoopSteelParamList() override;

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
    TCaCompHoopSteelParam* Items(int Index) const;
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    int IndexOfCode(std::string_view Code) const { return FItems.IndexOfCode(Code); }
    int IndexOfName(std::string_view Name) const { return FItems.IndexOfName(Name); }
    TCaCompHoopSteelParam* FindParamByCode(std::string_view Code) const { return Items(IndexOfCode(Code)); }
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

    // ---- Copying and comparing ----
    void Assign(TObject* Source) override;
    // Equal base item and every parameter equal at its position.
    bool Equals(TObject* Other) override;
    // The base item and the hoops the user changed in the other, by position.
    void AssignChanged(TCaCompHoopSteelParamList* Other);

    // ---- Overrides ----
    void SetOwner(TObject* Owner) override;
    std::string GetElementName() override { return "HoopSteelList"; }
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
    kvld::TSteelParamItems FItems{*this, "TCaCompHoopSteelParam"};
};

// The undo state of a hoop steel parameter list: its item state, both
// calculation flags and one parameter memento per parameter in list order.
class TCaParameterizeShapeHoopSteelParamListMemenTo : public kvld::TSteelListMemento<TCaCompHoopSteelParamMemento> {
    KVLD_CLASS(TCaParameterizeShapeHoopSteelParamListMemenTo, TCaBaseItemMemoTo)

public:
    TCaParameterizeShapeHoopSteelParamListMemenTo() = default;

    // Only a hoop steel parameter list is saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // The list is emptied (removal hooks run) and gets the saved parameters
    // again, exactly those and in their order.
    void RestoreState(TObject* Object) override;
};
