/*
 * Stores options by name and their code/caption items, and gives access to the one list held by
 * the current context. An option searches its items one by one in the order they were added. The
 * option list is kept sorted by normalized name, because Search halves the range at each step;
 * additions therefore go through InsertSorted. StartGlobalOptionList has to put the list into a
 * context before GetGlobalOptionList is used there.
 */
#include "Library/Rules/unOption.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TOptionItem, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TOption, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TOptionList, TObject, &kvld::NewOnHeap<TOptionList>, {})

namespace {

constexpr const char* kEmptyCode = "选项子项的编码不能为空";

} // namespace

// The code goes through SetCode so that construction and later changes meet the same check for an
// empty text.
TOptionItem::TOptionItem(std::string_view Code, std::string_view Caption) : FCaption(Caption) { SetCode(Code); }

void TOptionItem::SetCode(std::string_view Code)
{
    kvld::Assert(!Code.empty(), kEmptyCode);
    FCode = Code;
}

TOption::TOption(std::string_view Name) : FName(Name) { kvld::Assert(!FName.empty(), "选项名称不能为空"); }

TOption::~TOption() = default;

std::unique_ptr<TOptionItem> TOption::CreateItem(std::string_view Code, std::string_view Caption)
{
    return std::make_unique<TOptionItem>(Code, Caption);
}

int TOption::AddItem(std::string_view Code, std::string_view Caption)
{
    if (Code.empty())
        return -2;
    // Codes stay unique within an option under NormalizeCode; captions are not compared and may
    // repeat.
    if (IndexOfCode(Code) >= 0)
        return -1;
    FItems.push_back(CreateItem(Code, Caption));
    return Count() - 1;
}

int TOption::IndexOfCode(std::string_view Code) const
{
    if (Code.empty())
        return -1;
    // Both sides are normalized, so a derived option can loosen the comparison by overriding
    // NormalizeCode alone.
    const std::string wanted = NormalizeCode(Code);
    for (int i = 0; i < Count(); ++i)
        if (NormalizeCode(FItems[static_cast<std::size_t>(i)]->GetCode()) == wanted)
            return i;
    return -1;
}

TOptionItem* TOption::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    return FItems[static_cast<std::size_t>(Index)].get();
}

void TOption::DeleteItem(std::string_view Code)
{
    if (const int index = IndexOfCode(Code); index >= 0)
        FItems.erase(FItems.begin() + index);
}

std::string TOption::GetCaption(std::string_view Code) const
{
    const int index = IndexOfCode(Code);
    return index >= 0 ? GetItem(index)->GetCaption() : std::string();
}

std::string TOption::GetCode(std::string_view Caption) const
{
    const std::string wanted = NormalizeCaption(Caption);
    // Captions may repeat, so the code of the first matching item is the answer.
    for (const auto& item : FItems)
        if (NormalizeCaption(item->GetCaption()) == wanted)
            return item->GetCode();
    return {};
}

int TOption::GetCodes(std::vector<std::string>& Strings) const
{
    for (const auto& item : FItems)
        Strings.push_back(item->GetCode());
    // Counts strings that were there before the call too: two already present and three items give
    // 5.
    return static_cast<int>(Strings.size());
}

int TOption::GetCaptions(std::vector<std::string>& Strings) const
{
    for (const auto& item : FItems)
        Strings.push_back(item->GetCaption());
    return static_cast<int>(Strings.size());
}

TOptionList::~TOptionList() = default;

// Decides both equality and sort order: door and DOOR are one name. An override must give the same
// result for a name as long as the option is in the list.
std::string TOptionList::NormalizeName(std::string_view Text) const { return kvld::UpperCase(Text); }

std::unique_ptr<TOption> TOptionList::CreateOption(std::string_view Name) { return std::make_unique<TOption>(Name); }

// On a miss High ends just before the gap. Searching D in A, C, E: C is smaller, so low becomes 2;
// E is greater, so High becomes 1, and the loop ends. InsertSorted then uses index 2. An empty
// list gives High -1 and index 0.
int TOptionList::Search(const std::string& Normalized, int& High) const
{
    int low = 0;
    High = Count() - 1;
    while (low <= High) {
        const int middle = (low + High) / 2;
        const int order = kvld::CompareStr(NormalizeName(FOptions[static_cast<std::size_t>(middle)]->GetName()), Normalized);
        if (order == 0)
            return middle;
        if (order < 0)
            low = middle + 1;
        else
            High = middle - 1;
    }
    return -1;
}

int TOptionList::InsertSorted(std::unique_ptr<TOption>& Option)
{
    if (!Option)
        return -1;
    int high = -1;
    // Returns before the move, so after a refusal the caller's pointer still holds the option.
    if (Search(NormalizeName(Option->GetName()), high) >= 0)
        return -1;
    const int index = high + 1;
    FOptions.insert(FOptions.begin() + index, std::move(Option));
    return index;
}

TOption* TOptionList::AddOption(std::string_view Name)
{
    if (Name.empty() || IndexOfName(Name) >= 0)
        return nullptr;
    std::unique_ptr<TOption> option = CreateOption(Name);
    // The raw pointer is taken first because InsertSorted empties the unique_ptr when it succeeds.
    TOption* added = option.get();
    return InsertSorted(option) >= 0 ? added : nullptr;
}

// An absent name gives -1, which the range test in DeleteOptionAt ignores. A deleted option is
// destroyed, so pointers from FindOption must not be kept across this call.
void TOptionList::DeleteOption(std::string_view Name) { DeleteOptionAt(IndexOfName(Name)); }

void TOptionList::DeleteOptionAt(int Index)
{
    if (Index >= 0 && Index < Count())
        FOptions.erase(FOptions.begin() + Index);
}

int TOptionList::IndexOfName(std::string_view Name) const
{
    int high = -1;
    return Search(NormalizeName(Name), high);
}

TOption* TOptionList::FindOption(std::string_view Name) const { return GetOption(IndexOfName(Name)); }

TOption* TOptionList::GetOption(int Index) const
{
    return Index >= 0 && Index < Count() ? FOptions[static_cast<std::size_t>(Index)].get() : nullptr;
}

namespace kvld {

namespace {

// Gives the list a type of its own as a context part; AddPart and Part must name the same type.
struct TGlobalOptionList {
    TOptionList FList;
};

} // namespace

void StartGlobalOptionList(TContextCore& Context) { Context.AddPart<TGlobalOptionList>(); }

} // namespace kvld

TOptionList* GetGlobalOptionList()
{
    kvld::TContextCore* context = kvld::CurrentContextCore();
    // The list belongs to the context and callers must not delete it. Null means there is no
    // current context, a case callers have to test.
    return context ? &context->Part<kvld::TGlobalOptionList>().FList : nullptr;
}
