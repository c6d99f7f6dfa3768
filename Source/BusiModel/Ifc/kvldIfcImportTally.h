#pragma once
// What an IFC import did not make a component of, told after the import: the
// products recorded as items to price by hand, the products dropped, the
// openings that cut nothing and the recesses left in their slabs (a slab is
// cut only through its whole thickness), each kind of product by its IFC
// class.
#include <map>
#include <string>

namespace kvld {

struct TIfcImportTally {
    std::map<std::string, int> Counted;
    std::map<std::string, int> Dropped;
    int OpeningsLost = 0;
    int RecessesKept = 0;

    bool Empty() const { return Counted.empty() && Dropped.empty() && OpeningsLost == 0 && RecessesKept == 0; }
};

// The message after the import; empty when everything was placed.
std::string IfcImportTallyText(const TIfcImportTally& Tally);

} // namespace kvld
