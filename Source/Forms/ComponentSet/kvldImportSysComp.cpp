/*
 * Builds a tree of specialties, categories and sub-classes from a component store and lists the
 * store's sets under the chosen node. Bind comes first: it builds the tree, ticks the sets and
 * lists them under the root. The ticks live in the sets themselves, while FListed holds only
 * pointers to them, and CheckedSets reads the result from that list.
 */
#include "Forms/ComponentSet/kvldImportSysComp.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

#include <algorithm>

namespace kvld {

namespace {

std::vector<std::string> Names(const TStrings& List)
{
    std::vector<std::string> names;
    for (int i = 0; i < List.Count(); ++i)
        names.push_back(List.Get(i));
    return names;
}

TCaImportTreeViewItem MakeNode(const TCaImportTreeViewItem& Parent, std::string Name,
                               TCaImportTreeViewItem::TKind Kind)
{
    // Starts with the parent's path, then the field for Kind is overwritten, so a category node
    // has its parent's Spec, its own Category and an empty SubClass. Name is moved only after it
    // was copied into the node.
    TCaImportTreeViewItem node{Name, Parent.Store, Kind, Parent.Spec, Parent.Category, Parent.SubClass, {}};
    (Kind == TCaImportTreeViewItem::ikSpec       ? node.Spec
     : Kind == TCaImportTreeViewItem::ikCategory ? node.Category
                                                 : node.SubClass) = std::move(Name);
    return node;
}

} // namespace

bool TCaImportTreeViewItem::Holds(const TCaSysComponentSet& Set) const
{
    // Compares from the specialty down to the node's own level, so equal category names under two
    // specialties stay apart.
    return Kind == ikStore ||
           (Set.GetCompSpec() == Spec && (Kind == ikSpec || (Set.GetCompCategory() == Category &&
                                                             (Kind == ikCategory || Set.GetCompSubClass() == SubClass))));
}

void TImportSysComp::Bind(TCaComponentStore& Store)
{
    FStore = &Store;
    FRoot = TCaImportTreeViewItem{"系统构件库", &Store, TCaImportTreeViewItem::ikStore, "", "", "", {}};
    // If the kind tree is missing or of another type, the tree is just the root, which still holds
    // the whole store.
    if (const auto* kinds = dynamic_cast<const TCaSimpleCompBusiType*>(Store.GetKindTree())) {
        TStringList specialties;
        kinds->GetCompSpecNames(specialties);
        for (const std::string& specialty : Names(specialties)) {
            // The reference is valid until FRoot.Children grows again, which happens only in the
            // next round, after its last use.
            TCaImportTreeViewItem& specNode = FRoot.Children.emplace_back(MakeNode(FRoot, specialty, TCaImportTreeViewItem::ikSpec));
            TStringList categories;
            kinds->GetCompCategoryNames(specialty, categories);
            for (const std::string& category : Names(categories)) {
                TCaImportTreeViewItem& categoryNode =
                    specNode.Children.emplace_back(MakeNode(specNode, category, TCaImportTreeViewItem::ikCategory));
                TStringList subClasses;
                kinds->GetCompSubClassNamesIn(specialty, category, subClasses);
                for (const std::string& subClass : Names(subClasses))
                    categoryNode.Children.push_back(MakeNode(categoryNode, subClass, TCaImportTreeViewItem::ikSubClass));
            }
        }
    }
    FNode = &FRoot;
    for (int i = 0; i < Store.GetCount(); ++i)
        if (TCaSysComponentSet* set = Store.GetSet(i))
            set->SetSelected(true);
    FCheckAll = true;
    List();
}

void TImportSysComp::List()
{
    FListed.clear();
    if (!FStore || !FNode)
        return;
    for (int i = 0; i < FStore->GetCount(); ++i)
        if (TCaSysComponentSet* set = FStore->GetSet(i); set && FNode->Holds(*set))
            FListed.push_back(set);
}

void TImportSysComp::SelectNode(const TCaImportTreeViewItem& Node)
{
    // Keeps the address, so Node must belong to the current tree; Bind replaces that tree and
    // resets FNode.
    FNode = &Node;
    List();
    // The check-all state is applied to the new list. After one set was unticked it is false, so
    // the sets under the next node are all unticked.
    SetCheckAll(FCheckAll);
}

void TImportSysComp::SetTicked(int Index, bool Ticked)
{
    if (Index < 0 || Index >= static_cast<int>(FListed.size()))
        return;
    FListed[static_cast<std::size_t>(Index)]->SetSelected(Ticked);
    // With three sets listed, unticking one makes this false, and ticking it again makes it true.
    FCheckAll = std::all_of(FListed.begin(), FListed.end(), [](const TCaSysComponentSet* Set) { return Set->GetSelected(); });
}

void TImportSysComp::SetCheckAll(bool Checked)
{
    FCheckAll = Checked;
    // Sets outside the chosen node keep their ticks.
    for (TCaSysComponentSet* set : FListed)
        set->SetSelected(Checked);
    List();
}

std::vector<TCaSysComponentSet*> TImportSysComp::CheckedSets() const
{
    std::vector<TCaSysComponentSet*> checked;
    // Sets ticked under another node are not returned; the order is that of the store.
    std::copy_if(FListed.begin(), FListed.end(), std::back_inserter(checked),
                 [](const TCaSysComponentSet* Set) { return Set->GetSelected(); });
    return checked;
}

} // namespace kvld
