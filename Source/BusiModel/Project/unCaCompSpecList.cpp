/*
 * Keeps a three-level tree of component kinds, in which each entry owns the list of the level
 * below and each list is the owner of its entries. The shared templates at the top do the
 * searching, adding, deleting and copying for all levels, and the class methods mostly choose the
 * entry type and the case rule. The owner links must be right, because an entry learns the codes
 * of its parents by walking up them. Copying into another project also climbs this chain and makes
 * missing parents on the way. XML reading and writing go down it.
 */
#include "BusiModel/Project/unCaCompSpecList.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaCompSubClass, TCaPersistentBaseItem, kvld::NewModelObject<TCaCompSubClass>, {})
KVLD_DEFINE_CLASS(TCaCompSubClassList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCompSubClassList>, {})
KVLD_DEFINE_CLASS(TCaCompCategory, TCaPersistentBaseItem, kvld::NewModelObject<TCaCompCategory>, {})
KVLD_DEFINE_CLASS(TCaCompCategoryList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCompCategoryList>, {})
KVLD_DEFINE_CLASS(TCaCompSpec, TCaPersistentBaseItem, kvld::NewModelObject<TCaCompSpec>, {})
KVLD_DEFINE_CLASS(TCaCompSpecList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCompSpecList>, {})

// The operations every level of the catalogue shares, over a list of entries
// named by their codes.
namespace {

// Answers the first match, or -1. Items that are not a TCaBaseItem are passed over but still count
// in the index.
int IndexOfCode(const TCaDefaultBaseItemList& List, std::string_view Code, bool IgnoreCase)
{
    for (int i = 0; i < List.GetCount(); ++i) {
        const auto* entry = dynamic_cast<const TCaBaseItem*>(List.GetItem(i));
        if (entry && (IgnoreCase ? kvld::SameText(entry->GetCode(), Code) : entry->GetCode() == Code))
            return i;
    }
    return -1;
}

template <class Entry> Entry* FindCode(const TCaDefaultBaseItemList& List, std::string_view Code)
{
    // Case is ignored at every level, so with "Wall" stored, FindCategory("WALL") finds it while
    // IndexOfCategory("WALL") gives -1. A miss hands -1 to GetItem, which must answer nullptr for
    // it.
    return dynamic_cast<Entry*>(List.GetItem(IndexOfCode(List, Code, true)));
}

void MoveCodeLast(TCaDefaultBaseItemList& List, std::string_view Code, bool IgnoreCase)
{
    const int index = IndexOfCode(List, Code, IgnoreCase);
    // With "其它" first of three entries this is Move(0, 2); when it is missing or already last,
    // nothing moves.
    if (index >= 0 && index != List.GetCount() - 1)
        List.Move(index, List.GetCount() - 1);
}

// Does not look for an existing entry, so adding the same code twice gives two entries. Callers
// that want one entry per code use FindOrAddCode.
template <class Entry> Entry* AddCode(TCaDefaultBaseItemList& List, std::string_view Code, bool IgnoreCase)
{
    auto entry = kvld::MakeObject<Entry>();
    entry->SetCode(Code);
    // The owner is the list, not the parent entry; OwnerCode relies on this link to climb to the
    // next level.
    entry->SetOwner(&List);
    List.Add(entry.get());
    // The pointer is released only after the list holds it, so an exception from Add still frees
    // the entry.
    Entry* added = entry.release();
    MoveCodeLast(List, kOtherKind, IgnoreCase);
    return added;
}

template <class Entry> Entry* FindOrAddCode(TCaDefaultBaseItemList& List, std::string_view Code, bool IgnoreCase)
{
    const std::string_view code = Code.empty() ? kOtherKind : Code;
    // With IgnoreCase false, "Wall" and "wall" become two entries, and FindCode then answers
    // whichever stands first.
    auto* entry = dynamic_cast<Entry*>(List.GetItem(IndexOfCode(List, code, IgnoreCase)));
    if (!entry)
        entry = AddCode<Entry>(List, code, IgnoreCase);
    // On an empty list, asking for "梁" adds "梁" and then "其它", and still answers "梁". Asking for
    // "其它" or an empty code adds a single entry, because the step above has already made it.
    if (IndexOfCode(List, kOtherKind, IgnoreCase) < 0)
        AddCode<Entry>(List, kOtherKind, IgnoreCase);
    return entry;
}

void CodeNames(TCaDefaultBaseItemList& List, TStrings& Names, bool IgnoreCase)
{
    // Reorders the list itself, not just the names, which is why List is not const.
    MoveCodeLast(List, kOtherKind, IgnoreCase);
    Names.Clear();
    for (int i = 0; i < List.GetCount(); ++i)
        if (const auto* entry = dynamic_cast<const TCaBaseItem*>(List.GetItem(i));
            entry && Names.IndexOf(entry->GetCode()) < 0)
            Names.Add(entry->GetCode());
}

std::string CodeAttribute(TCaBaseItem& Item)
{
    std::string text;
    AppendXmlAttr(text, "Code", Item.GetCode());
    return text;
}

std::string CodeAndIDAttributes(TCaBaseItem& Item)
{
    std::string text = CodeAttribute(Item);
    AppendXmlAttr(text, "ID", Item.GetID());
    return text;
}

// ID when it is a number, else a fresh one; then Code.
void ReadIDAndCode(TCaBaseItem& Item, const TCaSAXAttributes& Attributes)
{
    std::string value;
    std::uint32_t id = 0;
    // The parsed number serves only as a test; the text as read is what becomes the ID.
    if (Attributes.TryGetValue("ID", value) && kvld::TryStrToUInt32(value, id))
        Item.SetID(value);
    else
        Item.NewID();
    Item.SetCode(Attributes.GetValueFromName("Code"));
}

template <class Entry> void DeleteCode(TCaDefaultBaseItemList& List, std::string_view Code, bool IgnoreCase)
{
    // The search ignores case whatever IgnoreCase says; the flag only governs the check for "其它"
    // below.
    const int index = IndexOfCode(List, Code, true);
    if (index >= 0)
        List.Delete(index);
    // Deleting "其它" itself therefore brings back a new entry of that code; for a category, the new
    // one starts without sub-classes.
    if (IndexOfCode(List, kOtherKind, IgnoreCase) < 0)
        AddCode<Entry>(List, kOtherKind, IgnoreCase);
}

// The code of the first owner above Item of the class Owner; empty when none.
template <class Owner> std::string OwnerCode(const TCaBaseItem& Item)
{
    // Starts above Item, so Item itself is never the answer. From a sub-class the climb passes its
    // list, the category and the category list before it reaches the discipline. It ends with an
    // empty code at the first owner that is not a TCaBaseItem.
    for (TObject* owner = const_cast<TCaBaseItem&>(Item).GetOwner(); owner;) {
        if (auto* found = dynamic_cast<Owner*>(owner))
            return found->GetCode();
        auto* item = dynamic_cast<TCaBaseItem*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return {};
}

// The catalogue of the project, nullptr when it offers none.
TCaSimpleCompBusiType* CatalogOf(TObject* Project)
{
    // The project is reached only through this interface, so a null project or one of another
    // class simply has no catalogue.
    auto* owner = dynamic_cast<ICaCompKindCatalogOwner*>(Project);
    return owner ? owner->GetCompKindCatalog() : nullptr;
}

// A copy of Entry in the target project: the counterpart found there, else a
// new entry of the same code that Entry's owner chain places there (the
// owner's copy takes it into its list). The new entry is dropped when no
// owner places it.
template <class Entry> TObject* CopyEntryFor(Entry& Source, TObject* TargetProject, TObject* Context)
{
    // An existing counterpart is reused as it stands, so copying twice does not add a second
    // entry.
    if (TObject* counterpart = Source.FindCopyIn(TargetProject))
        return counterpart;
    auto copy = kvld::MakeObject<Entry>();
    // Only the code is carried over. A copied category or discipline starts with an empty child
    // list, and its children are placed one by one when they are copied themselves.
    copy->SetCode(Source.GetCode());
    auto* owner = dynamic_cast<ICaCopyPaste*>(Source.GetOwner());
    // Passing the copy as Item asks the owner to place it rather than to copy itself. On a null
    // answer the local pointer still owns the copy and frees it.
    if (!owner || !owner->CreateCopyFor(TargetProject, Context, copy.get()))
        return nullptr;
    Source.RegisterCopyIn(TargetProject, copy.get());
    // Ownership passes to the list that took the copy in during the call above.
    return copy.release();
}

// Places Child into the child list of Parent's copy in the target project;
// answers Child, or nullptr when Parent has no copy there.
template <class Parent, class ChildList>
TObject* PlaceInCopy(Parent& Source, TObject* TargetProject, TObject* Context, TCaBaseItem& Child,
                     ChildList& (Parent::*List)() const, bool IgnoreCase)
{
    // A null Item asks the parent for its own copy, which is found or made. If a sub-class is
    // copied and its category is missing in the target, the category is made first, and its
    // discipline before that if needed.
    auto* copy = dynamic_cast<Parent*>(Source.CreateCopyFor(TargetProject, Context, nullptr));
    if (!copy)
        return nullptr;
    ChildList& list = (copy->*List)();
    // As in AddCode, the child belongs to the list, so that OwnerCode works for the copy too.
    Child.SetOwner(&list);
    list.Add(&Child);
    MoveCodeLast(list, kOtherKind, IgnoreCase);
    return &Child;
}

void WriteEntries(TCaPersistentBaseItem& Owner, kvld::TStream* Stream, const TCaDefaultBaseItemList& List,
                  std::string_view ElementName)
{
    // Owner does the writing and the list is only walked, so the children appear directly under
    // the owner's element with no list element between.
    for (int i = 0; i < List.GetCount(); ++i)
        Owner.WriteChild(Stream, List.GetItem(i), ElementName);
}

} // namespace

// ---- TCaCompSubClass --------------------------------------------------------

std::string TCaCompSubClass::GetXmlAttributes() { return CodeAttribute(*this); }

void TCaCompSubClass::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetCode(Attributes.GetValueFromName("Code"));
}

