/*
 * Implements string lists as an abstract base that builds text, name-value and file operations on
 * a few virtual storage calls, and a concrete list that stores lines with objects in one array.
 * Text coming in is split into lines and added through Add, so a sorted list puts each line in its
 * place; text going out is joined again from Get. Composite operations run in an update bracket
 * whose nesting count silences the change events in between. Lines are held as UTF-8 and converted
 * to or from GBK only at the streams. Find relies on lines being ordered by the current
 * CompareStrings, so operations that could break that order refuse a sorted list.
 */
#include "BusiModel/Foundation/unCaCustomStrings.h"

#include "Platform/Core/kvldSafeFile.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"

#include <system_error>

// The abstract base has nullptr where TStringList passes a creating function, as no instance of it
// can be made.
KVLD_DEFINE_CLASS(TStrings, TCaUndoRedoObject, nullptr, {})
KVLD_DEFINE_CLASS(TStringList, TStrings, kvld::NewModelObject<TStringList>, {})

namespace {

constexpr const char* kListIndexError = "List index out of bounds (%d)";
constexpr const char* kListCapacityError = "List capacity out of bounds (%d)";
constexpr const char* kSortedListError = "Operation not allowed on sorted list";
constexpr const char* kDuplicateString = "String list does not allow duplicates";
constexpr const char* kWriteError = "Stream write error";

constexpr int kMaxListSize = 134217727;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// Must equal the initial FLineBreak: SetText compares with it to choose the lenient splitting.
// With a break set to a lone LF, a CR stays in the line.
constexpr std::string_view kDefaultLineBreak = "\r\n";

// BeginUpdate for one scope.
class TUpdateScope {
public:
    explicit TUpdateScope(TStrings& Strings) : FStrings(Strings) { FStrings.BeginUpdate(); }
    // Closing in the destructor keeps the count balanced on early returns and exceptions; scopes
    // may nest.
    ~TUpdateScope() { FStrings.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TStrings& FStrings;
};

// Called once the lines are gone, so an object's destructor cannot find itself in the list.
void DeleteObjects(const std::vector<TObject*>& Objects)
{
    for (auto* object : Objects)
        delete object;
}

} // namespace

// ---- TStrings --------------------------------------------------------------

void TStrings::Error(const char* Msg, int Data) { throw kvld::EListError(kvld::FormatInt(Msg, Data)); }

// The object is fetched before Delete, after which the index names another line.
void TStrings::Put(int Index, std::string_view S)
{
    TObject* object = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, object);
}

// Defaults for lists without objects: reading gives nullptr and writing is dropped, so Exchange,
// Move and AddStrings work on them unchanged.
TObject* TStrings::GetObject(int) const { return nullptr; }
void TStrings::PutObject(int, TObject*) {}
int TStrings::GetCapacity() const { return GetCount(); }
void TStrings::SetCapacity(int) {}

int TStrings::Add(std::string_view S)
{
    const int index = GetCount();
    Insert(index, S);
    return index;
}

// The object goes to the index Add answers, which need not be the end when an override places the
// line elsewhere.
int TStrings::AddObject(std::string_view S, TObject* Object)
{
    const int index = Add(S);
    PutObject(index, Object);
    return index;
}

void TStrings::InsertObject(int Index, std::string_view S, TObject* Object)
{
    Insert(Index, S);
    PutObject(Index, Object);
}

void TStrings::AddStrings(const TStrings& Strings)
{
    TUpdateScope update(*this);
    // Taken once before the loop: an unsorted list added to itself grows from 3 lines to 6 and
    // stops, instead of chasing its own end.
    const int count = Strings.GetCount();
    for (int i = 0; i < count; ++i)
        AddObject(Strings.Get(i), Strings.GetObject(i));
}

