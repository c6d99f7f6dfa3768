#include "BusiModel/Commands/Framework/unCaCommandList.h"

#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "Platform/Core/kvldContextCore.h"

#include <algorithm>

TCaCommandList::TCaCommandList() = default;
TCaCommandList::~TCaCommandList() = default;

TCaBaseCommand* TCaCommandList::FindCommand(std::string_view Name) const
{
    if (!GetCommandFactory().FindClass(Name))
        return nullptr;
    const auto found = std::find_if(FCommands.begin(), FCommands.end(),
                                    [Name](const auto& Command) { return Name == Command->ClassName(); });
    return found == FCommands.end() ? nullptr : found->get();
}

TCaBaseCommand* TCaCommandList::GetCommand(std::string_view Name)
{
    if (TCaBaseCommand* cached = FindCommand(Name))
        return cached;
    std::unique_ptr<TCaBaseCommand> made = GetCommandFactory().CreateCommand(Name);
    if (!made)
        return nullptr;
    FCommands.push_back(std::move(made));
    return FCommands.back().get();
}

void TCaCommandList::Clear() { FCommands.clear(); }

TCaCommandList& GetCommandList() { return kvld::ContextCore().PartAddedOnUse<TCaCommandList>(); }
