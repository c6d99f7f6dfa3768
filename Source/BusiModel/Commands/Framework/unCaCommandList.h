#pragma once
// The cache in front of the command factory: one instance per class name for
// the life of the application context, so that every start of a command
// reuses the same object (its starter resets it). Emptied when a project is
// closed.
#include <memory>
#include <string_view>
#include <vector>

class TCaBaseCommand;

class TCaCommandList {
public:
    TCaCommandList();
    ~TCaCommandList();
    TCaCommandList(const TCaCommandList&) = delete;
    TCaCommandList& operator=(const TCaCommandList&) = delete;

    // The cached instance whose class name is exactly Name (letter case
    // counts, unlike the factory's lookup); nullptr when the factory does not
    // know the name or nothing is cached yet.
    TCaBaseCommand* FindCommand(std::string_view Name) const;
    // The cached instance, else a new one from the factory, kept from then on;
    // nullptr for an unregistered name.
    TCaBaseCommand* GetCommand(std::string_view Name);
    void Clear();
    int GetCount() const { return static_cast<int>(FCommands.size()); }

private:
    std::vector<std::unique_ptr<TCaBaseCommand>> FCommands;
};

// The command cache of the current context, made on first use and freed with
// the context, before the model's state its commands reach as they go; raises
// EAssertionFailed without a context.
TCaCommandList& GetCommandList();
