#pragma once
// The registry of deduction calculators: a key (a component category, a
// component sub-class or the class name of a shape's graphic) names the
// calculator class that serves it. Keys match exactly and case-sensitively; a
// key registered twice resolves to the later registration until that one is
// removed. Each calculator unit registers its keys at start-up and removes
// exactly those at shutdown.
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"

#include <memory>
#include <string_view>

class TClassHash;

namespace kvld {
struct TClassInfo;
}

class TCaDeductionCalcFactory {
public:
    TCaDeductionCalcFactory();
    ~TCaDeductionCalcFactory();
    TCaDeductionCalcFactory(const TCaDeductionCalcFactory&) = delete;
    TCaDeductionCalcFactory& operator=(const TCaDeductionCalcFactory&) = delete;

    // CalcClass must derive from TCaBaseDeductionCalc and have a factory.
    void RegisterClass(const kvld::TClassInfo& CalcClass, std::string_view Key);
    void UnregisterClass(std::string_view Key);
    // nullptr when the key is not registered.
    const kvld::TClassInfo* FindClass(std::string_view Key) const;
    // A new calculator of the class of the first key that resolves, tried in
    // this order: the category, the sub-class, the graphic's class name;
    // nullptr when none does. The caller runs it once and frees it.
    std::unique_ptr<TCaBaseDeductionCalc> CreateCalc(std::string_view Category, std::string_view SubClass,
                                                     std::string_view GraphicClassName) const;

private:
    std::unique_ptr<TClassHash> FClasses;
};

// The single factory of the application context.
TCaDeductionCalcFactory& GetDeductionCalcFactory();
