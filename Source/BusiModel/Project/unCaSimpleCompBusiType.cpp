/*
 * Keeps a tree of component types in three levels, spec, category and subclass, and answers name
 * lists, lookups, edits and position codes over it. All of it works on the one FCompSpecList. The
 * FindComp methods answer a miss with nullptr and add nothing, while ResolveCompType and
 * FindLevelItem fall back to entries named kOtherKind, which they add where needed. Saving wraps
 * the spec list in a TYPELIST element, and StartElement hands the parser that same list to fill.
 */
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSimpleCompBusiType, TCaPersistentBaseItem, kvld::NewModelObject<TCaSimpleCompBusiType>, {})

namespace {

// Names keeps the order in which they are first met: A, B, A gives A, B.
void AddOnce(TStrings& Names, const std::string& Name)
{
    if (Names.IndexOf(Name) < 0)
        Names.Add(Name);
}

} // namespace

TCaSimpleCompBusiType::TCaSimpleCompBusiType()
    : FCompSpecList(kvld::MakeObject<TCaCompSpecList>()), FOtherItem(kvld::MakeObject<TCaBaseItem>())
{
    FCompSpecList->SetOwner(this);
    // This item stands outside the spec tree; FindLevelItem answers with it for the floor level,
    // whatever name is asked for.
    FOtherItem->SetCode(kOtherKind);
}

TCaSimpleCompBusiType::~TCaSimpleCompBusiType()
{
    // The list has this object as its owner, so it is released here, while the other members and
    // the base class still exist.
    FCompSpecList.reset();
    FOtherItem.reset();
}

TCaCompSpecList& TCaSimpleCompBusiType::GetCompSpecList()
{
    // The order may change here, so an index or a hierarchy code taken before this call can be out
    // of date after it.
    FCompSpecList->MoveOtherLast();
    return *FCompSpecList;
}

void TCaSimpleCompBusiType::GetCompSpecNames(TStrings& Names) const
{
    Names.Clear();
    for (int i = 0; i < FCompSpecList->GetCount(); ++i)
        if (const TCaCompSpec* spec = FCompSpecList->SpecAt(i))
            Names.Add(spec->GetCode());
    // The extra name is offered only when there are specs and none of them is called kOtherKind:
    // A, B gives A, B and kOtherKind, while an empty tree gives an empty list. The tree itself
    // gets no new entry.
    if (Names.Count() > 0 && Names.IndexOf(kOtherKind) < 0)
        Names.Add(kOtherKind);
}

void TCaSimpleCompBusiType::GetCompCategoryNames(std::string_view Spec, TStrings& Names) const
{
    // Clearing comes first so that an unknown Spec gives an empty list and not the caller's old
    // names.
    Names.Clear();
    if (TCaCompCategoryList* categories = FCompSpecList->GetCategoryList(Spec))
        categories->GetCategoryNames(Names);
}

void TCaSimpleCompBusiType::GetCompSubClassNames(std::string_view Category, TStrings& Names) const
{
    Names.Clear();
    // The same category name can stand below several specs, so the subclasses of all of them are
    // merged: a, b below one spec and b, c below another give a, b, c. This list takes the names
    // of one category at a time, and AddOnce then drops the repeats.
    TStringList found;
    for (int i = 0; i < FCompSpecList->GetCount(); ++i) {
        const TCaCompSpec* spec = FCompSpecList->SpecAt(i);
        TCaCompCategory* category = spec ? spec->GetCategoryList().FindCategory(Category) : nullptr;
        if (!category)
            continue;
        category->GetSubClassList().GetSubClassNames(found);
        for (int j = 0; j < found.Count(); ++j)
            AddOnce(Names, found.Get(j));
    }
}

void TCaSimpleCompBusiType::GetAllCategoryNames(TStrings& Names) const
{
    Names.Clear();
    for (int i = 0; i < FCompSpecList->GetCount(); ++i)
        if (const TCaCompSpec* spec = FCompSpecList->SpecAt(i))
            for (int j = 0; j < spec->GetCategoryList().GetCount(); ++j)
                AddOnce(Names, spec->GetCategoryList().CategoryAt(j)->GetCode());
}

