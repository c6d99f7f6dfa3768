#pragma once
// What the hoop notations of a beam definition write into its hoop items: the
// lengths of the dense zones ("ELength") and the normal zone ("NELength") by
// the seismic grade of the definition and the project's densification
// setting, the count method of the project, and the fields of one item.
#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"

#include <string>
#include <string_view>

class TCaBaseSteel;
class TObject;

namespace kvld {

// The seismic grade ("抗震等级") of the component that owns the definition
// steel list Items; empty when the owner has none.
std::string OwnerSeismicGrade(TObject* Items);

struct TDefinitionHoopZones {
    std::string ELength;
    std::string NELength = "0";
    // The setting "框架梁箍筋、拉筋根数计算方式".
    std::string CountMethod;
};

// With a seismic grade, ELength is the densification setting's first case for
// "一级抗震", else its second ("max" as "_max", "h" as "[构件!H]"), and NELength
// the beam length less both zones; without one ELength is NoGradeELength.
TDefinitionHoopZones DefinitionHoopZones(TObject* Items, std::string_view NoGradeELength);

struct TDefinitionHoop {
    std::string_view Grade;
    std::string_view Diameter;
    std::string_view MinSpacing;
    std::string_view MaxSpacing;
    // The count expression before the count method wraps it.
    std::string Count;
};

// Diameter, grade, the spacings, cover, zone lengths and the count wrapped by
// the count method.
void FillDefinitionHoop(TCaBaseSteel& Item, const TDefinitionHoop& Hoop, const TDefinitionHoopZones& Zones);

} // namespace kvld
