/*
 * Sets the shared support-bar analyser up for beams with its pattern and group check.
 */
#include "BusiModel/SteelCalc/unCaGirderBearingSteelAnalysis.h"

TCaGirderBearingSteelAnalysis::TCaGirderBearingSteelAnalysis(std::string_view SubClass) :
    TSupportBarAnalysis("梁", SubClass, kvld::kSupportBarPattern, kvld::CheckSupportBarGroup)
{
}
