/*
 * Makes the calculation classes findable: the calculators, the interpreter and the beam operation
 * by class name, the beam calculators also through their factory, and the operation under the word
 * "梁".
 */
#include "BusiModel/SteelCalc/kvldSteelCalcClasses.h"

#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalc/unCaGirderCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

void RegisterSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    for (const kvld::TClassInfo* info :
         {&TCaBaseSteelCalc::StaticClassInfo(), &TCaBaseNodeFomulateInterpret::StaticClassInfo(),
          &TCaGirderCompSteelOper::StaticClassInfo()})
        registry.Register(*info);

    // A name already registered is not inserted again.
    for (const kvld::TClassInfo* info :
         {&TCaBaseGirderSteelCalc::StaticClassInfo(), &TCaTopGirderSteelCalc::StaticClassInfo(),
          &TCaCenterGirderSteelCalc::StaticClassInfo(), &TCaBottomGirderSteelCalc::StaticClassInfo()}) {
        registry.Register(*info);
        TCaGirderSteelCalcFactory::Instance().RegisterClass(*info);
    }

    // A second registration would hide the first until removed.
    TCaBaseCompSteelOperFactory& operations = GetCompSteelOperFactory();
    // The class info's address is compared, so a different class found under the word, or none,
    // leads to registration, while a repeated call finds its own class and adds nothing.
    if (operations.FindClass("梁") != &TCaGirderCompSteelOper::StaticClassInfo())
        operations.RegisterClass(TCaGirderCompSteelOper::StaticClassInfo(), "梁");
}
