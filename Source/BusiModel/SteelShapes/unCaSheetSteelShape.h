#pragma once
// The steel drawn on a drawing sheet beside the plan shapes: the hanging bars
// and additional hoops placed where a secondary beam meets a girder. A girder
// label names its shapes by ID path; they leave their sheet with the label.
// Only what the labels ask of them is here: the sheet they lie on, leaving it,
// their flag, and the paths they keep.
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class ICaBluePrint;

class TCaBaseSteelShape : public TCaBaseItemNotify, public ICaLabelSteelShape {
    KVLD_CLASS(TCaBaseSteelShape, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBaseSteelShape() = default;

    // The sheet up the owner chain, kept once found; nullptr while the shape
    // lies on no sheet.
    ICaBluePrint* GetBluePrintIntf();

    // ICaLabelSteelShape: the sheet frees it from its list of steel shapes;
    // nothing off a sheet.
    void RemoveFromSheet() override;
    void SetLabelFlag(bool Value) override { SetFlag(Value); }

    // The flag a drawing board sets on the steel of a selected beam.
    virtual void SetFlag(bool) {}

private:
    ICaBluePrint* FBluePrint = nullptr;
};

class TCaSteelDigitizerShape : public TCaBaseSteelShape {
    KVLD_CLASS(TCaSteelDigitizerShape, TCaBaseSteelShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelDigitizerShape() = default;

    // The section shape the steel refers to; empty when none.
    std::string GetSectionShapeIdPath() const { return FSectionShapeIdPath.str(); }
    void SetSectionShapeIdPath(std::string_view Value) { FSectionShapeIdPath = Value; }
    // The drawn component whose steel the shape shows (a girder's).
    std::string GetBPCompIDPath() const { return FBPCompIDPath.str(); }
    void SetBPCompIDPath(std::string_view Value) { FBPCompIDPath = Value; }

    // The flag shows as the shape's selection.
    void SetFlag(bool Value) override { SetSelected(Value); }

private:
    kvld::PageString FSectionShapeIdPath;
    kvld::PageString FBPCompIDPath;
};