void TCaSimpleCompBusiType::GetAllSubClassNames(TStrings& Names) const
{
    Names.Clear();
    for (int i = 0; i < FCompSpecList->GetCount(); ++i) {
        const TCaCompSpec* spec = FCompSpecList->SpecAt(i);
        // The test of spec in the loop condition passes over a missing one.
        for (int j = 0; spec && j < spec->GetCategoryList().GetCount(); ++j) {
            const TCaCompSubClassList& subClasses = spec->GetCategoryList().CategoryAt(j)->GetSubClassList();
            for (int k = 0; k < subClasses.GetCount(); ++k)
                AddOnce(Names, subClasses.SubClassAt(k)->GetCode());
        }
    }
}

// Parent narrows the answer to one branch: a spec for the category level, a category name in
// whatever spec for the subclass level. An empty Parent asks for the names of the whole tree.
// Level is compared exactly, and an unknown one leaves Names as it was, not cleared.
void TCaSimpleCompBusiType::GetLevelNames(std::string_view Parent, std::string_view Level, TStrings& Names)
{
    if (Level == kLevelSpec)
        GetCompSpecNames(Names);
    else if (Level == kLevelCategory)
        Parent.empty() ? GetAllCategoryNames(Names) : GetCompCategoryNames(Parent, Names);
    else if (Level == kLevelSubClass)
        Parent.empty() ? GetAllSubClassNames(Names) : GetCompSubClassNames(Parent, Names);
}

void TCaSimpleCompBusiType::GetCompSubClassNamesIn(std::string_view Spec, std::string_view Category,
                                                   TStrings& Names) const
{
    // Looks below the one given spec, where GetCompSubClassNames merges the category over all
    // specs.
    Names.Clear();
    if (TCaCompCategory* category = FindCompCategory(Spec, Category))
        category->GetSubClassList().GetSubClassNames(Names);
}

void TCaSimpleCompBusiType::AddCompSpec(std::string_view Spec)
{
    if (FCompSpecList->IndexOfSpec(Spec) < 0)
        FCompSpecList->FindOrAddSpec(Spec);
}

namespace {

// Returns a reference, so it counts on FindOrAddSpec giving an entry for any name it is asked to
// add.
TCaCompSpec& FoundOrAdded(TCaCompSpecList& List, std::string_view Spec)
{
    TCaCompSpec* spec = List.FindSpec(Spec);
    return spec ? *spec : *List.FindOrAddSpec(Spec);
}

} // namespace

void TCaSimpleCompBusiType::AddCompCategory(std::string_view Spec, std::string_view Category)
{
    // With an empty Spec nothing is added, not even the category.
    if (!Spec.empty())
        FoundOrAdded(*FCompSpecList, Spec).FindOrAddCategory(Category);
}

void TCaSimpleCompBusiType::AddCompSubClass(std::string_view Spec, std::string_view Category,
                                            std::string_view SubClass)
{
    // The levels are made from the top down, so on an empty tree one call creates the spec, the
    // category and the subclass.
    TCaCompSpec& spec = FoundOrAdded(*FCompSpecList, Spec);
    TCaCompCategory* category = spec.FindCategory(Category);
    if (!category)
        category = spec.FindOrAddCategory(Category);
    category->FindOrAddSubClass(SubClass);
}

void TCaSimpleCompBusiType::DeleteCompSpec(std::string_view Spec)
{
    if (Spec.empty())
        return;
    const int index = FCompSpecList->IndexOfSpec(Spec);
    // An unknown spec has a negative index, which must not reach Delete.
    if (index >= 0)
        FCompSpecList->Delete(index);
}

void TCaSimpleCompBusiType::DeleteCompCategory(std::string_view Spec, std::string_view Category)
{
    if (TCaCompSpec* spec = FindCompSpec(Spec))
        spec->DeleteCategory(Category);
}

