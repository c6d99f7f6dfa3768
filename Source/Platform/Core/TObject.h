#pragma once
// Root of every class whose name the system knows: class name, class-information
// record and the inheritance test by record.
#include "Platform/Core/kvldClassInfo.h"

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;

    static const kvld::TClassInfo& StaticClassInfo();
    virtual const kvld::TClassInfo& ClassInfo() const { return StaticClassInfo(); }

    const char* ClassName() const { return ClassInfo().FName; }
    bool InheritsFrom(const kvld::TClassInfo& Info) const { return ClassInfo().InheritsFrom(Info); }
    template <class T> bool Is() const { return InheritsFrom(T::StaticClassInfo()); }
};

namespace kvld {

// Factory for classes on the ordinary heap.
template <class T> TObject* NewOnHeap() { return new T(); }

} // namespace kvld
