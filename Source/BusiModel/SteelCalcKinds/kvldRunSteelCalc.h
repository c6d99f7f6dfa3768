#pragma once
// The step every kind operation ends with: the calculator of a name from its
// kind's registry, run once over the steel data's bar list and freed.
#include <string_view>

class TCaBaseCompSteelData;
class TCaBaseSteelCalcFactory;

namespace kvld {

// Nothing without data or when the name is not registered.
void RunSteelCalc(const TCaBaseSteelCalcFactory& Factory, std::string_view Name, TCaBaseCompSteelData* Data);

} // namespace kvld
