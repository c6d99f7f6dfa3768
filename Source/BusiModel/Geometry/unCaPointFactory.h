#pragma once
// Creates points and their undo mementos by class name, so that point lists read
// back points of any registered class. The registry is filled by explicit
// registration functions called at start-up (kvld::RegisterPointClasses and the
// like), never by static initialisers.
#include "Platform/Core/kvldClassInfo.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TObject;
class TCaPoint;

// A point class with the class of its memento.
struct TPointClassPair {
    const kvld::TClassInfo* PointClass = nullptr;
    const kvld::TClassInfo* MementoClass = nullptr;
};

// Pairs under the point class's name, compared exactly. A later registration of
// a name hides the earlier one until it is removed.
class TPointClassHash {
public:
    void Add(std::string_view Name, const TPointClassPair& Pair);
    // Removes the latest registration of the name; nothing when there is none.
    void Remove(std::string_view Name);
    // The latest registration, nullptr when none.
    const TPointClassPair* ValueOf(std::string_view Name) const;

private:
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view Name) const noexcept { return std::hash<std::string_view>{}(Name); }
    };
    std::unordered_map<std::string, std::vector<TPointClassPair>, THash, std::equal_to<>> FEntries;
};

class TCaPointFactory {
public:
    void RegisterPointClass(const kvld::TClassInfo& PointClass, const kvld::TClassInfo* MementoClass);
    void UnregisterPointClass(const kvld::TClassInfo& PointClass);
    const kvld::TClassInfo* FindPointClass(std::string_view Name) const;
    const kvld::TClassInfo* FindMementoClass(std::string_view Name) const;
    // New instances made by the registered class's own construction; nullptr for
    // a name that is not registered. The caller owns the result.
    TCaPoint* CreatePoint(std::string_view Name) const;
    TObject* CreateMemento(std::string_view Name) const;

private:
    TPointClassHash FClasses;
};

// The single factory, created on first use.
TCaPointFactory& GetPointFactory();
