#pragma once
// How the settings lists write and read their rows through the SAX frame: each
// row under one element name; a child element of that name (in any ASCII case)
// becomes a new row owned by and appended to the list, which reads its
// attributes and then receives the elements inside it. Also the elements that
// own several such lists under fixed element names.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kvld {

inline void WriteListRows(TCaDefaultBaseItemList& List, TStream* Stream, std::string_view RowElement)
{
    for (int i = 0; i < List.GetCount(); ++i)
        List.WriteChild(Stream, List.GetItem(i), RowElement);
}

// The list's element: <name>, the rows under RowElement, </name>.
inline void WriteListElement(TCaDefaultBaseItemList& List, TStream* Stream, std::string_view RowElement)
{
    const std::string name = List.GetElementName();
    List.WriteText(Stream, "<" + name + ">");
    WriteListRows(List, Stream, RowElement);
    List.WriteText(Stream, "</" + name + ">");
}

// The new row for a child element named RowElement, else nullptr.
template <class Row>
Row* ReadListRow(TCaDefaultBaseItemList& List, std::string_view Name, std::string_view RowElement,
                 const TCaSAXAttributes& Attributes)
{
    if (!SameText(Name, RowElement))
        return nullptr;
    auto row = MakeObject<Row>();
    row->SetOwner(&List);
    Row* item = row.get();
    List.Add(row.release());
    TObject* none = nullptr;
    item->StartElement({}, Attributes, none);
    return item;
}

// Hands an owned list the element it is stored under: the list reads its own
// element and becomes the current object of the frame.
inline void ReadOwnedList(TCaPersistentBaseItem* List, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!List)
        return;
    TObject* none = nullptr;
    List->StartElement({}, Attributes, none);
    Child = List;
}

// The attribute's value; Default when the element lacks it.
inline std::string AttrOr(const TCaSAXAttributes& Attributes, std::string_view Name, std::string_view Default = {})
{
    std::string value;
    return Attributes.TryGetValue(Name, value) ? value : std::string(Default);
}

// ---- rows -------------------------------------------------------------------

// One attribute of a row and the text it is kept in. A missing attribute reads
// as Fallback (a text read before it) when given, else empty.
struct TRowField {
    std::string_view FCode;
    PageString* FText;
    const PageString* FFallback = nullptr;
};

// The row's element, attributes in the order given, written whole:
// <name a="..." ...></name>.
inline int WriteRowElement(TCaPersistentBaseItem& Row, TStream* Stream, std::span<const TRowField> Fields)
{
    const std::string name = Row.GetElementName();
    std::string text = "<" + name;
    for (const TRowField& field : Fields)
        AppendXmlAttr(text, field.FCode, field.FText->view());
    text += "></" + name + ">";
    Row.WriteText(Stream, text);
    return 0;
}

// Reads the texts in the order given; missing attributes take their fallbacks.
inline void ReadRowFields(const TCaSAXAttributes& Attributes, std::span<const TRowField> Fields)
{
    for (const TRowField& field : Fields)
        *field.FText = AttrOr(Attributes, field.FCode, field.FFallback ? field.FFallback->view() : std::string_view());
}

// Reads the texts in the order given; the first missing attribute raises
// ECaMissingAttribute.
inline void ReadRequiredRowFields(const TCaSAXAttributes& Attributes, std::span<const TRowField> Fields)
{
    for (const TRowField& field : Fields)
        *field.FText = Attributes.GetValueFromName(field.FCode);
}

// ---- lists of rows ----------------------------------------------------------

// An element name given as a template argument.
template <std::size_t N> struct TElementName {
    char FText[N]{};
    constexpr TElementName(const char (&Name)[N]) { std::copy_n(Name, N, FText); }
    constexpr std::string_view View() const { return {FText, N - 1}; }
};

// A list of rows of one class, each stored as a child element RowElement of the
// list's element; other children are not read.
template <class Row, TElementName RowElement> class TSettingRowList : public TCaDefaultBaseItemList {
public:
    // <name>, one RowElement per row, </name>
    int SaveToStream(TStream* Stream) override
    {
        WriteListElement(*this, Stream, RowElement.View());
        return 0;
    }
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child) override
    {
        if (Row* row = ReadListRow<Row>(*this, Name, RowElement.View(), Attributes))
            Child = row;
    }

    Row* GetRow(int Index) const { return dynamic_cast<Row*>(GetItem(Index)); }

    // Every row takes its defaults, without reporting.
    void RestoreDefaults()
        requires requires(Row& R) { R.RestoreDefault(); }
    {
        for (int i = 0; i < GetCount(); ++i)
            if (Row* row = GetRow(i))
                row->RestoreDefault();
    }

protected:
    // The first row that Match accepts; nullptr when none.
    template <class Match> Row* FirstRow(Match&& Accepts) const
    {
        for (int i = 0; i < GetCount(); ++i)
            if (Row* row = GetRow(i); row && Accepts(*row))
                return row;
        return nullptr;
    }

    // From another list of class Self: clears and appends copies of its rows.
    template <class Self> void AssignRows(TObject* Source)
    {
        auto* other = dynamic_cast<Self*>(Source);
        if (!other || other == this)
            return;
        Clear();
        for (int i = 0; i < other->GetCount(); ++i) {
            auto row = MakeObject<Row>();
            row->Assign(other->GetItem(i));
            row->SetOwner(this);
            Add(row.release());
        }
    }
};

// ---- elements owning lists --------------------------------------------------

// An element that owns N lists, each stored under a fixed element name inside
// its own element.
template <std::size_t N> class TSettingsListOwner : public TCaDefaultBaseItemList {
public:
    // <name>, each list under its element in the order owned, </name>
    int SaveToStream(TStream* Stream) override
    {
        const std::string name = GetElementName();
        WriteText(Stream, "<" + name + ">");
        for (const TOwnedList& owned : FOwned)
            WriteChild(Stream, owned.FList, owned.FElement);
        WriteText(Stream, "</" + name + ">");
        return 0;
    }
    // The list stored under Name (any ASCII case) reads the element; other
    // children are not read.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child) override
    {
        for (const TOwnedList& owned : FOwned)
            if (owned.FList && SameText(Name, owned.FElement)) {
                ReadOwnedList(owned.FList, Attributes, Child);
                return;
            }
    }
    // Clears the owned lists, then the own entries (which stay unused).
    void Clear() override
    {
        for (const TOwnedList& owned : FOwned)
            if (owned.FList)
                owned.FList->Clear();
        TCaDefaultBaseItemList::Clear();
    }

protected:
    struct TOwnedList {
        const char* FElement = nullptr;
        TCaDefaultBaseItemList* FList = nullptr;
    };

    // Records the lists (which the derived element keeps) with their element
    // names, in the order of the file, and becomes their owner in that order.
    void OwnLists(const std::array<TOwnedList, N>& Lists)
    {
        FOwned = Lists;
        for (const TOwnedList& owned : FOwned)
            owned.FList->SetOwner(this);
    }

private:
    std::array<TOwnedList, N> FOwned{};
};

} // namespace kvld
