#pragma once
// A condition set: the named facts of one case (such as "构件大类" = "墙")
// against which a decision rule is evaluated, in order. Callers build one,
// evaluate rules against it and free it. The set owns its conditions.
#include "Library/BaseItem/unListIntf.h"
#include "Library/Rules/unCond.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCondSet : public TObject, public IList {
    KVLD_CLASS(TCondSet, TObject)

public:
    TCondSet(std::string_view Code = {}, std::string_view Name = {}) : FCode(Code), FName(Name) {}
    ~TCondSet() override;
    TCondSet(const TCondSet&) = delete;
    TCondSet& operator=(const TCondSet&) = delete;

    const std::string& GetCode() const { return FCode; }
    void SetCode(std::string_view Value) { FCode = Value; }
    const std::string& GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }

    // -1 when a condition of that name exists (names compare exactly); else the
    // index of the appended condition.
    int AddCond(std::string_view Name, std::string_view Value, std::string_view DefValue = {});
    // -1 when the name exists; an index outside 0..Count-1 appends. Answers the
    // index used.
    int InsertCond(int Index, std::string_view Name, std::string_view Value, std::string_view DefValue = {});
    // Ignored when absent.
    void DeleteCond(std::string_view Name);
    int IndexOfName(std::string_view Name) const;
    int Count() const { return static_cast<int>(FConds.size()); }
    // Empty for a missing name or an index out of range.
    std::string GetCondValue(std::string_view Name) const;
    std::string GetCondDefValue(std::string_view Name) const;
    // False when there is no condition of that name.
    bool SetCondValue(std::string_view Name, std::string_view Value);
    std::string GetCondName(int Index) const;
    std::string GetCondValueAt(int Index) const;
    // Name, "=" and Value run together: the text rules compare against.
    std::string GetCondText(int Index) const;
    // Every Value becomes its DefValue.
    void ResetValues();
    // nullptr out of range.
    TCond* Items(int Index) const;

    // From another set: code, name and a copy of every condition; other
    // sources are ignored.
    void Assign(const TObject* Source);

    // IList. Add and Insert take a condition over; anything that is no
    // condition fails the assertion "子项必须是TCond或它的派生类！" and stays
    // the caller's.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // A bad index raises the list's index error.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override { FConds.clear(); }
    int GetCount() const override { return Count(); }
    int IndexOf(TObject* Item) const override;
    TObject* GetItem(int Index) const override { return Items(Index); }
    // By published properties, key by key (see CompareByProps).
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;

protected:
    virtual std::unique_ptr<TCond> CreateCond();

private:
    static TCond* AsCond(TObject* Item);
    std::unique_ptr<TCond> MakeCond(std::string_view Name, std::string_view Value, std::string_view DefValue);

    std::string FCode;
    std::string FName;
    std::vector<std::unique_ptr<TCond>> FConds;
};
