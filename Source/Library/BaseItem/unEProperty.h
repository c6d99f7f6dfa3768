#pragma once
// The property list a property view is filled from: one line per published
// property, its name with a TEProperty describing how to show and edit it.
#include "Platform/Core/kvldClassInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TObject;

class TEProperty {
public:
    std::uint16_t Kind = 0;        // presentation kind
    std::uint16_t ObjectKind = 0;  // 1 font, 2 icon, 3 bitmap, 4 string list, 5 data set, 6 data source
    std::uint16_t Width = 0;       // longest text the value can need, 0 when not limited
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;
    TObject* ObjectRef = nullptr;
    std::string Text;
    const kvld::TPropInfo* TypeRef = nullptr;
};

// Owns its entries.
class TEPropertyList {
public:
    void Add(std::string Name, std::unique_ptr<TEProperty> Property)
    {
        FLines.emplace_back(std::move(Name), std::move(Property));
    }
    int Count() const { return static_cast<int>(FLines.size()); }
    const std::string& Name(int Index) const { return FLines.at(static_cast<std::size_t>(Index)).first; }
    TEProperty* Object(int Index) const { return FLines.at(static_cast<std::size_t>(Index)).second.get(); }
    void Clear() { FLines.clear(); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<TEProperty>>> FLines;
};

namespace kvld {
// Fills List with the object's published properties; answers the number listed.
int BuildPropList(const TObject& Object, TEPropertyList& List);
} // namespace kvld
