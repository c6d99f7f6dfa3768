#pragma once
// While shapes are placed into sheets and storeys that stay as they are (the
// project maker placing a model's products), every change notice asks its
// sheet for the sheets of its floor and the project for its first two
// storeys, each answer read anew through the floors' ID paths. A kept scope
// answers each from the first time it was asked until it ends.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TCaBluePrint;
class TObject;

namespace kvld {

// The floor number and type of the first two building storeys.
struct TFoundationFloors {
    std::string FirstNo;
    std::string FirstType;
    std::string SecondNo;
    std::string SecondType;
};

class TSheetFloorsKept {
public:
    // Made on the thread that owns the model, around work that adds no sheet
    // or storey and maps no sheet to another floor; an inner one starts afresh.
    TSheetFloorsKept();
    ~TSheetFloorsKept();
    TSheetFloorsKept(const TSheetFloorsKept&) = delete;
    TSheetFloorsKept& operator=(const TSheetFloorsKept&) = delete;

    // The scope alive on this thread; nullptr outside one.
    static TSheetFloorsKept* Current();

    // The kept answer for Sheet; nullptr when not asked yet.
    const std::vector<TCaBluePrint*>* SameFloorSheets(const TCaBluePrint& Sheet) const;
    void KeepSameFloorSheets(const TCaBluePrint& Sheet, const std::vector<TCaBluePrint*>& Sheets);

    // The kept first two storeys of Root (nothing when it has fewer than
    // two); nullptr when not asked yet.
    const std::optional<TFoundationFloors>* FoundationFloors(const TObject* Root) const;
    void KeepFoundationFloors(const TObject* Root, const std::optional<TFoundationFloors>& Floors);

private:
    TSheetFloorsKept* FFormer;
    std::unordered_map<const TCaBluePrint*, std::vector<TCaBluePrint*>> FSameFloor;
    std::unordered_map<const TObject*, std::optional<TFoundationFloors>> FFoundation;
};

} // namespace kvld