void TStrings::Assign(const TStrings& Source)
{
    // Assigning a list to itself would clear it first.
    if (&Source == this)
        return;
    // One bracket covers clearing and refilling, so listeners get a single pair of events. Object
    // pointers are then shared by both lists, so at most one of them may own the objects. The
    // remembered file encoding is not taken over.
    TUpdateScope update(*this);
    Clear();
    FNameValueSeparator = Source.FNameValueSeparator;
    FQuoteChar = Source.FQuoteChar;
    FDelimiter = Source.FDelimiter;
    FLineBreak = Source.FLineBreak.view();
    FStrictDelimiter = Source.FStrictDelimiter;
    AddStrings(Source);
}

// Compares exactly, not through CompareStrings: "Ab" and "ab" differ here even where IndexOf
// treats them as equal.
bool TStrings::Equals(const TStrings& Strings) const
{
    const int count = GetCount();
    if (count != Strings.GetCount())
        return false;
    for (int i = 0; i < count; ++i)
        if (Get(i) != Strings.Get(i))
            return false;
    return true;
}

void TStrings::Exchange(int Index1, int Index2)
{
    TUpdateScope update(*this);
    // Text and object of the first line are saved because the first Put and PutObject overwrite
    // them.
    const std::string text = Get(Index1);
    TObject* object = GetObject(Index1);
    Put(Index1, Get(Index2));
    PutObject(Index1, GetObject(Index2));
    Put(Index2, text);
    PutObject(Index2, object);
}

void TStrings::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    TUpdateScope update(*this);
    const std::string text = Get(CurIndex);
    TObject* object = GetObject(CurIndex);
    Delete(CurIndex);
    // NewIndex counts in the list after the removal: moving 0 to 2 in A B C leaves B C, then
    // inserts at 2 for B C A.
    InsertObject(NewIndex, text, object);
}

int TStrings::IndexOf(std::string_view S) const
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
        if (CompareStrings(Get(i), S) == 0)
            return i;
    return -1;
}

// The first match wins. Lines without the separator are skipped, while "=x" has an empty name and
// is found by an empty Name.
int TStrings::IndexOfName(std::string_view Name) const
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        const std::string line = Get(i);
        const auto pos = line.find(FNameValueSeparator);
        if (pos != std::string::npos && CompareStrings(std::string_view(line).substr(0, pos), Name) == 0)
            return i;
    }
    return -1;
}

// Compares pointers, so nullptr finds the first line without an object.
int TStrings::IndexOfObject(TObject* Object) const
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
        if (GetObject(i) == Object)
            return i;
    return -1;
}

void TStrings::BeginUpdate()
{
    // Must come before the increment: TStringList announces a change only while the count is still
    // 0.
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    // Decremented first, so that the closing notice sees a count of 0 and is let through. Every
    // call must pair with an earlier BeginUpdate.
    --FUpdateCount;
    if (FUpdateCount == 0)
        SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(std::string_view S1, std::string_view S2) const { return kvld::CompareText(S1, S2); }

std::vector<std::string> TStrings::Lines() const
{
    std::vector<std::string> lines;
    const int count = GetCount();
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back(Get(i));
    return lines;
}

std::string TStrings::GetText() const
{
    std::string text;
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        text += Get(i);
        text += FLineBreak.view();
    }
    return text;
}

std::string TStrings::GetJoinedText() const
{
    // An empty list has no final break, and cutting one would underflow the size. For lines a and
    // b, the six characters of a CR LF b CR LF shrink to four.
    std::string text = GetText();
    if (GetCount() > 0)
        text.resize(text.size() - FLineBreak.view().size());
    return text;
}

bool TStrings::SameLinesText(std::string_view Text) const
{
    // Passing the text through a temporary unsorted list normalises its line ends: with the
    // default break, a LF b compares equal to a CR LF b CR LF.
    TStringList lines;
    lines.SetLineBreak(LineBreak());
    lines.SetText(Text);
    return kvld::SameText(lines.GetText(), GetText());
}