int TCaCompSubClass::SaveToStream(kvld::TStream* Stream)
{
    // The empty function stands for the content: a sub-class is a leaf without child elements.
    kvld::WriteFloorElement(*this, Stream, "SubClass", GetXmlAttributes(), [] {});
    return 0;
}

std::string TCaCompSubClass::GetCategoryCode() const { return OwnerCode<TCaCompCategory>(*this); }

std::string TCaCompSubClass::GetSpecCode() const { return OwnerCode<TCaCompSpec>(*this); }

TObject* TCaCompSubClass::FindCopyIn(TObject* Project)
{
    TCaSimpleCompBusiType* catalog = CatalogOf(Project);
    // The two parent codes come from the owner chain, so the sub-class must still be in its
    // category when its counterpart is looked up.
    return catalog ? catalog->FindCompSubClass(GetSpecCode(), GetCategoryCode(), GetCode()) : nullptr;
}

TObject* TCaCompSubClass::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    // A sub-class has no child list to place an Item in, so that request goes to the inherited
    // method.
    if (Item)
        return TCaPersistentBaseItem::CreateCopyFor(TargetProject, Context, Item);
    return CopyEntryFor(*this, TargetProject, Context);
}

// ---- TCaCompSubClassList ----------------------------------------------------

int TCaCompSubClassList::IndexOfSubClass(std::string_view Code) const { return IndexOfCode(*this, Code, true); }