void TCaSimpleCompBusiType::DeleteCompSubClass(std::string_view Category, std::string_view SubClass)
{
    // The first spec that has the category ends the search, even if the subclass is not in it.
    // With the category below the first and the third spec, the third keeps its subclass.
    for (int i = 0; i < FCompSpecList->GetCount(); ++i)
        if (TCaCompCategory* category = FCompSpecList->SpecAt(i)->FindCategory(Category)) {
            category->DeleteSubClass(SubClass);
            return;
        }
}

TCaCompSpec* TCaSimpleCompBusiType::FindCompSpec(std::string_view Spec) const { return FCompSpecList->FindSpec(Spec); }

TCaCompCategory* TCaSimpleCompBusiType::FindCompCategory(std::string_view Spec, std::string_view Category) const
{
    TCaCompSpec* spec = FindCompSpec(Spec);
    return spec ? spec->FindCategory(Category) : nullptr;
}

TCaCompSubClass* TCaSimpleCompBusiType::FindCompSubClass(std::string_view Spec, std::string_view Category,
                                                         std::string_view SubClass) const
{
    TCaCompCategory* category = FindCompCategory(Spec, Category);
    return category ? category->FindSubClass(SubClass) : nullptr;
}

void TCaSimpleCompBusiType::ResolveCompType(std::string_view Spec, std::string_view Category,
                                            std::string_view SubClass, TCaCompSpec*& SpecItem,
                                            TCaCompCategory*& CategoryItem, TCaCompSubClass*& SubClassItem)
{
    // Each level falls back on its own, and the next one is searched inside the entry just chosen.
    // For an unknown Spec the category is therefore looked for below kOtherKind, even if another
    // spec has one of that name. All three results are set from the tree, which can grow by this
    // call.
    SpecItem = FCompSpecList->FindSpec(Spec);
    if (!SpecItem)
        SpecItem = FCompSpecList->FindOrAddSpec(kOtherKind);
    CategoryItem = SpecItem->FindCategory(Category);
    if (!CategoryItem)
        CategoryItem = SpecItem->FindOrAddCategory(kOtherKind);
    SubClassItem = CategoryItem->FindSubClass(SubClass);
    if (!SubClassItem)
        SubClassItem = CategoryItem->FindOrAddSubClass(kOtherKind);
}

TCaBaseItem* TCaSimpleCompBusiType::FindLevelItem(std::string_view Level, std::string_view Name)
{
    if (kvld::SameText(Level, kLevelFloor))
        return FOtherItem.get();
    if (kvld::SameText(Level, kLevelSpec)) {
        TCaCompSpec* spec = FCompSpecList->FindSpec(Name);
        return spec ? spec : FCompSpecList->FindOrAddSpec(kOtherKind);
    }
    if (kvld::SameText(Level, kLevelCategory)) {
        // The name comes without its spec, so the first spec in list order that has the category
        // decides.
        for (int i = 0; i < FCompSpecList->GetCount(); ++i)
            if (TCaCompCategory* category = FCompSpecList->SpecAt(i)->FindCategory(Name))
                return category;
        // A miss goes down the kOtherKind entries to the level asked for, so the caller still gets
        // an item of that level.
        return FCompSpecList->FindOrAddSpec(kOtherKind)->FindOrAddCategory(kOtherKind);
    }
    if (kvld::SameText(Level, kLevelSubClass)) {
        for (int i = 0; i < FCompSpecList->GetCount(); ++i) {
            const TCaCompSpec* spec = FCompSpecList->SpecAt(i);
            for (int j = 0; j < spec->GetCategoryCount(); ++j)
                if (TCaCompSubClass* subClass = spec->GetCategory(j)->FindSubClass(Name))
                    return subClass;
        }
        return FCompSpecList->FindOrAddSpec(kOtherKind)->FindOrAddCategory(kOtherKind)->FindOrAddSubClass(kOtherKind);
    }
    return nullptr;
}

