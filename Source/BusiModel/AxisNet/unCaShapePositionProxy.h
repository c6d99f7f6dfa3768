#pragma once
// Builds the position text of a plan shape: picks the position class by the
// shape's digitizer type, makes it through the position factory, sets it up
// with the shape's graphic, the sheet's axis-net link and the component's kind,
// and takes its text.
#include "BusiModel/Shapes/unCaShapePositionIntf.h"

#include <cstdint>

class TCaShapePositionProxy : public ICaShapePositionTexts {
public:
    std::uint8_t GetDigitizerType() const { return FDigitizerType; }
    // False, Text untouched, without a position class for the type; false, Text
    // untouched, when building fails.
    bool BuildPositionText(TCaShapeGraphic* Graphic, TObject* AxisNetListLink, std::string_view SubClass,
                           std::string_view Category, int DigitizerType, std::string& Text) override;

private:
    std::uint8_t FDigitizerType = 0;
};
