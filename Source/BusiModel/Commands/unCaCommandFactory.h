#pragma once
// The registry of the command classes, by which the workspace creates its
// commands by name: kept sorted by the upper-cased class name, one class per
// name, searched by halving. Each command unit enters its class and takes it
// out again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
struct TClassInfo;
}
class TCaBaseCommand;

class TCaCommandFactory {
public:
    // Letters a-z become A-Z: the sort and search key.
    static std::string NormalizeName(std::string_view Name);
    int GetCount() const { return static_cast<int>(FClasses.size()); }
    // The position of the class of that name in any letter case; -1.
    int IndexOf(std::string_view Name) const;
    // nullptr outside 0..Count-1.
    const kvld::TClassInfo* GetClass(int Index) const;
    // Its sorted position; -1, nothing entered, when the name is taken.
    int RegisterClass(const kvld::TClassInfo& Class);
    void UnregisterClass(const kvld::TClassInfo& Class);
    const kvld::TClassInfo* FindClass(std::string_view Name) const;
    // A new command of the class of that name, made while the undo store
    // records nothing (so the command never becomes part of the model);
    // nullptr when the name is not registered.
    std::unique_ptr<TCaBaseCommand> CreateCommand(std::string_view Name) const;

private:
    std::vector<const kvld::TClassInfo*> FClasses;
};

// The program's command factory.
TCaCommandFactory& GetCommandFactory();
