#pragma once
// The geometry of a steel symbol drawn on a sheet: its points and the extended
// data its graphic keeps (a girder's bar points), with an ID of its own. Stored
// as "SteelShapeData" holding "SteelPointList" and "ExShapeData".
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"

class TCaSteelDigitShapeData : public TCaDigitizerShapeData {
    KVLD_CLASS(TCaSteelDigitShapeData, TCaDigitizerShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelDigitShapeData();

    // The ID and the points of another symbol's data; the extended data stays.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "SteelShapeData"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // The ID when it is a number; nothing else is required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
};
