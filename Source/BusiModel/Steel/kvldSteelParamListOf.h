#pragma once
// What the steel, dig-shape and hoop parameter lists of a section shape share
// between the notifying item and each list: the interfaces they answer, the
// list operations and look-ups by code and name (the rules of
// kvld::TSteelParamItems), the texts of a parameter by code, and the
// calculated and calculating flags. Each list keeps its element, storage,
// variables, calculation and copying. Everything lives in the list itself
// (no storage of its own beside the items), as undo pages require.
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Steel/kvldSteelParamItems.h"
#include "Library/BaseItem/unListIntf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

template <class TItem>
class TSteelParamListOf : public TCaBaseItemNotify,
                          public ICaExprTransHandler,
                          public ICaCalculate,
                          public ICaScript,
                          public IList {
public:
    TObject* GetSelfObject() override { return this; }

    // ---- List operations: the rules of kvld::TSteelParamItems ----
    int Add(TObject* Item) override { return FItems.Add(Item); }
    void Insert(int Index, TObject* Item) override { FItems.Insert(Index, Item); }
    void Delete(int Index) override { FItems.Delete(Index); }
    int Remove(TObject* Item) override { return FItems.Remove(Item); }
    TObject* Extract(TObject* Item) override { return FItems.Extract(Item); }
    void Move(int CurIndex, int NewIndex) override { FItems.Move(CurIndex, NewIndex); }
    void Clear() override { FItems.Clear(); }
    // Deletes every item, last first, without the removal hook (before a new read).
    void ClearQuiet() { FItems.ClearQuiet(); }
    int GetCount() const override { return FItems.Count(); }
    int Count() const { return GetCount(); }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    TObject* GetItem(int Index) const override { return FItems.At(Index); }
    // nullptr outside 0..Count-1.
    TItem* Items(int Index) const { return dynamic_cast<TItem*>(FItems.At(Index)); }
    // The list keeps its order.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    // ---- Look-ups (codes and names in any case) ----
    int IndexOfCode(std::string_view Code) const { return FItems.IndexOfCode(Code); }
    int IndexOfName(std::string_view Name) const { return FItems.IndexOfName(Name); }
    TItem* FindParamByCode(std::string_view Code) const { return Items(IndexOfCode(Code)); }
    // Empty when there is no such parameter.
    void GetParamExprByCode(std::string_view Code, std::string& Text) const
    {
        TItem* param = FindParamByCode(Code);
        Text = param ? param->GetParamExpr() : std::string();
    }
    void GetParamResultByCode(std::string_view Code, std::string& Text) const
    {
        TItem* param = FindParamByCode(Code);
        Text = param ? param->GetParamResult() : std::string();
    }
    // Indices of all parameters, each after the parameters its bracketed codes name.
    std::vector<int> SortByDependency() const { return FItems.DependencyOrder(); }

    // ---- ICaScript: a calculated parameter that is not calculating answers
    // by its code; anything else goes to the owner ----
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        return FItems.GetVarValue(Name, Value, Unit);
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view Name) override { return FItems.GetNamespaceObject(Name); }

    // ---- ICaExprTransHandler ----
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string&, bool,
                      std::string_view Unit, bool Expand) override
    {
        FItems.TranslateVar(Name, Kind, Text, Unit, Expand);
    }

    // ---- Calculation ----
    // Every parameter in the order of its references once; what stays
    // uncalculated goes to the calculation pool up the owners. Raises nothing.
    virtual int CalculateAll()
    {
        if (FCalculated)
            return 0;
        FItems.CalculateAll(FInCalc);
        FCalculated = true;
        return 0;
    }
    int Calculate() override { return CalculateAll(); }
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    bool GetInCalc() const { return FInCalc; }
    void InvalidateAll()
    {
        FCalculated = false;
        FItems.template ForEachParam<TItem>([](TItem& Param) { Param.Invalidate(); });
    }

protected:
    // Every item must be of class TItem.
    TSteelParamListOf() : FItems(*this, TItem::StaticClassInfo()) {}
    ~TSteelParamListOf() override = default;

    bool FCalculated = false;
    bool FInCalc = false;
    TSteelParamItems FItems;
};

} // namespace kvld