TCaCompSubClass* TCaCompSubClassList::FindSubClass(std::string_view Code) const
{
    return FindCode<TCaCompSubClass>(*this, Code);
}

TCaCompSubClass* TCaCompSubClassList::AddSubClass(std::string_view Code)
{
    return AddCode<TCaCompSubClass>(*this, Code, true);
}

TCaCompSubClass* TCaCompSubClassList::FindOrAddSubClass(std::string_view Code)
{
    return FindOrAddCode<TCaCompSubClass>(*this, Code, true);
}

void TCaCompSubClassList::DeleteSubClass(std::string_view Code) { DeleteCode<TCaCompSubClass>(*this, Code, true); }

void TCaCompSubClassList::MoveOtherLast() { MoveCodeLast(*this, kOtherKind, true); }

bool TCaCompSubClassList::GetSubClassNames(TStrings& Names)
{
    CodeNames(*this, Names, true);
    return true;
}

void TCaCompSubClassList::MergeFrom(const TCaCompSubClassList& Other)
{
    // Merging [柱, 其它] into [梁, 其它] gives [梁, 柱, 其它]: "柱" is appended, "其它" moves behind it, and
    // the second "其它" is found and not added again. Entries already here are not changed.
    for (int i = 0; i < Other.GetCount(); ++i)
        if (const TCaCompSubClass* entry = Other.SubClassAt(i))
            FindOrAddSubClass(entry->GetCode());
}

