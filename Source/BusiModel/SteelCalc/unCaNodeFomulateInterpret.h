#pragma once
// Node formula interpreters: a length formula of the rules may name a node (a
// detailing case of the standard drawings, "…单筋节点!rest"), and the
// interpreter registered for that node name gives the real formula for the bar
// from the node's setting in the project. Every node name of a component kind
// is registered to the kind's interpreter class; the program keeps one
// instance per class, shared by all calculators, which serves one bar between
// Init and Clear.
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldVariant.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TClassHash;

class TCaBaseNodeFomulateInterpret : public TObject {
    KVLD_CLASS(TCaBaseNodeFomulateInterpret, TObject)

public:
    using TArguments = std::span<const kvld::TVariant>;

    TCaBaseNodeFomulateInterpret() = default;
    TCaBaseNodeFomulateInterpret(const TCaBaseNodeFomulateInterpret&) = delete;
    TCaBaseNodeFomulateInterpret& operator=(const TCaBaseNodeFomulateInterpret&) = delete;

    // Takes the bar (not owned) and the first argument, as text, as the node
    // text.
    virtual void Init(TCaBaseCompSteel* Steel, TArguments Args);
    // Drops the bar.
    virtual void Clear();
    // The node's formula for the bar; empty in the base.
    virtual void Interpret(TArguments Args, std::string& Formula);

    TCaBaseCompSteel* GetSteel() const { return FSteel; }
    const std::string& GetNodeText() const { return FNodeText; }

    // "True" or "False" (the node's setting blended or not), "!" and the
    // node's picture number, as the project's node settings give them.
    static std::string GetNodeBlendAndPicNo(std::string_view NodeName);

private:
    TCaBaseCompSteel* FSteel = nullptr;
    std::string FNodeText;
};

class TCaNodeInterptetFactory {
public:
    TCaNodeInterptetFactory();
    ~TCaNodeInterptetFactory();
    TCaNodeInterptetFactory(const TCaNodeInterptetFactory&) = delete;
    TCaNodeInterptetFactory& operator=(const TCaNodeInterptetFactory&) = delete;

    // Registers an interpreter class (derived from
    // TCaBaseNodeFomulateInterpret, with a factory) under the exact node name.
    void RegisterClass(const kvld::TClassInfo& InterpretClass, std::string_view NodeName);
    void UnregisterClass(std::string_view NodeName);
    // nullptr when the name has no class.
    const kvld::TClassInfo* FindClass(std::string_view NodeName) const;
    // The one instance of the name's class, made on first need and owned by
    // the factory; nullptr when the name has no class.
    TCaBaseNodeFomulateInterpret* CreateByNodeName(std::string_view NodeName);

private:
    std::unique_ptr<TClassHash> FClasses;
    std::vector<std::unique_ptr<TCaBaseNodeFomulateInterpret>> FInstances;
};

// The program's interpreter registry, made on first use.
TCaNodeInterptetFactory& GetNodeInterpretFactory();

// Init (Steel, Args), Interpret (Args, Formula), Clear, in that order.
void RunNodeInterpreter(TCaBaseNodeFomulateInterpret& Interpreter, TCaBaseCompSteel* Steel,
                        TCaBaseNodeFomulateInterpret::TArguments Args, std::string& Formula);
