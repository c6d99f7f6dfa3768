/*
 * Copies picked system sets into the custom store one at a time, settling name clashes through a
 * callback, and carries over the summary assignments found through the first component of each
 * picked set. The picked sets are only read from; the custom store receives its own copies.
 */
#include "Forms/ComponentSet/kvldAddSystemSets.h"

#include "BusiModel/ComponentSets/kvldStoreArchive.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"

#include <memory>

namespace kvld {

int AddSystemSets(TCaComponentStore& Custom, TCaComponentStore& System,
                  const std::vector<TCaSysComponentSet*>& Picked,
                  const std::function<TSameNameChoice(const std::string& Name)>& AskSameName)
{
    int added = 0;
    for (TCaSysComponentSet* picked : Picked) {
        if (!picked)
            continue;
        auto set = kvld::MakeObject<TCaSysComponentSet>();
        set->SetOwner(&Custom);
        set->Assign(picked);
        // Set after Assign, so that the copy counts as custom whatever source Assign brought
        // along.
        set->SetCompSetSoure(ctCustomStore);
        const std::string name = picked->GetName();
        if (const int existing = Custom.IndexOfSetName(name); existing >= 0) {
            // Without a callback a clash counts as Cancel, so an existing set is never replaced
            // unasked.
            switch (AskSameName ? AskSameName(name) : TSameNameChoice::Cancel) {
            case TSameNameChoice::Overwrite:
                Custom.Delete(existing);
                break;
            case TSameNameChoice::AutoName:
                set->SetName(Custom.MakeUniqueSetName(name));
                break;
            case TSameNameChoice::Cancel:
                // Continues the loop over the picked sets, not the switch; the copy is still held
                // by the smart pointer and is freed here.
                continue;
            }
        }
        // Ownership passes to the custom store from this point.
        TCaSysComponentSet* kept = set.release();
        Custom.Add(kept);
        ++added;
        // The custom entry is the one that matches the picked component.
        if (TCaSysComponent* first = picked->GetFirstComponent())
            CarrySummaries(*first, *first, System.GetSummaryList(), Custom.GetSummaryList());
    }
    return added;
}

} // namespace kvld
