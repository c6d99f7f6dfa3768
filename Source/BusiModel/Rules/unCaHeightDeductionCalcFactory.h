#pragma once
// The registry of height deduction calculators: a key (a component category,
// sub-class or the class name of a shape's graphic, compared exactly) names
// the calculator class that serves it; a key registered twice resolves to the
// later registration until that one is removed.
#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "BusiModel/Rules/unCaBaseHeightDeductionCalc.h"

#include <memory>
#include <string_view>

class TCaHeightDeductionCalcFactory : public TObject {
    KVLD_CLASS(TCaHeightDeductionCalcFactory, TObject)

public:
    TCaHeightDeductionCalcFactory();
    ~TCaHeightDeductionCalcFactory() override;
    TCaHeightDeductionCalcFactory(const TCaHeightDeductionCalcFactory&) = delete;
    TCaHeightDeductionCalcFactory& operator=(const TCaHeightDeductionCalcFactory&) = delete;

    // CalcClass must derive from TCaBaseHeightDeductionCalc and have a factory.
    virtual void RegisterClass(const kvld::TClassInfo& CalcClass, std::string_view Key);
    virtual void UnregisterClass(std::string_view Key);
    // nullptr when the key is not registered.
    const kvld::TClassInfo* FindClass(std::string_view Key) const;
    // A calculator of the class of the first key that resolves (in this
    // order); nullptr when none does. The caller runs it once and frees it.
    virtual std::unique_ptr<TCaBaseHeightDeductionCalc> CreateCalc(std::string_view Key1, std::string_view Key2,
                                                                   std::string_view Key3) const;

private:
    kvld::TCalcClassTable<TCaBaseHeightDeductionCalc> FClasses;
};

// The single factory of the application context, made on first use with the
// calculators of the walls, pillars and bands registered.
TCaHeightDeductionCalcFactory& GetHeightDeductionCalcFactory();
