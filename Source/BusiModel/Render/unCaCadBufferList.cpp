/*
 * Keeps at most one saved view state per drawing file name: a lookup by exact name finds the
 * buffer or adds one, and saving a view reuses the buffer already there.
 */
#include "BusiModel/Render/unCaCadBufferList.h"

#include <algorithm>

TCaCadBuffer* TCaCadBufferList::FindByFileName(std::string_view FileName) const
{
    const auto found = std::find_if(FItems.begin(), FItems.end(),
                                    [&](const auto& buffer) { return buffer->GetFileName() == FileName; });
    return found == FItems.end() ? nullptr : found->get();
}

TCaCadBuffer& TCaCadBufferList::Obtain(std::string_view FileName)
{
    // Buffers are held by pointer, so a returned reference survives later additions and ends with
    // Remove or the list itself.
    if (TCaCadBuffer* found = FindByFileName(FileName))
        return *found;
    return *FItems.emplace_back(std::make_unique<TCaCadBuffer>(std::string(FileName)));
}

bool TCaCadBufferList::Remove(std::string_view FileName)
{
    return std::erase_if(FItems, [&](const auto& buffer) { return buffer->GetFileName() == FileName; }) > 0;
}

namespace kvld {

void SaveViewToBuffer(TCaCadBufferList& List, const TCaBaseImageProxy& Proxy, std::string_view FileName,
                      const std::string& BaseName)
{
    TCaCadBuffer& buffer = List.Obtain(FileName);
    // The name goes in first, so that the state is saved under it.
    buffer.GetMemento().SetBaseName(BaseName);
    buffer.GetMemento().SaveState(Proxy);
}

} // namespace kvld