void TStrings::SetText(std::string_view Text)
{
    TUpdateScope update(*this);
    // Text is read only after this, so it must not point into memory that clearing frees.
    Clear();
    const std::string lineBreak = FLineBreak.str();
    std::size_t p = 0;
    const std::size_t n = Text.size();
    // Each CR, LF or CR LF pair ends one line, so a CR CR b LF gives "a", "" and "b". A final
    // break adds no empty line.
    if (lineBreak == kDefaultLineBreak) {
        while (p < n) {
            const std::size_t start = p;
            while (p < n && Text[p] != '\r' && Text[p] != '\n')
                ++p;
            Add(Text.substr(start, p - start));
            // CR is skipped before LF, so a pair counts as one break; an LF followed by CR counts
            // as two.
            if (p < n && Text[p] == '\r')
                ++p;
            if (p < n && Text[p] == '\n')
                ++p;
        }
        return;
    }
    while (p < n) {
        // An empty break would be found at p again and again without advancing, so the whole text
        // becomes one line instead. With ";" the text "a;b;" gives two lines.
        const auto found = lineBreak.empty() ? std::string_view::npos : Text.find(lineBreak, p);
        const std::size_t end = found == std::string_view::npos ? n : found;
        Add(Text.substr(p, end - p));
        p = found == std::string_view::npos ? n : end + lineBreak.size();
    }
}

std::string TStrings::GetDelimitedText() const
{
    return kvld::JoinDelimited(Lines(), FDelimiter, FQuoteChar, FStrictDelimiter);
}

void TStrings::SetDelimitedText(std::string_view Text)
{
    // Splitting comes before Clear, so a split that throws leaves the old lines in place.
    const auto fields = kvld::SplitDelimited(Text, FDelimiter, FQuoteChar, FStrictDelimiter);
    TUpdateScope update(*this);
    Clear();
    for (const auto& field : fields)
        Add(field);
}

std::string TStrings::GetCommaText() const { return kvld::JoinCommaText(Lines()); }

void TStrings::SetCommaText(std::string_view Text)
{
    const auto fields = kvld::SplitCommaText(Text);
    TUpdateScope update(*this);
    Clear();
    for (const auto& field : fields)
        Add(field);
}

std::string TStrings::ExtractName(std::string_view S) const
{
    const auto pos = S.find(FNameValueSeparator);
    return pos == std::string_view::npos ? std::string() : std::string(S.substr(0, pos));
}

std::string TStrings::GetName(int Index) const { return ExtractName(Get(Index)); }

// An absent name, and a name with nothing after the separator, both answer an empty string.
std::string TStrings::GetValue(std::string_view Name) const
{
    const int index = IndexOfName(Name);
    return index >= 0 ? GetValueFromIndex(index) : std::string();
}

// The line is rewritten with the name as given: after "a=1", setting "A" to "2" gives "A=2" when
// case is ignored. Put refuses a sorted TStringList, so a value can be set only in an unsorted
// one.
void TStrings::SetValue(std::string_view Name, std::string_view Value)
{
    int index = IndexOfName(Name);
    if (!Value.empty()) {
        if (index < 0)
            index = Add("");
        Put(index, std::string(Name) + FNameValueSeparator + std::string(Value));
    } else if (index >= 0) {
        Delete(index);
    }
}

std::string TStrings::GetValueFromIndex(int Index) const
{
    if (Index < 0)
        return {};
    const std::string line = Get(Index);
    const auto pos = line.find(FNameValueSeparator);
    // Only the first separator divides the line: "a=b=c" has the name "a" and the value "b=c".
    return pos == std::string::npos ? std::string() : line.substr(pos + 1);
}

// A negative index with a value appends a line with an empty name, such as "=5". A line "abc"
// without the separator also has an empty name, so setting 5 turns it into "=5".
void TStrings::SetValueFromIndex(int Index, std::string_view Value)
{
    if (!Value.empty()) {
        if (Index < 0)
            Index = Add("");
        Put(Index, GetName(Index) + FNameValueSeparator + std::string(Value));
    } else if (Index >= 0) {
        Delete(Index);
    }
}

void TStrings::LoadFromFile(const std::filesystem::path& FileName, TStringsEncoding Encoding)
{
    kvld::TFileStream stream(FileName, kvld::TFileMode::OpenRead);
    LoadFromStream(stream, Encoding);
}

