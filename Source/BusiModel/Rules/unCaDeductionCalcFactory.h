#pragma once
// The factory of deduction calculators: a calculator chosen by a component's
// category, its sub-class and its graphic's class computes the deductions of one
// plan shape. The calculators register a creator; without one there are none.
#include <memory>
#include <string_view>

class TObject;

class TCaDeductionCalc {
public:
    virtual ~TCaDeductionCalc() = default;
    // Computes the shape's deductions; may place polygons in the floor items'
    // extra lists.
    virtual void Execute(TObject* DigitizerShape) = 0;
};

class TCaDeductionCalcFactory {
public:
    using TCreator = std::unique_ptr<TCaDeductionCalc> (*)(std::string_view Category, std::string_view SubClass,
                                                           std::string_view GraphicClass);

    // nullptr when no calculator is registered for the three.
    std::unique_ptr<TCaDeductionCalc> Create(std::string_view Category, std::string_view SubClass,
                                             std::string_view GraphicClass) const;
    // Set at start-up and in the set-up of tests; nullptr removes it.
    void SetCreator(TCreator Creator) { FCreator = Creator; }

private:
    TCreator FCreator = nullptr;
};

// The single factory, created on first use.
TCaDeductionCalcFactory& GetDeductionCalcFactory();
