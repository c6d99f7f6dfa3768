/*
 * Filters components by category and sub-class codes, and stores the filter as XML. The tree has
 * three levels: the category list holds categories, and each category holds one list of admitted
 * and one of excluded sub-classes. A query enters at the list's Admits, which asks the categories
 * in turn. On reading, CreateChild finds or makes the object for a nested element and hands it
 * back through Child, so that the elements inside go to it. Code lookups in both kinds of list
 * share one search that ignores letter case.
 */
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaParameterizeSubClass, TCaBaseItemNotify, kvld::NewModelObject<TCaParameterizeSubClass>, {})
KVLD_DEFINE_CLASS(TCaParameterizeSubClassList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaParameterizeSubClassList>, {})
KVLD_DEFINE_CLASS(TCaParameterizeCategory, TCaBaseItemNotify, kvld::NewModelObject<TCaParameterizeCategory>, {})
KVLD_DEFINE_CLASS(TCaParameterizeCategoryList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaParameterizeCategoryList>, {})
KVLD_DEFINE_CLASS(TCaParameterizeCategoryListMemenTo, TCaDefaultBaseItemListMemenTo,
                  kvld::NewOnHeap<TCaParameterizeCategoryListMemenTo>, {})

namespace {

// The index of the first entry whose code is Code in any case, -1 when none.
int IndexOfItemCode(const TCaDefaultBaseItemList& List, std::string_view Code)
{
    // A linear scan, where entries that are no base item are skipped. The Add methods do not look
    // for duplicates, so a code can occur twice; the lower index then wins.
    for (int i = 0; i < List.GetCount(); ++i)
        if (const TCaBaseItem* item = kvld::BaseItemOf(List.GetItem(i)); item && kvld::SameText(item->GetCode(), Code))
            return i;
    return -1;
}

// <Name Code="..">
std::string StartTagWithCode(std::string_view Name, std::string_view Code)
{
    std::string text = "<" + std::string(Name);
    AppendXmlAttr(text, "Code", Code);
    text += '>';
    return text;
}

} // namespace

// ---- Sub-class ---------------------------------------------------------------------------

int TCaParameterizeSubClass::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, StartTagWithCode("SubClass", GetCode()) + "</SubClass>");
    return 0;
}

void TCaParameterizeSubClass::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetCode(Attributes.GetValueFromName("Code"));
}

// ---- Sub-class list ----------------------------------------------------------------------

int TCaParameterizeSubClassList::IndexOfCode(std::string_view Code) const { return IndexOfItemCode(*this, Code); }

TCaParameterizeSubClass* TCaParameterizeSubClassList::AddSubClass(std::string_view Code)
{
    // Owner and code are set before Add, so the list never receives a half-set entry. The smart
    // pointer holds the object until Add has returned; after release the list owns it, and the
    // caller gets a pointer it must not delete.
    auto subClass = kvld::MakeObject<TCaParameterizeSubClass>();
    subClass->SetOwner(this);
    subClass->SetCode(Code);
    Add(subClass.get());
    return subClass.release();
}

TCaParameterizeSubClass* TCaParameterizeSubClassList::FindOrAddSubClass(std::string_view Code)
{
    const int index = IndexOfCode(Code);
    // The static_cast relies on the list holding nothing but sub-classes, which is what
    // AddSubClass puts in.
    return index >= 0 ? static_cast<TCaParameterizeSubClass*>(GetItem(index)) : AddSubClass(Code);
}

void TCaParameterizeSubClassList::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParameterizeSubClassList*>(Source);
    if (!source)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    // The list's own entries go first, so the copy replaces and does not append. Order and
    // repeated codes of the source are kept, since nothing is looked up here.
    Clear();
    for (int i = 0; i < source->GetCount(); ++i)
        AddSubClass({})->Assign(source->GetItem(i));
}

int TCaParameterizeSubClassList::SaveToStream(kvld::TStream* Stream)
{
    // One class serves both the admitted and the excluded list, so the tag has to come from the
    // writer.
    const std::string tag = ElementNameOr("SubClassList");
    WriteText(Stream, "<" + tag + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "SubClass");
    WriteText(Stream, "</" + tag + ">");
    return 0;
}

void TCaParameterizeSubClassList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                              TObject*&)
{
    if (kvld::SameText(Name, "SubClass"))
        AddSubClass(Attributes.GetValueFromName("Code"));
}