void TStrings::LoadFromStream(kvld::TStream& Stream, TStringsEncoding Encoding)
{
    // Read into ordinary memory first: no system call may write into the pages.
    const std::int64_t size = Stream.Size() - Stream.Position();
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    const std::int64_t read = bytes.empty() ? 0 : Stream.Read(bytes.data(), size);
    // Cut to what was really read, so the zero filling of the buffer never reaches the lines; a
    // negative result counts as nothing read.
    bytes.resize(static_cast<std::size_t>(read > 0 ? read : 0));

    const bool bom = bytes.starts_with(kUtf8Bom);
    if (Encoding == TStringsEncoding::Default)
        Encoding = bom ? TStringsEncoding::Utf8 : TStringsEncoding::Gbk;
    // Keeps the resolved encoding, never Default, so that a later save with Default writes the
    // file back in the encoding it was read in.
    FEncoding = Encoding;
    // The mark is dropped only when present, since a caller may ask for UTF-8 on text without one.
    if (Encoding == TStringsEncoding::Utf8)
        SetText(std::string_view(bytes).substr(bom ? kUtf8Bom.size() : 0));
    else
        SetText(kvld::GbkToUtf8(bytes));
}

void TStrings::SaveToStream(kvld::TStream& Stream, TStringsEncoding Encoding) const
{
    if (Encoding == TStringsEncoding::Default)
        Encoding = FEncoding == TStringsEncoding::Default ? TStringsEncoding::Gbk : FEncoding;
    std::string bytes;
    if (Encoding == TStringsEncoding::Utf8) {
        // The mark lets a later Default read recognise UTF-8; an empty list still writes its three
        // bytes.
        bytes = kUtf8Bom;
        bytes += GetText();
    } else {
        bytes = kvld::Utf8ToGbk(GetText());
    }
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (size > 0 && Stream.Write(bytes.data(), size) != size)
        throw kvld::EWriteError(kWriteError);
}

void TStrings::SaveToFile(const std::filesystem::path& FileName, TStringsEncoding Encoding) const
{
    // The whole content is built in memory first, so a failing conversion leaves the existing file
    // untouched.
    kvld::TMemoryStream stream;
    SaveToStream(stream, Encoding);
    kvld::ReplaceFileContent(FileName, std::string_view(stream.Bytes().data(), stream.Bytes().size()));
}

// ---- TStringList -----------------------------------------------------------

TStringList::~TStringList()
{
    // Handlers are dropped first, so none is called with a list being destroyed.
    OnChange = {};
    OnChanging = {};
    const auto objects = OwnedObjects();
    FList.clear();
    DeleteObjects(objects);
}

// Empty for a list that does not own, so the callers need no test of their own. An owning list
// must hold an object on one line only, or it would be collected and freed twice.
std::vector<TObject*> TStringList::OwnedObjects() const
{
    std::vector<TObject*> objects;
    if (FOwnsObjects)
        for (const auto& item : FList)
            if (item.FObject)
                objects.push_back(item.FObject);
    return objects;
}

void TStringList::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        Error(kListIndexError, Index);
}

void TStringList::Changed()
{
    if (UpdateCount() == 0 && OnChange)
        OnChange(this);
}

void TStringList::Changing()
{
    if (UpdateCount() == 0 && OnChanging)
        OnChanging(this);
}

void TStringList::SetUpdateState(bool Updating)
{
    if (Updating)
        Changing();
    else
        Changed();
}

int TStringList::CompareStrings(std::string_view S1, std::string_view S2) const
{
    return FCaseSensitive ? kvld::CompareStr(S1, S2) : kvld::CompareText(S1, S2);
}

std::string TStringList::Get(int Index) const
{
    CheckIndex(Index);
    return FList[static_cast<std::size_t>(Index)].FString.str();
}

// Replaces the text in place and leaves the object attached. New text could break the sort order,
// hence the refusal; all checks precede Changing, so a refused call announces nothing.
void TStringList::Put(int Index, std::string_view S)
{
    if (FSorted)
        Error(kSortedListError, 0);
    CheckIndex(Index);
    Changing();
    FList[static_cast<std::size_t>(Index)].FString = S;
    Changed();
}

