#include "BusiModel/BluePrint/unCaBluePrintList.h"

KVLD_DEFINE_CLASS(TCaBluePrintList, kvld::TGuidFileList, kvld::NewModelObject<TCaBluePrintList>, {})

void TCaBluePrintList::Clear()
{
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaBluePrint>::Clear();
}

TCaBluePrint* TCaBluePrintList::GetCurrentBluePrint()
{
    if (FCurrentID.empty())
        return nullptr;
    return dynamic_cast<TCaBluePrint*>(FindChildByID(FCurrentID.view()));
}

namespace kvld {

int CountSkewedWorkAreas(const TCaBluePrintList& List)
{
    int count = 0;
    for (int i = 0; i < List.GetCount(); ++i)
        if (const TCaBluePrint* sheet = List.EntryAt(i); sheet && IsSkewedWorkArea(sheet->GetWorkspaceData()))
            ++count;
    return count;
}

} // namespace kvld
