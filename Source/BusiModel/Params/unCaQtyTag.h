#pragma once
// One node of a quantity value set: the ID path segment it stands for, the
// quantity of a leaf or the subtotal of an inner node, and how many leaves lie
// below it. Children are kept sorted by their ID text, ASCII case ignored.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string_view>

class TQtyTag : public TCaPersistentBaseItem {
    KVLD_CLASS(TQtyTag, TCaPersistentBaseItem)

public:
    TQtyTag() = default;
    ~TQtyTag() override;

    double GetValue() const { return FValue; }
    void SetValue(double Value) { FValue = Value; }
    bool GetCalced() const { return FCalced; }
    void SetCalced(bool Value) { FCalced = Value; }
    std::int32_t GetFlagCount() const { return FFlagCount; }
    void SetFlagCount(std::int32_t Value) { FFlagCount = Value; }
    int GetCount() const { return static_cast<int>(FChildren.size()); }
    // nullptr outside 0..Count-1.
    TQtyTag* GetChild(int Index) const;
    TObject* PropOwner() const { return FOwner; }

    // The child whose ID text equals IDText (ASCII case ignored); when there is
    // none, Index gets the position at which it would be inserted.
    TQtyTag* Find(std::string_view IDText, int& Index) const;
    // The child of that ID text; a missing one is inserted at its place with the
    // segment's number as ID (0 when it is no number), and Created is set.
    TQtyTag* FindOrAdd(std::string_view IDText, bool& Created);
    // Frees the child at Index with its subtree.
    void DeleteChild(int Index);
    void ClearChildren();
    // Takes ID, Value, Calced and FlagCount of Source and appends copies of its
    // children.
    void CopyFrom(const TQtyTag& Source);

    // The model object this node stands for: the set's data source for the
    // root, otherwise the child of that ID of the parent's object. Looked up on
    // every call, so that an object freed meanwhile is never touched.
    TObject* GetData() const;

    // The ID is the path segment and stays when the tag is placed.
    void SetOwner(TObject* Owner) override;
    // Tags are no objects of the project: they stay out of its ID-path registry.
    void RegisterIDPath() override {}
    void UnregisterIDPath() override {}

    std::string GetElementName() override { return "QT"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Tags are stored only inside their set.
    int SaveToFile(std::string_view FileName);
    int LoadFromFile(std::string_view FileName);

private:
    double FValue = 0;
    bool FCalced = false;
    std::int32_t FFlagCount = 0;
    kvld::PageVector<std::unique_ptr<TQtyTag>> FChildren;
};
