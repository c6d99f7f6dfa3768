#pragma once
// The registry of the parameterized shape classes, by the class names that shape
// files store in PSTP. The classes are kept sorted by name compared case by case
// (ordinal, case-sensitive) and found by halving; the first class registered
// under a name is the one that serves it, a second one is refused.
#include "Platform/Core/kvldClassInfo.h"

#include <memory>
#include <string_view>
#include <vector>

class TCaBaseParameterizeShape;

namespace kvld {

// The registry both shape factories share: class references sorted by name.
class TSortedClassRegistry {
public:
    TSortedClassRegistry() = default;
    TSortedClassRegistry(const TSortedClassRegistry&) = delete;
    TSortedClassRegistry& operator=(const TSortedClassRegistry&) = delete;
    virtual ~TSortedClassRegistry() = default;

    // The index of the class named ClassName (exact case), -1 when none.
    virtual int IndexOf(std::string_view ClassName) const;
    // Inserts the class at its sorted place and answers that index; -1 and
    // nothing inserted when a class of the same name is registered.
    virtual int Register(const kvld::TClassInfo& Class);
    // Removes the entry of that class's name, if any.
    virtual void Unregister(const kvld::TClassInfo& Class);
    virtual const kvld::TClassInfo* FindClass(std::string_view ClassName) const;
    virtual int Count() const { return static_cast<int>(FClasses.size()); }
    // nullptr outside 0..Count-1.
    virtual const kvld::TClassInfo* GetClass(int Index) const;

private:
    std::vector<const kvld::TClassInfo*> FClasses; // not owned
};

} // namespace kvld

class TCaParameterizeShapeFactory : public kvld::TSortedClassRegistry {
public:
    // A new shape of the registered class; nullptr for an unknown name or a
    // class that makes no parameterized shape. The caller owns it.
    virtual std::unique_ptr<TCaBaseParameterizeShape> CreateShape(std::string_view ClassName) const;
};

TCaParameterizeShapeFactory& GetParameterizeShapeFactory();
