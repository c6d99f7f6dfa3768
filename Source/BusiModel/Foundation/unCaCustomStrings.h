#pragma once
// The model's string lists: lines with attached objects, names and values,
// delimited and comma texts, files and streams in GBK or UTF-8, update brackets
// with change events, sorted lists with binary search and a duplicates mode.
// Their lines follow the list: a list in the undo pages keeps its line array and
// every line's text in the pages, so restoring pages restores the list whole.
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/kvldNotifyEvent.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class TStream;
} // namespace kvld

// Text encodings of string-list files and streams. Default: reading detects a
// UTF-8 byte-order mark and otherwise reads GBK; writing uses the encoding the
// list was last read with (GBK when none).
enum class TStringsEncoding : std::uint8_t { Default, Gbk, Utf8 };

class TStrings : public TCaUndoRedoObject {
    KVLD_CLASS(TStrings, TCaUndoRedoObject)
    // Every string list lives in the pages while the store records.
    KVLD_NEED_UNDO_REDO(true)

public:
    TStrings() = default;
    ~TStrings() override = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    // Storage, provided by the concrete lists. Index errors raise EListError
    // "List index out of bounds (%d)".
    virtual int GetCount() const = 0;
    virtual std::string Get(int Index) const = 0;
    virtual void Put(int Index, std::string_view S);
    virtual TObject* GetObject(int Index) const;
    virtual void PutObject(int Index, TObject* Object);
    virtual int GetCapacity() const;
    virtual void SetCapacity(int NewCapacity);
    virtual void Clear() = 0;
    virtual void Delete(int Index) = 0;
    virtual void Insert(int Index, std::string_view S) = 0;

    int Count() const { return GetCount(); }
    virtual int Add(std::string_view S);
    virtual int AddObject(std::string_view S, TObject* Object);
    void Append(std::string_view S) { Add(S); }
    virtual void InsertObject(int Index, std::string_view S, TObject* Object);
    virtual void AddStrings(const TStrings& Strings);
    // Copies the lines, their objects and the text settings (separator, quote,
    // delimiter, line break, strictness).
    virtual void Assign(const TStrings& Source);
    // Same lines in the same order (objects are not compared).
    bool Equals(const TStrings& Strings) const;
    virtual void Exchange(int Index1, int Index2);
    virtual void Move(int CurIndex, int NewIndex);
    // Line comparison by CompareStrings; -1 when absent.
    virtual int IndexOf(std::string_view S) const;
    int IndexOfName(std::string_view Name) const;
    int IndexOfObject(TObject* Object) const;

    void BeginUpdate();
    void EndUpdate();

    // Every line followed by the line break.
    std::string GetText() const;
    // The lines joined by the line break, none after the last.
    std::string GetJoinedText() const;
    // Text, split into lines as SetText splits it, gives these lines, ignoring
    // ASCII letter case.
    bool SameLinesText(std::string_view Text) const;
    // Splits at the line break; with the default CR LF any of CR, LF or CR LF
    // ends a line.
    virtual void SetText(std::string_view Text);
    std::string GetCommaText() const;
    void SetCommaText(std::string_view Text);
    std::string GetDelimitedText() const;
    void SetDelimitedText(std::string_view Text);

    // Names and values: "name=value" with the name-value separator. A line
    // without the separator has an empty name and an empty value.
    std::string GetName(int Index) const;
    std::string GetValue(std::string_view Name) const;
    // An empty value deletes the line of Name; a new name is appended.
    void SetValue(std::string_view Name, std::string_view Value);
    std::string GetValueFromIndex(int Index) const;
    void SetValueFromIndex(int Index, std::string_view Value);

    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char Value) { FDelimiter = Value; }
    char QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(char Value) { FQuoteChar = Value; }
    char NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(char Value) { FNameValueSeparator = Value; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool Value) { FStrictDelimiter = Value; }
    std::string LineBreak() const { return FLineBreak.str(); }
    void SetLineBreak(std::string_view Value) { FLineBreak = Value; }
    TStringsEncoding Encoding() const { return FEncoding; }

    void LoadFromFile(const std::filesystem::path& FileName, TStringsEncoding Encoding = TStringsEncoding::Default);
    // Reads from the stream's position to its end.
    void LoadFromStream(kvld::TStream& Stream, TStringsEncoding Encoding = TStringsEncoding::Default);
    // Written to a temporary file beside it and renamed over the old one when
    // complete. UTF-8 is written with its byte-order mark.
    void SaveToFile(const std::filesystem::path& FileName, TStringsEncoding Encoding = TStringsEncoding::Default) const;
    void SaveToStream(kvld::TStream& Stream, TStringsEncoding Encoding = TStringsEncoding::Default) const;