void TCaCompSubClassList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    // Cleared along with the change of owner, so that no root from the former owner chain is kept.
    // The entries need no visit, as their owner is still this list.
    FRoot = nullptr;
}

void TCaCompSubClassList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompSubClassList*>(Source);
    // The list is cleared before copying, so assigning it to itself would lose its entries. A
    // source of another class leaves it unchanged.
    if (source && source != this)
        kvld::CopyEntries(*this, this, *source, [] { return kvld::NewObject<TCaCompSubClass>(); });
}

std::string TCaCompSubClassList::GetXmlAttributes() { return CodeAttribute(*this); }

void TCaCompSubClassList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetCode(Attributes.GetValueFromName("Code"));
}

void TCaCompSubClassList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                      TObject*& Child)
{
    // An element of another name leaves Child as the caller set it.
    if (kvld::SameText(Name, "SubClass"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaCompSubClass>(); });
}

int TCaCompSubClassList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, GetElementName(), GetXmlAttributes(),
                            [&] { WriteEntries(*this, Stream, *this, "SubClass"); });
    return 0;
}

// ---- TCaCompCategory --------------------------------------------------------

TCaCompCategory::TCaCompCategory() : FSubClassList(kvld::MakeObject<TCaCompSubClassList>())
{
    // This link lets a sub-class climb from its list to the category.
    FSubClassList->SetOwner(this);
}

// The list goes first, while the category it points to as its owner is still whole.
TCaCompCategory::~TCaCompCategory() { FSubClassList.reset(); }

std::string TCaCompCategory::GetSpecCode() const { return OwnerCode<TCaCompSpec>(*this); }

TObject* TCaCompCategory::FindCopyIn(TObject* Project)
{
    TCaSimpleCompBusiType* catalog = CatalogOf(Project);
    return catalog ? catalog->FindCompCategory(GetSpecCode(), GetCode()) : nullptr;
}

TObject* TCaCompCategory::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    // Without an Item the category copies itself. PlaceInCopy calls back into this branch, which
    // is what ends the recursion between the two.
    if (!Item)
        return CopyEntryFor(*this, TargetProject, Context);
    if (auto* subClass = dynamic_cast<TCaCompSubClass*>(Item))
        return PlaceInCopy(*this, TargetProject, Context, *subClass, &TCaCompCategory::GetSubClassList, true);
    return TCaPersistentBaseItem::CreateCopyFor(TargetProject, Context, Item);
}

void TCaCompCategory::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
    // The list's owner is the same as before; the call is made because it also clears the list's
    // own FRoot after the category has moved.
    FSubClassList->SetOwner(this);
}

void TCaCompCategory::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    // Replaces the sub-classes instead of merging them, because the list's Assign clears first.
    if (auto* source = dynamic_cast<TCaCompCategory*>(Source); source && source != this)
        FSubClassList->Assign(source->FSubClassList.get());
}

std::string TCaCompCategory::GetXmlAttributes() { return CodeAttribute(*this); }

void TCaCompCategory::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetCode(Attributes.GetValueFromName("Code"));
}

void TCaCompCategory::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    // The entry goes into the inner list although its element stands directly below Category,
    // matching the way SaveToStream writes it.
    if (kvld::SameText(Name, "SubClass"))
        Child = kvld::ReadNewEntry(*FSubClassList, FSubClassList.get(), Attributes,
                                   [] { return kvld::NewObject<TCaCompSubClass>(); });
}

int TCaCompCategory::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, "Category", GetXmlAttributes(),
                            [&] { WriteEntries(*this, Stream, *FSubClassList, "SubClass"); });
    return 0;
}

