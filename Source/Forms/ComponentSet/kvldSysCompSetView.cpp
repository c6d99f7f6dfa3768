/*
 * Runs a chain of three boxes, discipline, category and sub-class, that ends in the list of
 * matching component sets. Each fill method refills its own level and then calls the next, so a
 * change at one level carries down to the sets. Setup has to come first, as it supplies the store
 * and the filter and then puts back the kind held in a memory shared by all instances.
 * GetSelectedSet updates that memory when a set is really taken.
 */
#include "Forms/ComponentSet/kvldSysCompSetView.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr std::string_view kOther = "其它";

template <class TQuery> void Fill(TSysCompSetView::TBox& Box, TQuery Query)
{
    TStringList names;
    Query(names);
    Box.Items.clear();
    // Example: "其它" followed by another entry chooses index 1, "其它" alone index 0, and an empty
    // list -1.
    for (int i = 0; i < names.Count(); ++i)
        Box.Items.push_back(names.Get(i));
    // The first entry, or the second when the first is "其它".
    Box.Index = Box.Items.empty() ? -1 : Box.Items.size() >= 2 && Box.Items.front() == kOther ? 1 : 0;
}

// Chooses the remembered text when the box lists it.
bool Restore(TSysCompSetView::TBox& Box, const std::string& Text)
{
    const auto found = std::find(Box.Items.begin(), Box.Items.end(), Text);
    // When the text is not listed, the choice made by Fill stays, and the false answer tells Setup
    // not to refill the lower levels.
    if (found == Box.Items.end())
        return false;
    Box.Index = static_cast<int>(found - Box.Items.begin());
    return true;
}

// Makes blank and "其它" equal, for the box texts and the kinds of the sets alike.
std::string KindText(std::string_view Text)
{
    const std::string_view trimmed = TrimText(Text);
    return std::string(trimmed.empty() ? kOther : trimmed);
}

const TCaSimpleCompBusiType* Kinds(TCaComponentStore* Store)
{
    // Nil for a nil store or a kind tree of another type; the fill methods then leave their box as
    // it is.
    return Store ? dynamic_cast<const TCaSimpleCompBusiType*>(Store->GetKindTree()) : nullptr;
}

} // namespace

std::string TSysCompSetView::TBox::Text() const
{
    // An index outside the list, such as the -1 of an empty box, reads as an empty text.
    return Index >= 0 && Index < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(Index)] : "";
}

TSysCompSetView::TMemory& TSysCompSetView::Memory()
{
    // One static object for the whole program, so every instance reads and writes the same memory.
    static TMemory memory;
    return memory;
}

bool TSysCompSetView::Setup(TCaProject* Project, TCaComponentStore& Store, TDigitizerType Type, bool Filter)
{
    FStore = &Store;
    FType = Type;
    FFilter = Filter;
    TMemory& memory = Memory();
    // The project's discipline is used only while none is remembered; a set taken earlier takes
    // precedence.
    if (memory.Spec.empty() && Project)
        memory.Spec = Project->GetCurPrjSpec();
    if (const TCaSimpleCompBusiType* kinds = Kinds(FStore))
        Fill(Spec, [&](TStrings& Names) { kinds->GetCompSpecNames(Names); });
    // Fills every level with its default choice first. Each remembered text is then tried from the
    // top down, because restoring one level rebuilds the lists below it; restoring the sub-class
    // before the category would lose it again.
    FillCategories();
    if (Restore(Spec, memory.Spec))
        FillCategories();
    if (Restore(Category, memory.Category))
        FillSubClasses();
    if (Restore(SubClass, memory.SubClass))
        FillSets();
    return true;
}

void TSysCompSetView::FillCategories()
{
    const std::string spec(TrimText(Spec.Text()));
    if (const TCaSimpleCompBusiType* kinds = Kinds(FStore))
        Fill(Category, [&](TStrings& Names) { kinds->GetCompCategoryNames(spec, Names); });
    FillSubClasses();
}

void TSysCompSetView::FillSubClasses()
{
    const std::string spec(TrimText(Spec.Text()));
    const std::string category(TrimText(Category.Text()));
    // Asks for the sub-classes within both discipline and category, so a category name used by two
    // disciplines does not mix them.
    if (const TCaSimpleCompBusiType* kinds = Kinds(FStore))
        Fill(SubClass, [&](TStrings& Names) { kinds->GetCompSubClassNamesIn(spec, category, Names); });
    FillSets();
}

void TSysCompSetView::FillSets()
{
    Sets.clear();
    // The old position means nothing in the new list, so every refill drops the selection.
    SetIndex = -1;
    if (!FStore)
        return;
    // An empty box stands for "其它" as an empty kind of a set does: the
    // catalogue keeps no sub-class of a set filed without category.
    const std::string spec = KindText(Spec.Text());
    const std::string category = KindText(Category.Text());
    const std::string subClass = KindText(SubClass.Text());
    for (int i = 0; i < FStore->GetCount(); ++i) {
        TCaSysComponentSet* set = FStore->GetSet(i);
        // All three kinds must match, without regard to case. The digitizer type counts only when
        // the filter is on.
        if (set && SameText(KindText(set->GetCompSpec()), spec) && SameText(KindText(set->GetCompCategory()), category) &&
            SameText(KindText(set->GetCompSubClass()), subClass) && (!FFilter || set->HasDigitizerType(FType)))
            Sets.push_back(set);
    }
}

void TSysCompSetView::SpecChanged(int Index)
{
    Spec.Index = Index;
    FillCategories();
}

void TSysCompSetView::CategoryChanged(int Index)
{
    Category.Index = Index;
    FillSubClasses();
}

void TSysCompSetView::SubClassChanged(int Index)
{
    SubClass.Index = Index;
    FillSets();
}

TCaSysComponentSet* TSysCompSetView::GetSelectedSet()
{
    if (SetIndex < 0 || SetIndex >= static_cast<int>(Sets.size()))
        return nullptr;
    // Written only once a valid entry is chosen, so browsing the boxes alone does not change what
    // the next Setup restores.
    Memory() = {Spec.Text(), Category.Text(), SubClass.Text()};
    return Sets[static_cast<std::size_t>(SetIndex)];
}

} // namespace kvld
