#pragma once
// Creates points and their undo mementos by class name, so that point lists read
// back points of any registered class. The registry is filled by explicit
// registration functions called at start-up (kvld::RegisterPointClasses and the
// like), never by static initialisers.
#include "BusiModel/Foundation/unClassHash.h"
#include "Platform/Core/kvldClassInfo.h"

#include <string_view>

class TCaMemenTo;
class TCaPoint;

// A point class with the class of its memento.
struct TPointClassPair {
    const kvld::TClassInfo* FPointClass = nullptr;
    const kvld::TClassInfo* FMementoClass = nullptr;
};

// Pairs under the point class's name, compared exactly, in 32 buckets. A later
// registration of a name hides the earlier one until it is removed.
class TPointClassHash : public kvld::TNameHashBase<TPointClassPair> {
    KVLD_CLASS(TPointClassHash, kvld::TNameHashBase<TPointClassPair>)

public:
    TPointClassHash() : inherited(32) {}
};

class TCaPointFactory {
public:
    // PointClass must be a point class, MementoClass (when given) a memento class.
    void RegisterPointClass(const kvld::TClassInfo& PointClass, const kvld::TClassInfo* MementoClass);
    void UnregisterPointClass(const kvld::TClassInfo& PointClass);
    const kvld::TClassInfo* FindPointClass(std::string_view Name);
    const kvld::TClassInfo* FindMementoClass(std::string_view Name);
    // New instances made by the registered class's own construction; nullptr for
    // a name that is not registered. The caller owns the result.
    TCaPoint* CreatePoint(std::string_view Name);
    TCaMemenTo* CreateMemento(std::string_view Name);

private:
    TPointClassHash FClasses;
};

// The single factory, created on first use.
TCaPointFactory& GetPointFactory();

namespace kvld {

// Registers the point classes of the geometry with their mementos: TCaPoint,
// the multi-polygon, deduction and horizontal deduction points, the intersect
// point (with the digitizer point's memento) and the fill-up point. Called at
// start-up and in the set-up of tests, paired with UnregisterPointClasses.
void RegisterPointClasses();
void UnregisterPointClasses();

} // namespace kvld