TObject* TStringList::GetObject(int Index) const
{
    CheckIndex(Index);
    return FList[static_cast<std::size_t>(Index)].FObject;
}

// Allowed on a sorted list, since order depends on the text alone. The replaced object is not
// freed, even by an owning list.
void TStringList::PutObject(int Index, TObject* Object)
{
    CheckIndex(Index);
    Changing();
    FList[static_cast<std::size_t>(Index)].FObject = Object;
    Changed();
}

void TStringList::SetCapacity(int NewCapacity)
{
    if (NewCapacity < GetCount() || NewCapacity > kMaxListSize)
        Error(kListCapacityError, NewCapacity);
    const auto wanted = static_cast<std::size_t>(NewCapacity);
    // Reserving never lowers a capacity, so spare room is given up first: with 10 lines and room
    // for 100, a request for 20 shrinks and then reserves 20.
    if (wanted < FList.capacity())
        FList.shrink_to_fit();
    FList.reserve(wanted);
}

int TStringList::Add(std::string_view S) { return AddObject(S, nullptr); }

int TStringList::AddObject(std::string_view S, TObject* Object)
{
    int index = GetCount();
    // Find sets the index to the insertion place even when it answers false. Unsorted lists skip
    // it, keep the index at the end and never consult Duplicates.
    if (FSorted && Find(S, index)) {
        // Object is not attached in this case and stays with the caller.
        if (FDuplicates == TDuplicates::dupIgnore)
            return index;
        if (FDuplicates == TDuplicates::dupError)
            Error(kDuplicateString, 0);
    }
    InsertItem(index, S, Object);
    return index;
}

// Index must already be checked by the caller, within 0..Count.
void TStringList::InsertItem(int Index, std::string_view S, TObject* Object)
{
    Changing();
    // Built in place at the end and moved down by exchanges, so that the text is
    // allocated where the line array lives.
    FList.emplace_back(S, Object);
    // Inserting X at 1 in A B C starts as A B C X, then becomes A B X C and A X B C; the order of
    // the other lines is kept.
    for (int i = GetCount() - 1; i > Index; --i)
        ExchangeItems(i, i - 1);
    Changed();
}

void TStringList::Clear()
{
    if (FList.empty())
        return;
    Changing();
    // Collected while the lines still exist, freed after they are gone and before Changed, so a
    // handler sees an empty list.
    const auto objects = OwnedObjects();
    FList.clear();
    FList.shrink_to_fit();
    DeleteObjects(objects);
    Changed();
}

void TStringList::Delete(int Index)
{
    CheckIndex(Index);
    Changing();
    const auto position = FList.begin() + Index;
    // Read before the erase makes the position invalid; for a list that does not own, nullptr
    // makes the later delete do nothing.
    TObject* object = FOwnsObjects ? position->FObject : nullptr;
    FList.erase(position);
    delete object;
    Changed();
}

// Neither checks indices nor raises events: callers do both once around a whole series of
// exchanges.
void TStringList::ExchangeItems(int Index1, int Index2)
{
    auto& a = FList[static_cast<std::size_t>(Index1)];
    auto& b = FList[static_cast<std::size_t>(Index2)];
    // Both texts come from the line array's heap: swapping them allocates nothing.
    a.FString.swap(b.FString);
    std::swap(a.FObject, b.FObject);
}

void TStringList::Exchange(int Index1, int Index2)
{
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    ExchangeItems(Index1, Index2);
    Changed();
}

void TStringList::Move(int CurIndex, int NewIndex)
{
    // The line moves with its object; an owning list must not free the object
    // on the way, and a sorted list refuses before anything changed.
    if (CurIndex == NewIndex)
        return;
    CheckIndex(CurIndex);
    if (FSorted)
        Error(kSortedListError, 0);
    CheckIndex(NewIndex);
    Changing();
    // At most one of the two loops runs. Moving 0 to 2 in A B C D passes through B A C D to B C A
    // D, as the base Move would give.
    for (int i = CurIndex; i < NewIndex; ++i)
        ExchangeItems(i, i + 1);
    for (int i = CurIndex; i > NewIndex; --i)
        ExchangeItems(i, i - 1);
    Changed();
}

