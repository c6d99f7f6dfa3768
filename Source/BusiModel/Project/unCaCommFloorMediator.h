#pragma once
// The floor mediator: derives the component floors of the type list from the
// building storeys, cut where drawing sheets and material rows begin or end
// their floor ranges, and rebuilds the inter floors.
class TCaCompBusiType;
class TStrings;

// The floor ranges of the project's drawing sheets.
class ICaSheetFloorRanges {
public:
    // Appends the floor range text of every drawing sheet.
    virtual void GetSheetFloorRanges(TStrings& Ranges) const = 0;

protected:
    ~ICaSheetFloorRanges() = default;
};

class TCaCommFloorMediator {
public:
    // Sheets may be nullptr: a project without drawing sheets. Storeys that
    // stand for more floors than a building has raise EConvertError before
    // anything changes.
    static void Execute(TCaCompBusiType& TypeList, const ICaSheetFloorRanges* Sheets);
};
