#pragma once
// Hoops of a beam definition whose dense and normal zones differ in legs
// (A10@100(4)/200(2)) or in the whole group (A10@100(4)/A8@200(2)): the
// definition's hoop items take the dense zones, and the hoops of a rectangular
// arrangement of the normal zone's legs are added for the normal zone.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>

// One diameter and grade, the legs of both zones.
class TCaGirderSteelAnalysis6 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis6(std::string_view SubClass = "框架梁");
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
};

// A hoop group for each zone.
class TCaGirderSteelAnalysis10 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis10(std::string_view SubClass = "框架梁");
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
};

namespace kvld {

// The class of the horizontal hoop arrangement of a leg count:
// "TCaSteelHorParamShape" + legs + "01", the legs padded to two digits.
std::string HorizontalHoopShapeClass(std::string_view Legs);

} // namespace kvld
