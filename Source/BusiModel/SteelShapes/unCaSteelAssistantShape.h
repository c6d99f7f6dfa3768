#pragma once
// An auxiliary steel shape of a sheet: the data and graphic of a digitizer
// shape without the section and component it would refer to, stored as a
// "SteelShape" element (ID, class; its data, then its graphic).
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

class TCaSteelAssistantShape : public TCaSteelDigitizerShape {
    KVLD_CLASS(TCaSteelAssistantShape, TCaSteelDigitizerShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelAssistantShape() = default;

    // Raises "Not Implement".
    TCaSteelStoreShapeState GetSteelShapeState() const override;

    std::string GetElementName() override { return "SteelShape"; }
    // <SteelShape ID SteelShapeType><SteelShapeData/><SteelShapeGraphic/></SteelShape>
    int SaveToStream(kvld::TStream* Stream) override;
    // A missing or malformed ID raises the conversion error.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
};