int TCaParameterizeSubClassList::EndElement(std::string_view Name, int& Action)
{
    // Both names end the list, because it can stand under either. The end tag of a SubClass must
    // not pop: that child was never handed on, so popping there would leave the list after its
    // first entry.
    if (kvld::SameText(Name, "SubClassList") || kvld::SameText(Name, "ExceptSubClassList"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Category ----------------------------------------------------------------------------

TCaParameterizeCategory::TCaParameterizeCategory()
    : FSubClassList(kvld::MakeObject<TCaParameterizeSubClassList>()),
      FExceptSubClassList(kvld::MakeObject<TCaParameterizeSubClassList>())
{
    // Both lists live as long as the category and are never replaced, so the getters do not return
    // null.
    FSubClassList->SetOwner(this);
    FExceptSubClassList->SetOwner(this);
}

TCaParameterizeCategory::~TCaParameterizeCategory() = default;

TCaParameterizeSubClass* TCaParameterizeCategory::FindOrAddSubClass(std::string_view Code)
{
    return FSubClassList->FindOrAddSubClass(Code);
}

TCaParameterizeSubClass* TCaParameterizeCategory::FindOrAddExceptSubClass(std::string_view Code)
{
    return FExceptSubClassList->FindOrAddSubClass(Code);
}

bool TCaParameterizeCategory::Admits(std::string_view Category, std::string_view SubClass) const
{
    if (!kvld::SameText(GetCode(), Category))
        return false;
    // The exclusion has the last word. With A and B admitted and B excluded, A passes, B fails at
    // the second test and C already fails here. With both lists empty, every sub-class of the
    // category passes.
    if (FSubClassList->GetCount() > 0 && !FSubClassList->Contains(SubClass))
        return false;
    if (FExceptSubClassList->GetCount() > 0)
        return !FExceptSubClassList->Contains(SubClass);
    return true;
}

void TCaParameterizeCategory::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    FSubClassList->SetOwner(this);
    FExceptSubClassList->SetOwner(this);
}

void TCaParameterizeCategory::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaParameterizeCategory*>(Source);
    if (!source)
        return;
    TCaBaseItemNotify::Assign(Source);
    // The contents are copied into the existing list objects, so two categories never share a list
    // and pointers from the getters stay valid.
    FSubClassList->Assign(source->FSubClassList.get());
    FExceptSubClassList->Assign(source->FExceptSubClassList.get());
}

int TCaParameterizeCategory::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, StartTagWithCode("Category", GetCode()));
    // The two names are all that tells the lists apart in the XML; CreateChild matches the same
    // names when reading.
    WriteChild(Stream, FSubClassList.get(), "SubClassList");
    WriteChild(Stream, FExceptSubClassList.get(), "ExceptSubClassList");
    WriteText(Stream, "</Category>");
    return 0;
}

void TCaParameterizeCategory::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetCode(Attributes.GetValueFromName("Code"));
}

void TCaParameterizeCategory::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                          TObject*& Child)
{
    // The lists already exist, so the element only selects one. Any other element name leaves
    // Child as it was.
    TCaParameterizeSubClassList* list = kvld::SameText(Name, "SubClassList")         ? FSubClassList.get()
                                        : kvld::SameText(Name, "ExceptSubClassList") ? FExceptSubClassList.get()
                                                                                     : nullptr;
    if (!list)
        return;
    // A list element that occurs twice replaces the earlier entries instead of adding to them.
    list->Clear();
    TObject* none = nullptr;
    list->StartElement({}, Attributes, none);
    Child = list;
}

// ---- Category list -----------------------------------------------------------------------

int TCaParameterizeCategoryList::IndexOfCode(std::string_view Code) const { return IndexOfItemCode(*this, Code); }

TCaParameterizeCategory* TCaParameterizeCategoryList::GetCategory(int Index) const
{
    // Gives nullptr for an entry of another type as well, hence the checks in the loops below.
    return dynamic_cast<TCaParameterizeCategory*>(GetItem(Index));
}

TCaParameterizeCategory* TCaParameterizeCategoryList::AddCategory(std::string_view Code)
{
    auto category = kvld::MakeObject<TCaParameterizeCategory>();
    category->SetOwner(this);
    category->SetCode(Code);
    Add(category.get());
    return category.release();
}

TCaParameterizeCategory* TCaParameterizeCategoryList::FindOrAddCategory(std::string_view Code)
{
    const int index = IndexOfCode(Code);
    return index >= 0 ? GetCategory(index) : AddCategory(Code);
}

bool TCaParameterizeCategoryList::Admits(std::string_view Category, std::string_view SubClass) const
{
    // No categories means no restriction. This needs its own test, as the loop below would end in
    // false.
    if (GetCount() == 0)
        return true;
    // Categories are alternatives, so an exclusion counts only within its own entry. If two
    // entries share a code and just the first excludes a sub-class, the second still admits it.
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaParameterizeCategory* category = GetCategory(i); category && category->Admits(Category, SubClass))
            return true;
    return false;
}

std::string TCaParameterizeCategoryList::GetFirstCategoryCode() const
{
    const TCaParameterizeCategory* first = GetCategory(0);
    return first ? first->GetCode() : std::string();
}

void TCaParameterizeCategoryList::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParameterizeCategoryList*>(Source);
    if (!source)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    Clear();
    for (int i = 0; i < source->GetCount(); ++i)
        if (TCaParameterizeCategory* from = source->GetCategory(i))
            FindOrAddCategory(from->GetCode())->Assign(from);
}

int TCaParameterizeCategoryList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<CategoryList>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "Category");
    WriteText(Stream, "</CategoryList>");
    return 0;
}

void TCaParameterizeCategoryList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                              TObject*& Child)
{
    if (!kvld::SameText(Name, "Category"))
        return;
    // Added with an empty code and without a lookup: the code is not known yet, and it comes with
    // the attributes passed on below. Repeated codes in the XML therefore stay separate entries.
    TCaParameterizeCategory* category = AddCategory({});
    TObject* none = nullptr;
    category->StartElement({}, Attributes, none);
    Child = category;
}
