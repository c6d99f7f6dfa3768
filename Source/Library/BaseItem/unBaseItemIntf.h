#pragma once
// Owner and tree state of an item, shared by the in-house items and the model's.
#include <cstdint>

class TObject;

class IBaseItem {
public:
    virtual void Assign(TObject* Source) = 0;
    virtual bool Equals(TObject* Other) = 0;
    virtual TObject* GetRoot() = 0;
    virtual void SetOwner(TObject* Owner) = 0;
    virtual TObject* GetOwner() const = 0;
    virtual int GetLevel() = 0;
    virtual bool GetExpanded() const = 0;
    virtual void Expand(bool Recursive) = 0;
    virtual void Collapse(bool Recursive) = 0;
    virtual bool HasChildren() = 0;
    virtual bool GetSelected() const = 0;
    virtual void SetSelected(bool Value) = 0;
    virtual std::int32_t GetTag() const = 0;
    virtual void SetTag(std::int32_t Value) = 0;

protected:
    ~IBaseItem() = default;
};
