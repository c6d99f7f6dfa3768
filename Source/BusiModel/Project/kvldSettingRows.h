#pragma once
// How the settings lists write and read their rows through the SAX frame: each
// row under one element name; a child element of that name (in any ASCII case)
// becomes a new row owned by and appended to the list, which reads its
// attributes and then receives the elements inside it.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"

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

} // namespace kvld