// ---- TCaCompCategoryList ----------------------------------------------------

int TCaCompCategoryList::IndexOfCategory(std::string_view Code) const { return IndexOfCode(*this, Code, false); }

TCaCompCategory* TCaCompCategoryList::FindCategory(std::string_view Code) const
{
    return FindCode<TCaCompCategory>(*this, Code);
}

TCaCompCategory* TCaCompCategoryList::AddCategory(std::string_view Code)
{
    return AddCode<TCaCompCategory>(*this, Code, false);
}

TCaCompCategory* TCaCompCategoryList::FindOrAddCategory(std::string_view Code)
{
    return FindOrAddCode<TCaCompCategory>(*this, Code, false);
}

void TCaCompCategoryList::DeleteCategory(std::string_view Code) { DeleteCode<TCaCompCategory>(*this, Code, false); }

void TCaCompCategoryList::MoveOtherLast() { MoveCodeLast(*this, kOtherKind, false); }

TCaCompSubClassList* TCaCompCategoryList::GetSubClassList(std::string_view CategoryCode) const
{
    TCaCompCategory* category = FindCategory(CategoryCode);
    // The list belongs to the category, so the pointer is valid only as long as that category
    // exists.
    return category ? &category->GetSubClassList() : nullptr;
}

bool TCaCompCategoryList::GetCategoryNames(TStrings& Names)
{
    CodeNames(*this, Names, false);
    return true;
}

void TCaCompCategoryList::MergeFrom(const TCaCompCategoryList& Other)
{
    // The result can be used without a check, since FindOrAddCategory adds the entry when it is
    // missing. Categories are matched exactly here, their sub-classes without regard to case.
    for (int i = 0; i < Other.GetCount(); ++i)
        if (const TCaCompCategory* entry = Other.CategoryAt(i))
            FindOrAddCategory(entry->GetCode())->GetSubClassList().MergeFrom(entry->GetSubClassList());
}

void TCaCompCategoryList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompCategoryList*>(Source);
    if (!source || source == this)
        return;
    // Categories found only here stay, but a matching one has its sub-classes replaced. With "梁"
    // holding A here and B in the source, the result holds B, while MergeFrom would keep both.
    for (int i = 0; i < source->GetCount(); ++i)
        if (TCaCompCategory* entry = source->CategoryAt(i))
            FindOrAddCategory(entry->GetCode())->Assign(entry);
}

// ---- TCaCompSpec ------------------------------------------------------------

TCaCompSpec::TCaCompSpec() : FCategoryList(kvld::MakeObject<TCaCompCategoryList>())
{
    FCategoryList->SetOwner(this);
}

TCaCompSpec::~TCaCompSpec() { FCategoryList.reset(); }

TObject* TCaCompSpec::FindByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    std::string_view rest;
    // A path that does not begin with this discipline's ID ends here with nullptr, without a
    // search of the categories.
    return kvld::StripIDPathHead(Path, GetID(), rest) ? FCategoryList->FindByIDPath(rest) : nullptr;
}

TObject* TCaCompSpec::FindCopyIn(TObject* Project)
{
    TCaSimpleCompBusiType* catalog = CatalogOf(Project);
    return catalog ? catalog->FindCompSpec(GetCode()) : nullptr;
}

TObject* TCaCompSpec::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    // The same split as in TCaCompCategory, one level up: no Item copies the discipline, a
    // category is placed in the discipline's copy, and anything else is left to the inherited
    // method.
    if (!Item)
        return CopyEntryFor(*this, TargetProject, Context);
    if (auto* category = dynamic_cast<TCaCompCategory*>(Item))
        return PlaceInCopy(*this, TargetProject, Context, *category, &TCaCompSpec::GetCategoryList, false);
    return TCaPersistentBaseItem::CreateCopyFor(TargetProject, Context, Item);
}

void TCaCompSpec::SetOwner(TObject* Owner)
{
    // Goes through the inherited SetOwner, whereas a category only records its owner and clears
    // FRoot.
    TCaPersistentBaseItem::SetOwner(Owner);
    FCategoryList->SetOwner(this);
}

