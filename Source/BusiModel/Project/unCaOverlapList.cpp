/*
 * Thins out the overlap findings so that a pair reported from both sides stays once, and gives
 * access to the one list held in the project state.
 */
#include "BusiModel/Project/unCaOverlapList.h"

#include "BusiModel/Project/kvldProjectState.h"

KVLD_DEFINE_CLASS(TCaOverlapList, TCaPersistentBaseItem, kvld::NewModelObject<TCaOverlapList>, {})

namespace {

bool SamePair(const TCaOverlapItem& A, const TCaOverlapItem& B)
{
    const std::string a1 = A.GetAIDPath(), a2 = A.GetBIDPath();
    const std::string b1 = B.GetAIDPath(), b2 = B.GetBIDPath();
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

} // namespace

void TCaOverlapList::RemoveDuplicatePairs()
{
    for (int i = 0; i < GetCount(); ++i) {
        const TCaOverlapItem& finding = *EntryAt(i);
        // Searching from the end keeps index i valid after Delete, and the break limits each
        // finding to one removal.
        for (int j = GetCount() - 1; j > i; --j)
            if (SamePair(finding, *EntryAt(j))) {
                Delete(j);
                break;
            }
    }
}

TCaOverlapList* GlobalOverlapList() { return kvld::ProjectState().FOverlapList.get(); }

void SetGlobalOverlapList(std::unique_ptr<TCaOverlapList> List) { kvld::ProjectState().FOverlapList = std::move(List); }
