#pragma once
// The registry of the command classes, by which the workspace creates its
// commands by name: kept sorted by the upper-cased class name, one class per
// name, searched by halving. Each command unit enters its class and takes it
// out again.
#include "BusiModel/SteelShapes/kvldUpperClassRegistry.h"

#include <memory>
#include <string_view>

class TCaBaseCommand;

class TCaCommandFactory : public kvld::TUpperClassRegistry {
public:
    // The position of the class of that name in any letter case; -1.
    int IndexOf(std::string_view Name) const { return IndexOfName(Name); }
    // A new command of the class of that name, made while the undo store
    // records nothing (so the command never becomes part of the model);
    // nullptr when the name is not registered.
    std::unique_ptr<TCaBaseCommand> CreateCommand(std::string_view Name) const;
};

// The program's command factory.
TCaCommandFactory& GetCommandFactory();
