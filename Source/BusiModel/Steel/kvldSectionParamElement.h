#pragma once
// The element "CP" that the steel and digitizer-shape parameters of a section
// shape share: the component parameter's attributes in their own order, with
// their own drop-down text "DDI" and flag "IC", shown and first-priority
// defaults, and "ISC" for the digitizer-shape parameters only.
#include "Platform/Core/kvldPageMemory.h"

#include <string>

class TCaCompParam;
class TCaSAXAttributes;

namespace kvld {

struct TSectionParamFields {
    PageString& FDropDown;
    bool& FIC;
    // Whether "ISC" (IsSumCharacter) belongs to the element.
    bool FWithSumCharacter = false;
};

// Appends the attributes to Element ("<CP" so far), in their stored order.
void AppendSectionParamAttributes(TCaCompParam& Param, const TSectionParamFields& Fields, std::string& Element);
// Reads them; a missing required attribute or a required number that does not
// convert raises. Right after "PET" AfterEditType runs.
void ReadSectionParamAttributes(TCaCompParam& Param, const TSectionParamFields& Fields,
                                const TCaSAXAttributes& Attributes, void (*AfterEditType)(TCaCompParam&));

} // namespace kvld
