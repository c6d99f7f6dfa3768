/*
 * Maps keys to deduction calculator classes and creates the calculator for a shape from the first
 * key that is known. The shared instance is owned by the rules state.
 */
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"

#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "BusiModel/Rules/kvldRulesState.h"
#include "Platform/Core/kvldErrors.h"

namespace {

constexpr std::size_t kBucketCount = 64;

} // namespace

TCaDeductionCalcFactory::TCaDeductionCalcFactory() : FClasses(std::make_unique<TClassHash>(kBucketCount)) {}

// Placed in this unit since destroying the unique_ptr member needs the complete TClassHash.
TCaDeductionCalcFactory::~TCaDeductionCalcFactory() = default;

void TCaDeductionCalcFactory::RegisterClass(const kvld::TClassInfo& CalcClass, std::string_view Key)
{
    kvld::Assert(CalcClass.InheritsFrom(TCaBaseDeductionCalc::StaticClassInfo()) && CalcClass.FFactory,
                 "扣减计算类必须是TCaBaseDeductionCalc的派生类！");
    // The table keeps a pointer, so the class info has to live as long as its entry.
    FClasses->Add(Key, &CalcClass);
}

void TCaDeductionCalcFactory::UnregisterClass(std::string_view Key) { FClasses->Remove(Key); }

const kvld::TClassInfo* TCaDeductionCalcFactory::FindClass(std::string_view Key) const
{
    return FClasses->ValueOf(Key);
}

std::unique_ptr<TCaBaseDeductionCalc> TCaDeductionCalcFactory::CreateCalc(std::string_view Category,
                                                                          std::string_view SubClass,
                                                                          std::string_view GraphicClassName) const
{
    return kvld::CreateFirstRegistered<TCaBaseDeductionCalc>(*FClasses, {Category, SubClass, GraphicClassName});
}

// Nothing is created on demand here: the rules state must already hold the factory when this is
// called.
TCaDeductionCalcFactory& GetDeductionCalcFactory() { return *kvld::RulesState().FDeductionCalcFactory; }