void TCaCompSpec::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    if (auto* source = dynamic_cast<TCaCompSpec*>(Source); source && source != this)
        FCategoryList->Assign(source->FCategoryList.get());
}

std::string TCaCompSpec::GetXmlAttributes() { return CodeAndIDAttributes(*this); }

void TCaCompSpec::ReadAttributes(const TCaSAXAttributes& Attributes) { ReadIDAndCode(*this, Attributes); }

void TCaCompSpec::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "Category"))
        Child = kvld::ReadNewEntry(*FCategoryList, FCategoryList.get(), Attributes,
                                   [] { return kvld::NewObject<TCaCompCategory>(); });
}

int TCaCompSpec::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, "Spec", GetXmlAttributes(),
                            [&] { WriteEntries(*this, Stream, *FCategoryList, "Category"); });
    return 0;
}

// ---- TCaCompSpecList --------------------------------------------------------

int TCaCompSpecList::IndexOfSpec(std::string_view Code) const { return IndexOfCode(*this, Code, false); }

TCaCompSpec* TCaCompSpecList::FindSpec(std::string_view Code) const { return FindCode<TCaCompSpec>(*this, Code); }

TCaCompSpec* TCaCompSpecList::AddSpec(std::string_view Code) { return AddCode<TCaCompSpec>(*this, Code, false); }

TCaCompSpec* TCaCompSpecList::FindOrAddSpec(std::string_view Code)
{
    return FindOrAddCode<TCaCompSpec>(*this, Code, false);
}

void TCaCompSpecList::MoveOtherLast() { MoveCodeLast(*this, kOtherKind, false); }

TCaCompCategoryList* TCaCompSpecList::GetCategoryList(std::string_view SpecCode) const
{
    TCaCompSpec* spec = FindSpec(SpecCode);
    return spec ? &spec->GetCategoryList() : nullptr;
}

void TCaCompSpecList::MergeFrom(const TCaCompSpecList& Other)
{
    for (int i = 0; i < Other.GetCount(); ++i) {
        const TCaCompSpec* entry = Other.SpecAt(i);
        if (!entry)
            continue;
        // The index is -1 for an unknown code, and SpecAt then gives nullptr. FindOrAddSpec runs
        // only on such a miss, so a merge in which every discipline is already here does not add
        // "其它". An empty code is also a miss and ends in "其它".
        TCaCompSpec* mine = SpecAt(IndexOfSpec(entry->GetCode()));
        if (!mine)
            mine = FindOrAddSpec(entry->GetCode());
        mine->GetCategoryList().MergeFrom(entry->GetCategoryList());
    }
}

void TCaCompSpecList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompSpecList*>(Source);
    // Assigning the list to itself has to stop here: each appended copy would raise the count that
    // the loop below tests, and it would not end.
    if (!source || source == this)
        return;
    for (int i = 0; i < source->GetCount(); ++i) {
        auto copy = kvld::MakeObject<TCaCompSpec>();
        copy->SetOwner(this);
        // Codes are not compared, so one discipline here and two in the source give three, even
        // when codes are equal. MergeFrom is the call that joins equal codes.
        copy->Assign(source->GetItem(i));
        Add(copy.release());
    }
}

// Like a discipline, and unlike a category or sub-class, the list writes an ID besides its code,
// and ReadAttributes takes both back.
std::string TCaCompSpecList::GetXmlAttributes() { return CodeAndIDAttributes(*this); }

void TCaCompSpecList::ReadAttributes(const TCaSAXAttributes& Attributes) { ReadIDAndCode(*this, Attributes); }

void TCaCompSpecList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "Spec"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaCompSpec>(); });
}

int TCaCompSpecList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, GetElementName(), GetXmlAttributes(),
                            [&] { WriteEntries(*this, Stream, *this, "Spec"); });
    return 0;
}

int TCaCompSpecList::EndElement(std::string_view Name, int& Action)
{
    // Only the closing SpecList tag requests the pop; at any other closing tag Action keeps the
    // caller's value. The return value is the same in both cases.
    if (kvld::SameText(Name, "SpecList"))
        Action = saxActionPop;
    return saxContinue;
}