// Needs lines ordered by CompareStrings. Searching b in a, c: a is smaller, so low becomes 1; c is
// greater, so high becomes 0; the answer is False with Index 1. An empty list gives Index 0.
bool TStringList::Find(std::string_view S, int& Index) const
{
    bool found = false;
    int low = 0;
    int high = GetCount() - 1;
    while (low <= high) {
        const int i = (low + high) / 2;
        const int c = CompareStrings(FList[static_cast<std::size_t>(i)].FString.view(), S);
        if (c < 0) {
            low = i + 1;
        } else {
            high = i - 1;
            if (c == 0) {
                found = true;
                // Without accepted duplicates one match is enough, and low above high ends the
                // loop. With dupAccept the search goes on to the left and ends at the first equal
                // line: index 1 for b in a, b, b, c.
                if (FDuplicates != TDuplicates::dupAccept)
                    low = i;
            }
        }
    }
    Index = low;
    return found;
}

int TStringList::IndexOf(std::string_view S) const
{
    if (!FSorted)
        return TStrings::IndexOf(S);
    int index = -1;
    // A failed Find leaves an insertion place in index, which must not be answered as a hit.
    return Find(S, index) ? index : -1;
}

void TStringList::Insert(int Index, std::string_view S) { InsertObject(Index, S, nullptr); }

void TStringList::InsertObject(int Index, std::string_view S, TObject* Object)
{
    if (FSorted)
        Error(kSortedListError, 0);
    // Index equal to Count is valid and appends.
    if (Index < 0 || Index > GetCount())
        Error(kListIndexError, Index);
    InsertItem(Index, S, Object);
}

template <class Compare> void TStringList::QuickSort(int L, int R, const Compare& Cmp)
{
    // The scans stay inside L..R, so a comparison that contradicts itself still
    // ends with a permutation of the lines.
    int i = L;
    do {
        i = L;
        int j = R;
        int p = (L + R) / 2;
        do {
            while (i < R && Cmp(i, p) < 0)
                ++i;
            while (j > L && Cmp(j, p) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    ExchangeItems(i, j);
                // The pivot is known by index only, so p must follow when its line is exchanged.
                // For 3 1 2 the pivot is 1 at index 1; exchanging 0 and 1 gives 1 3 2 and p
                // becomes 0.
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        // The left part is sorted by recursion and the right part by the next round of the outer
        // loop. Equal lines may change their relative order.
        if (L < j)
            QuickSort(L, j, Cmp);
        L = i;
    } while (i < R);
}

void TStringList::Sort()
{
    if (FSorted || GetCount() < 2)
        return;
    Changing();
    // Compares views of the stored texts, avoiding two string copies for each comparison.
    QuickSort(0, GetCount() - 1, [this](int A, int B) {
        return CompareStrings(FList[static_cast<std::size_t>(A)].FString.view(),
                              FList[static_cast<std::size_t>(B)].FString.view());
    });
    Changed();
}

// Compare receives current indices, which shift as lines are exchanged, so it must read the lines
// anew and not alter the list. The list stays marked unsorted, as Find could not rely on this
// order.
void TStringList::CustomSort(TStringListSortCompare Compare)
{
    if (FSorted || GetCount() < 2 || !Compare)
        return;
    Changing();
    QuickSort(0, GetCount() - 1, [this, Compare](int A, int B) { return Compare(this, A, B); });
    Changed();
}

void TStringList::SetSorted(bool Value)
{
    if (FSorted == Value)
        return;
    // Must run before the flag is set, because Sort returns at once on a sorted list. Switching
    // sorting off leaves the order as it is.
    if (Value)
        Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value)
{
    if (FCaseSensitive == Value)
        return;
    FCaseSensitive = Value;
    // A sorted list is sorted again for the new comparison, so that Find works.
    if (FSorted) {
        // Cleared so that SetSorted does not return early and Sort really runs, already with the
        // new comparison. Lines that become equal, such as "a" and "A", are all kept whatever
        // Duplicates says.
        FSorted = false;
        SetSorted(true);
    }
}
