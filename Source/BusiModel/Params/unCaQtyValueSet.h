#pragma once
// The quantities a bill or quota item collects, one leaf per contributing
// object under that object's ID path, with a running subtotal at every level:
// the item's total is the root's value, its contributors are the leaves. A path
// is "1" (the root's ID) followed by "\" and the child IDs level by level; a
// last segment "*" stands for the node before it.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Params/unCaQtyValueSetIntf.h"

#include <memory>
#include <string>
#include <string_view>

class TQtyTag;

class TCaQtyValueSet : public TCaPersistentBaseItem, public IValueSet {
    KVLD_CLASS(TCaQtyValueSet, TCaPersistentBaseItem)

public:
    TCaQtyValueSet();
    ~TCaQtyValueSet() override;

    TQtyTag* GetRootTag() const { return FRootTag.get(); }

    // The object at which paths start; kept only when it resolves IDs.
    void SetDataSource(TObject* Source);
    TObject* GetDataSource() const { return FDataSource; }
    // The data object of the node the path names; nullptr when there is none.
    TObject* GetDataByPath(std::string_view Path);

    // IValueSet
    void AddValue(std::string_view Path, double X) override;
    void AddValueSet(IValueSet* Other, double Factor) override;
    void RemoveValue(std::string_view Path) override;
    void Clear() override;
    int IndexOf(std::string_view Path) override;
    void SetValue(std::string_view Path, double X) override;
    double GetValue(std::string_view Path) override;
    double GetValueByIndex(int Index) override;
    std::string GetPathByIndex(int Index) override;
    int GetCount() override;
    double GetTotal() override;
    void RoundValues(int Digits) override;

    // Replaces the tree by a copy of another set's.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return ElementNameOr("QTSET"); }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    // AddValue (Replace false) and SetValue (Replace true).
    void PutValue(std::string_view Path, double X, bool Replace);
    // The node a path names, or nullptr.
    TQtyTag* FindNode(std::string_view Path) const;
    // The leaf at Index in leaf order; Path (when given) gets its path.
    TQtyTag* LeafAt(int Index, std::string* Path) const;
    // Root value and leaf count 0, every child freed.
    void Empty();

    std::unique_ptr<TQtyTag> FRootTag;
    TObject* FDataSource = nullptr;
};
