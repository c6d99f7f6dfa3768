#pragma once
// A registry of classes by their upper-cased names, kept sorted (ordinal) and
// searched by halving: the registries of the bar-figure points, elements and
// element graphics, whose files name classes in any case.
#include "Platform/Core/kvldClassInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld {

class TUpperClassRegistry {
public:
    TUpperClassRegistry() = default;
    TUpperClassRegistry(const TUpperClassRegistry&) = delete;
    TUpperClassRegistry& operator=(const TUpperClassRegistry&) = delete;
    virtual ~TUpperClassRegistry() = default;

    static std::string NormalizeName(std::string_view Name);
    int GetCount() const { return static_cast<int>(FClasses.size()); }
    // -1 when no class has that name.
    int IndexOfName(std::string_view Name) const;
    // nullptr outside 0..Count-1.
    const TClassInfo* GetClass(int Index) const;
    // The index the class takes; -1 and nothing inserted when its name is known.
    int RegisterClass(const TClassInfo& Class);
    void UnregisterClass(const TClassInfo& Class);
    const TClassInfo* FindClass(std::string_view Name) const { return GetClass(IndexOfName(Name)); }
    // A new object of the class of that name (the caller owns it); nullptr when
    // none is registered.
    TObject* CreateObject(std::string_view Name) const;
    // The same as a T; nullptr (and nothing kept) when the class is no T.
    template <class T> std::unique_ptr<T> Create(std::string_view Name) const
    {
        std::unique_ptr<TObject> made(CreateObject(Name));
        if (!dynamic_cast<T*>(made.get()))
            return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(made.release()));
    }

private:
    std::vector<std::pair<std::string, const TClassInfo*>> FClasses;
};

} // namespace kvld