namespace {

// Pads to at least two digits and never cuts: 7 gives "07", 12 stays "12" and 123 stays "123".
std::string TwoDigits(int Number)
{
    std::string text = std::to_string(Number);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

std::string TCaSimpleCompBusiType::GetHierarchyCode(std::string_view Spec, std::string_view Category,
                                                    std::string_view SubClass) const
{
    const int i = FCompSpecList->IndexOfSpec(Spec);
    // An unknown spec gives a negative index here; the test below counts on SpecAt answering that
    // with nullptr, and the category step does the same with GetCategory.
    const TCaCompSpec* spec = FCompSpecList->SpecAt(i);
    if (!spec)
        return {};
    std::string text = TwoDigits(i + 1);
    const int j = spec->GetCategoryList().IndexOfCategory(Category);
    const TCaCompCategory* category = spec->GetCategory(j);
    if (!category)
        return text;
    text += "." + TwoDigits(j + 1);
    const int k = category->GetSubClassList().IndexOfSubClass(SubClass);
    // Positions count from 1: indexes 0, 2 and 10 give "01.03.11". An unknown category ends the
    // code at "01", and an unknown subclass gives "01.03.1", whose single digit keeps it apart
    // from the first subclass, "01.03.01".
    return text + (k < 0 ? std::string(".1") : "." + TwoDigits(k + 1));
}

TObject* TCaSimpleCompBusiType::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    // Only a spec can be copied to this level; an item of another class or a null Item gives
    // nullptr.
    if (!dynamic_cast<TCaCompSpec*>(Item))
        return nullptr;
    return TCaPersistentBaseItem::CreateCopyFor(TargetProject, Context, Item);
}

TObject* TCaSimpleCompBusiType::FindByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    std::string_view rest;
    // The rest of the path is used only when the head matched this item's ID; the search then goes
    // on in the spec list.
    return kvld::StripIDPathHead(Path, GetID(), rest) ? FCompSpecList->FindByIDPath(rest) : nullptr;
}

void TCaSimpleCompBusiType::SetOwner(TObject* Owner)
{
    TCaPersistentBaseItem::SetOwner(Owner);
    // The list stays owned by this object, not by the new Owner, and is told again once the base
    // class has taken the change.
    FCompSpecList->SetOwner(this);
}

void TCaSimpleCompBusiType::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSimpleCompBusiType*>(Source);
    // A null source, one of another class and the object itself all leave this one unchanged. The
    // ID is not among the things copied below.
    if (!source || source == this)
        return;
    FHiberarchyList.SetCommaText(source->FHiberarchyList.GetCommaText());
    FCompSpecList->Assign(source->FCompSpecList.get());
}

std::string TCaSimpleCompBusiType::TypeListAttributes()
{
    // The names HL and ID have to match those in ReadTypeListAttributes, or a saved list loses
    // them on reading.
    std::string text;
    AppendAttr(text, "HL", FHiberarchyList.GetCommaText());
    AppendAttr(text, "ID", GetID());
    return text;
}

void TCaSimpleCompBusiType::ReadTypeListAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    std::uint32_t id = 0;
    // The number is parsed just as a check; the text is what gets stored. A missing ID, or one
    // such as "abc", is replaced by a new one.
    if (Attributes.TryGetValue("ID", value) && kvld::TryStrToUInt32(value, id))
        SetID(value);
    else
        NewID();
    // Comes after both branches because the ID must be settled before its path is registered.
    RegisterIDPath();
    // A missing HL empties the list, so no names from before the reading remain.
    if (Attributes.TryGetValue("HL", value))
        FHiberarchyList.SetCommaText(value);
    else
        FHiberarchyList.Clear();
}

int TCaSimpleCompBusiType::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, "TYPELIST", TypeListAttributes(),
                            [&] { WriteChild(Stream, FCompSpecList.get(), "SpecList"); });
    return 0;
}

int TCaSimpleCompBusiType::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name stands for this object's own element.
    if (Name.empty()) {
        ReadTypeListAttributes(Attributes);
    } else if (kvld::SameText(Name, "SpecList")) {
        // The list reads its own attributes at once, by the same empty-name convention, and then
        // becomes Child to take the elements inside it. The existing object is filled, so its
        // owner stays set; Child does not take it over from this object.
        TObject* none = nullptr;
        FCompSpecList->StartElement({}, Attributes, none);
        Child = FCompSpecList.get();
    }
    return saxContinue;
}
