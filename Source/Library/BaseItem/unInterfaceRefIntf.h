#pragma once
// Interfaces of the model count no references: they are abstract classes reached
// with dynamic_cast, and an object is freed only by its owner.
class TObject;

class IInterfaceRef {
public:
    // The object behind the interface.
    virtual TObject* GetSelfObject() = 0;

protected:
    ~IInterfaceRef() = default;
};

// The interface T of an object, or nullptr (the query that answers E_NOINTERFACE).
template <class T, class U> T* Supports(U* Object)
{
    return Object ? dynamic_cast<T*>(Object) : nullptr;
}
