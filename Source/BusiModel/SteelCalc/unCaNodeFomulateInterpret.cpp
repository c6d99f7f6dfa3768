/*
 * Keeps the table from node names to interpreter classes and runs an interpreter for one bar. A
 * caller gets the shared instance from CreateByNodeName and passes it to RunNodeInterpreter, which
 * sets the bar, asks for the formula and drops the bar again. Because instances are shared, one of
 * them must not be started for a second bar while it still serves the first.
 */
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include "BusiModel/Foundation/unClassHash.h"
#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <array>

KVLD_DEFINE_CLASS(TCaBaseNodeFomulateInterpret, TObject, &kvld::NewOnHeap<TCaBaseNodeFomulateInterpret>, {})

void TCaBaseNodeFomulateInterpret::Init(TCaBaseCompSteel* Steel, TArguments Args)
{
    FSteel = Steel;
    // The text is copied and outlives the arguments; Clear drops the bar but leaves this text
    // until the next Init.
    FNodeText = Args.empty() ? std::string() : Args.front().AsString();
}

void TCaBaseNodeFomulateInterpret::Clear() { FSteel = nullptr; }

// Emptying the result keeps a formula from an earlier call from passing as this node's answer.
void TCaBaseNodeFomulateInterpret::Interpret(TArguments, std::string& Formula) { Formula.clear(); }

std::string TCaBaseNodeFomulateInterpret::GetNodeBlendAndPicNo(std::string_view NodeName)
{
    const std::array<kvld::TVariant, 1> arguments{kvld::TVariant(std::string(NodeName))};
    kvld::TVariant answer;
    GetRuleMediator().Query({0, 1}, arguments, answer);
    return answer.AsString();
}

TCaNodeInterptetFactory::TCaNodeInterptetFactory() : FClasses(std::make_unique<TClassHash>(64)) {}

TCaNodeInterptetFactory::~TCaNodeInterptetFactory() = default;

void TCaNodeInterptetFactory::RegisterClass(const kvld::TClassInfo& InterpretClass, std::string_view NodeName)
{
    // CreateByNodeName relies on both conditions: it makes the object through the class's factory
    // and uses it as an interpreter.
    kvld::Assert(InterpretClass.InheritsFrom(TCaBaseNodeFomulateInterpret::StaticClassInfo()) && InterpretClass.FFactory,
           "节点解释器工厂登记的类必须是TCaBaseNodeFomulateInterpret!");
    // The table holds the address of the class information, which must therefore outlive the
    // entry.
    FClasses->Add(NodeName, &InterpretClass);
}

// Only the name goes; an instance already made stays in FInstances until the factory is destroyed.
void TCaNodeInterptetFactory::UnregisterClass(std::string_view NodeName) { FClasses->Remove(NodeName); }

const kvld::TClassInfo* TCaNodeInterptetFactory::FindClass(std::string_view NodeName) const
{
    return FClasses->ValueOf(NodeName);
}

TCaBaseNodeFomulateInterpret* TCaNodeInterptetFactory::CreateByNodeName(std::string_view NodeName)
{
    const kvld::TClassInfo* found = FindClass(NodeName);
    if (!found)
        return nullptr;
    // The instance of exactly that class, not of one derived from it.
    const auto existing = std::find_if(FInstances.rbegin(), FInstances.rend(),
                                       [found](const auto& Instance) { return &Instance->ClassInfo() == found; });
    // Two node names registered to one class get the same object, whichever name is asked for
    // first.
    if (existing != FInstances.rend())
        return existing->get();
    std::unique_ptr<TCaBaseNodeFomulateInterpret> made = kvld::CreateOfClass<TCaBaseNodeFomulateInterpret>(*found);
    if (!made)
        return nullptr;
    // The vector holds pointers, so its growth does not move the interpreters and addresses handed
    // out earlier stay valid.
    FInstances.push_back(std::move(made));
    return FInstances.back().get();
}

TCaNodeInterptetFactory& GetNodeInterpretFactory()
{
    static TCaNodeInterptetFactory factory;
    return factory;
}

void RunNodeInterpreter(TCaBaseNodeFomulateInterpret& Interpreter, TCaBaseCompSteel* Steel,
                        TCaBaseNodeFomulateInterpret::TArguments Args, std::string& Formula)
{
    // The shared instance lets the bar go however the interpretation ends.
    struct TClearOnExit {
        TCaBaseNodeFomulateInterpret& FInterpreter;
        ~TClearOnExit() { FInterpreter.Clear(); }
    };
    Interpreter.Init(Steel, Args);
    const TClearOnExit clear{Interpreter};
    Interpreter.Interpret(Args, Formula);
}
