#pragma once
// The floor mediator: derives the component floors of the type list from the
// building storeys, cut where drawing sheets and material rows begin or end
// their floor ranges, maps every drawing sheet to the component floors of its
// floor range and rebuilds the inter floors.
class TCaCompBusiType;
class TCaProject;
class TStrings;

// The floor ranges of the project's drawing sheets.
class ICaSheetFloorRanges {
public:
    // Appends the floor range text of every drawing sheet that has one.
    virtual void GetSheetFloorRanges(TStrings& Ranges) const = 0;

protected:
    ~ICaSheetFloorRanges() = default;
};

class TCaCommFloorMediator {
public:
    // The component floors of the type list anew, the drawing sheets' floor
    // mappings and the inter floors; nothing without a project. Storeys that
    // stand for more floors than a building has raise EConvertError before
    // anything changes.
    static void SyncFloors(TCaProject* Project);
    // Every drawing sheet is mapped to the component floors that share a floor
    // with its floor name; a sheet without a floor name to none.
    static void ResyncBluePrintFloorMaps(TCaProject* Project);
    // The component floors and inter floors alone. Sheets may be nullptr: a
    // project without drawing sheets.
    static void Execute(TCaCompBusiType& TypeList, const ICaSheetFloorRanges* Sheets);
};
