/*
 * Keeps class descriptions in key order and makes commands from them. Registration and lookup
 * share NormalizeName and NameBefore; a different order in either would break the binary search.
 */
#include "BusiModel/Commands/unCaCommandFactory.h"

#include "BusiModel/Commands/unCaBaseCommand.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldClassInfo.h"

#include <algorithm>

namespace {

bool NameBefore(const kvld::TClassInfo* Class, const std::string& Key)
{
    return TCaCommandFactory::NormalizeName(Class->FName) < Key;
}

} // namespace

std::string TCaCommandFactory::NormalizeName(std::string_view Name) { return kvld::UpperCase(Name); }

int TCaCommandFactory::IndexOf(std::string_view Name) const
{
    const std::string key = NormalizeName(Name);
    // lower_bound gives the first class not before the key, which may be a different one, so the
    // name is compared again.
    const auto it = std::lower_bound(FClasses.begin(), FClasses.end(), key, NameBefore);
    return it != FClasses.end() && NormalizeName((*it)->FName) == key ? static_cast<int>(it - FClasses.begin()) : -1;
}

const kvld::TClassInfo* TCaCommandFactory::GetClass(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FClasses[static_cast<std::size_t>(Index)] : nullptr;
}

int TCaCommandFactory::RegisterClass(const kvld::TClassInfo& Class)
{
    if (IndexOf(Class.FName) >= 0)
        return -1;
    const auto it = std::lower_bound(FClasses.begin(), FClasses.end(), NormalizeName(Class.FName), NameBefore);
    // The position is taken before the insertion, which may invalidate the iterator.
    const auto at = it - FClasses.begin();
    // Only the address is stored, so the description must outlive its entry.
    FClasses.insert(it, &Class);
    return static_cast<int>(at);
}

void TCaCommandFactory::UnregisterClass(const kvld::TClassInfo& Class)
{
    if (const int at = IndexOf(Class.FName); at >= 0)
        FClasses.erase(FClasses.begin() + at);
}

const kvld::TClassInfo* TCaCommandFactory::FindClass(std::string_view Name) const { return GetClass(IndexOf(Name)); }

std::unique_ptr<TCaBaseCommand> TCaCommandFactory::CreateCommand(std::string_view Name) const
{
    const kvld::TClassInfo* found = FindClass(Name);
    if (!found || !found->FFactory)
        return nullptr;
    // Declared before the object, so recording is still suspended if a rejected object is
    // destroyed on return.
    kvld::TUndoSuspendScope suspended;
    std::unique_ptr<TObject> made(found->FFactory());
    auto* command = dynamic_cast<TCaBaseCommand*>(made.get());
    // Ownership is given up only when the cast succeeded; an object that is no command is deleted
    // by made, and the caller gets nullptr.
    if (command)
        made.release();
    return std::unique_ptr<TCaBaseCommand>(command);
}

TCaCommandFactory& GetCommandFactory()
{
    // Built on the first call, so it is ready even for registrations during static initialisation.
    static TCaCommandFactory factory;
    return factory;
}
