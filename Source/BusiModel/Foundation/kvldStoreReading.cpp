/*
 * Passes an element on to the child that reads it, and loads a store's file so that a failed read
 * leaves no partial content.
 */
#include "BusiModel/Foundation/kvldStoreReading.h"

#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "Platform/Core/kvldErrors.h"

namespace kvld {

void HandOverElement(TCaPersistentBaseItem& Child, const TCaSAXAttributes& Attributes, TObject*& Reader)
{
    TObject* none = nullptr;
    Child.StartElement({}, Attributes, none);
    Reader = &Child;
}

int LoadWholeFile(TCaStorageOper& Oper, const std::filesystem::path& File, const std::function<void()>& Clear)
{
    Clear();
    try {
        if (Oper.LoadFromFile(File) == 0)
            return 0;
    } catch (const EReadError&) {
        // Emptied below.
    }
    // Reached both by a nonzero answer and by a caught EReadError; rows read before the failure go
    // here.
    Clear();
    return -1;
}

} // namespace kvld
