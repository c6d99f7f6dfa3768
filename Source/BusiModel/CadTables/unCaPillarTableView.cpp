/*
 * Flattens the owner's list of lists into one run of rows. The expanded state is kept on the
 * items, not in the view, so binding again simply rereads it.
 */
#include "BusiModel/CadTables/unCaPillarTableView.h"

#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/BaseItem/unListIntf.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaPillarTableView, TBaseDataView, kvld::NewOnHeap<TCaPillarTableView>, {})

int TCaPillarTableView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaPillarTableView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaPillarTableView::DataBind()
{
    ClearRows();
    auto* table = Supports<IList>(GetOwnerObject());
    if (!table)
        return -1;
    try {
        for (int i = 0; i < table->GetCount(); ++i) {
            TObject* pillar = table->GetItem(i);
            if (!Accepts(pillar))
                continue;
            // The pillar gets its row before its layers are considered: an expanded pillar with 3
            // layers followed by a collapsed one gives 1 + 3 + 1 = 5 rows. Layers are not filtered
            // themselves; a refused pillar takes its layers with it.
            FRows.push_back(pillar);
            auto* tree = Supports<IBaseItem>(pillar);
            auto* layers = Supports<IList>(pillar);
            if (!tree || !layers || !tree->GetExpanded())
                continue;
            for (int l = 0; l < layers->GetCount(); ++l)
                FRows.push_back(layers->GetItem(l));
        }
    } catch (const std::exception&) {
        ClearRows();
        return -1;
    }
    return 0;
}

void TCaPillarTableView::ExpandAll() { SetAllExpanded(true); }

void TCaPillarTableView::CollapseAll() { SetAllExpanded(false); }

void TCaPillarTableView::SetAllExpanded(bool Expanded)
{
    auto* table = Supports<IList>(GetOwnerObject());
    // The filter is not asked, so pillars it hides change state too.
    for (int i = 0; table && i < table->GetCount(); ++i)
        if (auto* tree = Supports<IBaseItem>(table->GetItem(i)))
            Expanded ? tree->Expand(false) : tree->Collapse(false);
}
