/*
 * Sums opening widths into the band's length deduction. A single opening pass adds one width per
 * neighbour, then the result is flagged as calculated. The running total lives in the target
 * parameter itself, so ResetTarget has to write 0 before the pass.
 */
#include "BusiModel/Rules/unCaPlainConcreteStructureHeightDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaPlainConcreteStructureHeightDeductionCalc, TCaBaseHeightDeductionCalc,
                  &kvld::NewOnHeap<TCaPlainConcreteStructureHeightDeductionCalc>, {})

namespace {
constexpr std::string_view kTarget = "长度扣减值";
} // namespace

void TCaPlainConcreteStructureHeightDeductionCalc::ResetTarget() { WriteTarget(kTarget, "0"); }

bool TCaPlainConcreteStructureHeightDeductionCalc::IsOwnKind(std::string_view Category,
                                                            std::string_view SubClass) const
{
    return kvld::SameText(Category, "零星构件") && kvld::SameText(SubClass, "止水素砼带");
}

void TCaPlainConcreteStructureHeightDeductionCalc::RunPasses()
{
    // A shape without the height interface skips the rebuild, but the pass still runs.
    if (auto* shape = AsIntf<kvld::IHeightShape>(FShape))
        shape->RebuildPolygonLines();
    RunPass(TPass::Opening);
    FlagCalculated();
}

void TCaPlainConcreteStructureHeightDeductionCalc::NeighbourAction(TPass /*Pass*/)
{
    auto* opening = AsIntf<kvld::IOpeningComponent>(FNeighbourComponent);
    const double width = opening ? opening->GetOpeningWidth() : 0;
    // Openings 900 and 1500 wide take the value from 0 to 900 and then to 2400. A neighbour
    // without the opening interface adds 0.
    WriteTarget(kTarget, kvld::FloatToStr(FComp->GetParamValue(kTarget) + width));
}
