#pragma once
// The owning storage and the list rules that the steel, hoop-steel and
// digitizer-shape parameter lists of a section shape share: only parameters of
// the list's own class that it already owns are taken, codes and names are
// found in any case, items hear of their insertion and removal, and the list is
// calculated in the order of its parameters' bracketed references.
#include "BusiModel/Params/kvldOwnedItems.h"

#include <string>
#include <string_view>
#include <vector>

class TObject;
class TCaBaseItem;
class TCaCompParam;

namespace kvld {

class TSteelParamItems {
public:
    // List is the owner the items must have; ClassName the class they must be of.
    TSteelParamItems(TCaBaseItem& List, std::string_view ClassName) : FList(List), FClassName(ClassName) {}

    // The parameter of the list's class that Item is; nullptr for anything else.
    TCaCompParam* Accepted(TObject* Item) const;
    // -1 unless Item is of the class; raises "该参数父项不是自身,链接有问题，无法新增!"
    // when its owner is not the list. No duplicate check. Answers the index.
    int Add(TObject* Item);
    // Other objects are ignored; the owner check, then "参数代号重复,无法新增!"
    // and "参数名称重复,无法新增!" (any case); outside 0..Count appends.
    void Insert(int Index, TObject* Item);
    // Item must be a TCaBaseItem ("TCaShapeParamList的子项必须是TCaBaseItem或其派生类!");
    // its removal hook runs first. Remove frees it, Extract hands it back.
    TObject* Extract(TObject* Item);
    int Remove(TObject* Item);
    // The same check for the item at Index (nullptr outside the list).
    void Delete(int Index) { Remove(At(Index)); }
    // Removal hook and delete, last first.
    void Clear();
    // Delete, last first, without the hook.
    void ClearQuiet() { FItems.DeleteAll(); }
    // Appends without checks or hooks (copies).
    void AppendQuiet(TCaCompParam* Param);
    void Move(int CurIndex, int NewIndex) { FItems.Move(CurIndex, NewIndex); }

    int Count() const { return FItems.Count(); }
    int IndexOf(const TObject* Item) const { return FItems.IndexOf(Item); }
    TObject* At(int Index) const { return FItems.At(Index); }
    TCaCompParam* Param(int Index) const;
    // The items as they are now, for walks during which items may leave.
    std::vector<TObject*> Snapshot() const { return {FItems.begin(), FItems.end()}; }

    int IndexOfCode(std::string_view Code) const;
    int IndexOfName(std::string_view Name) const;

    // Indices of all parameters, each after the parameters its bracketed codes
    // name; a scoped reference ("pm!b") orders nothing.
    std::vector<int> DependencyOrder() const;
    // Calculates every parameter once in that order, InCalc set meanwhile;
    // what stays uncalculated goes to the calculation pool of the nearest
    // ancestor that has an owner. Raises nothing.
    void CalculateAll(bool& InCalc);

private:
    TCaBaseItem& FList;
    std::string FClassName;
    TOwnedItems FItems;
};

} // namespace kvld