protected:
    // Called with True when the first BeginUpdate opens, False when the last
    // EndUpdate closes.
    virtual void SetUpdateState(bool Updating);
    int UpdateCount() const { return FUpdateCount; }
    // Compares two lines: ASCII case ignored in the base.
    virtual int CompareStrings(std::string_view S1, std::string_view S2) const;
    // Raises EListError with the message and the number in place of "%d".
    [[noreturn]] static void Error(const char* Msg, int Data);

private:
    std::string ExtractName(std::string_view S) const;
    std::vector<std::string> Lines() const;

    int FUpdateCount = 0;
    char FDelimiter = ',';
    char FQuoteChar = '"';
    char FNameValueSeparator = '=';
    bool FStrictDelimiter = false;
    TStringsEncoding FEncoding = TStringsEncoding::Default;
    kvld::PageString FLineBreak{"\r\n"};
};

class TStringList;

// Compares the lines at two indices: <0, 0 or >0.
using TStringListSortCompare = int (*)(TStringList* List, int Index1, int Index2);

// What a sorted list does with a line equal to one it holds.
enum class TDuplicates : std::uint8_t { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
    KVLD_CLASS(TStringList, TStrings)

public:
    TStringList() = default;
    // An owning list frees the objects of deleted and cleared lines.
    explicit TStringList(bool OwnsObjects) : FOwnsObjects(OwnsObjects) {}
    ~TStringList() override;

    int GetCount() const override { return static_cast<int>(FList.size()); }
    std::string Get(int Index) const override;
    void Put(int Index, std::string_view S) override;
    TObject* GetObject(int Index) const override;
    void PutObject(int Index, TObject* Object) override;
    int GetCapacity() const override { return static_cast<int>(FList.capacity()); }
    // Within Count..134217727 ("List capacity out of bounds (%d)").
    void SetCapacity(int NewCapacity) override;

    // Sorted lists insert at the sorted place; an equal line is ignored (the
    // index of the held one is answered), accepted, or refused with "String list
    // does not allow duplicates", as Duplicates says.
    int Add(std::string_view S) override;
    int AddObject(std::string_view S, TObject* Object) override;
    void Clear() override;
    void Delete(int Index) override;
    void Exchange(int Index1, int Index2) override;
    void Move(int CurIndex, int NewIndex) override;
    // Binary search in a sorted list: True when found; Index is the line's index,
    // or where it would be inserted.
    virtual bool Find(std::string_view S, int& Index) const;
    int IndexOf(std::string_view S) const override;
    // Not on a sorted list ("Operation not allowed on sorted list").
    void Insert(int Index, std::string_view S) override;
    void InsertObject(int Index, std::string_view S, TObject* Object) override;
    // Sorting does nothing on a sorted list or with fewer than two lines.
    virtual void Sort();
    virtual void CustomSort(TStringListSortCompare Compare);

    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

    kvld::TNotifyEvent OnChange;
    kvld::TNotifyEvent OnChanging;

protected:
    // Ordinal by bytes when case-sensitive, else ASCII case ignored.
    int CompareStrings(std::string_view S1, std::string_view S2) const override;
    virtual void Changed();
    virtual void Changing();
    void SetUpdateState(bool Updating) override;
    virtual void InsertItem(int Index, std::string_view S, TObject* Object);

private:
    struct TStringItem {
        kvld::PageString FString;
        TObject* FObject = nullptr;

        TStringItem(std::string_view S, TObject* Object) : FString(S), FObject(Object) {}
        TStringItem(const TStringItem&) = default;
        // Items move only within one line array, whose memory comes from one
        // heap, so moving a text never allocates.
        TStringItem(TStringItem&& Other) noexcept : FString(std::move(Other.FString)), FObject(Other.FObject) {}
        TStringItem& operator=(const TStringItem&) = default;
        TStringItem& operator=(TStringItem&& Other) noexcept
        {
            FString = std::move(Other.FString);
            FObject = Other.FObject;
            return *this;
        }
    };

    void CheckIndex(int Index) const;
    void ExchangeItems(int Index1, int Index2);
    // Follows the pivot's position across exchanges; Compare(i, j) compares lines.
    template <class Compare> void QuickSort(int L, int R, const Compare& Cmp);
    // The objects of all lines, for freeing after the lines are gone.
    std::vector<TObject*> OwnedObjects() const;

    kvld::PageVector<TStringItem> FList;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FOwnsObjects = false;
};
