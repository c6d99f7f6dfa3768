/*
 * Maps component keys to height deduction calculator classes and creates calculators from them.
 * Registration, lookup and creation all go through the one class table, FClasses. The accessor
 * builds the factory on demand inside the shared rules state and fills in the built-in keys before
 * it returns, so the first caller already finds them.
 */
#include "BusiModel/Rules/unCaHeightDeductionCalcFactory.h"

#include "BusiModel/Rules/kvldRulesState.h"
#include "BusiModel/Rules/unCaConstructPillarHeightDeductionCalc.h"
#include "BusiModel/Rules/unCaPlainConcreteStructureHeightDeductionCalc.h"
#include "BusiModel/Rules/unCaWallHeightDeductionCalc.h"
#include "BusiModel/Rules/unCaWallPillarHeightDeductionCalc.h"

KVLD_DEFINE_CLASS(TCaHeightDeductionCalcFactory, TObject, nullptr, {})

TCaHeightDeductionCalcFactory::TCaHeightDeductionCalcFactory()
    : FClasses("高度扣减计算类必须是TCaBaseHeightDeductionCalc的派生类！")
{
}

TCaHeightDeductionCalcFactory::~TCaHeightDeductionCalcFactory() = default;

void TCaHeightDeductionCalcFactory::RegisterClass(const kvld::TClassInfo& CalcClass, std::string_view Key)
{
    FClasses.Register(CalcClass, Key);
}

void TCaHeightDeductionCalcFactory::UnregisterClass(std::string_view Key) { FClasses.Unregister(Key); }

const kvld::TClassInfo* TCaHeightDeductionCalcFactory::FindClass(std::string_view Key) const
{
    return FClasses.Find(Key);
}

std::unique_ptr<TCaBaseHeightDeductionCalc> TCaHeightDeductionCalcFactory::CreateCalc(std::string_view Key1,
                                                                                      std::string_view Key2,
                                                                                      std::string_view Key3) const
{
    // The order of the keys decides: with an unregistered Key1 and "砼墙" as Key2, the wall
    // calculator is made even if Key3 is registered as well.
    return FClasses.Create({Key1, Key2, Key3});
}

TCaHeightDeductionCalcFactory& GetHeightDeductionCalcFactory()
{
    kvld::TRulesState& state = kvld::RulesState();
    // Registration runs only while the state holds no factory. Later calls skip the block, so keys
    // that callers add or remove afterwards stay as they left them.
    if (!state.FHeightDeductionCalcFactory) {
        state.FHeightDeductionCalcFactory = std::make_unique<TCaHeightDeductionCalcFactory>();
        TCaHeightDeductionCalcFactory& factory = *state.FHeightDeductionCalcFactory;
        for (const char* key : {"端柱", "暗柱"})
            factory.RegisterClass(TCaWallPillarHeightDeductionCalc::StaticClassInfo(), key);
        // Keys are compared exactly, so each wall kind needs its own entry although all four share
        // one class.
        for (const char* key : {"填充墙", "电梯井墙", "砼墙", "砖墙"})
            factory.RegisterClass(TCaWallHeightDeductionCalc::StaticClassInfo(), key);
        factory.RegisterClass(TCaConstructPillarHeightDeductionCalc::StaticClassInfo(), "构造柱");
        factory.RegisterClass(TCaPlainConcreteStructureHeightDeductionCalc::StaticClassInfo(), "止水素砼带");
    }
    return *state.FHeightDeductionCalcFactory;
}
