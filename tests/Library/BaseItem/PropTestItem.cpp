/*
 * Builds the property tables of the two test classes and ties each table to its class. An entry
 * binds a published name to a getter and, where given, a setter; small wrappers adjust the entry's
 * kind, float type or length before it is stored.
 */
#include "PropTestItem.h"

#include "Platform/Core/kvldProps.h"

namespace {

using kvld::Prop;

// Looked up by ordinal, so the order must follow TShape: Triangle is 2.
const char* const kShapeNames[] = {"Circle", "Square", "Triangle"};
// Position is the bit number: a mask of 0b101 reads as fsBold and fsUnderline.
const char* const kStyleNames[] = {"fsBold", "fsItalic", "fsUnderline"};

const kvld::TPropInfo kFontProps[] = {
    Prop<&TTestFont::GetName, &TTestFont::SetName>("Name"),
};

// Works on a copy, so Wide can share GetRatio with Ratio and still differ in float type.
kvld::TPropInfo Extended(kvld::TPropInfo Info)
{
    Info.FFloatType = kvld::TFloatType::Extended;
    return Info;
}

kvld::TPropInfo ShortString(kvld::TPropInfo Info, int MaxLength)
{
    Info = kvld::Kind(Info, kvld::tkString, "String20");
    Info.FMaxLength = MaxLength;
    return Info;
}

// The list test compares PropCount less two with the lines listed, so a new entry that is not
// listed changes that sum.
const kvld::TPropInfo kItemProps[] = {
    Prop<&TPropTestItem::GetWidth, &TPropTestItem::SetWidth>("Width"),
    Prop<&TPropTestItem::GetSmall>("Small"),
    Prop<&TPropTestItem::GetOctet>("Octet"),
    Prop<&TPropTestItem::GetShort>("Short"),
    Prop<&TPropTestItem::GetWord>("Word"),
    Prop<&TPropTestItem::GetBig>("Big"),
    Prop<&TPropTestItem::GetTotal>("Total"),
    kvld::Enum(Prop<&TPropTestItem::GetShape, &TPropTestItem::SetShape>("Shape"), "TShape", kShapeNames),
    Prop<&TPropTestItem::GetRatio, &TPropTestItem::SetRatio>("Ratio"),
    Prop<&TPropTestItem::GetSingle>("Single"),
    Extended(Prop<&TPropTestItem::GetRatio>("Wide")),
    Prop<&TPropTestItem::GetCaption, &TPropTestItem::SetCaption>("Caption"),
    Prop<&TPropTestItem::GetName>("Name"),
    ShortString(Prop<&TPropTestItem::GetCaption>("Short20"), 20),
    Prop<&TPropTestItem::GetLookupField>("LookupField"),
    kvld::SetOf(Prop<&TPropTestItem::GetStyles, &TPropTestItem::SetStyles>("Styles"), "TStyles", kStyleNames),
    Prop<&TPropTestItem::GetLink, &TPropTestItem::SetLink>("Link"),
    kvld::Kind(Prop<&TPropTestItem::GetFont>("Font"), kvld::tkClass, "TFont"),
    Prop<&TPropTestItem::GetPlain>("Plain"),
    Prop<&TPropTestItem::GetLetter>("Letter"),
    Prop<&TPropTestItem::GetBackColor>("BackColor"),
    Prop<&TPropTestItem::GetDragCursor>("DragCursor"),
    kvld::ListProp<&TPropTestItem::GetLines>("Lines", "TStrings"),
};

} // namespace

KVLD_DEFINE_CLASS(TTestFont, TObject, kvld::NewOnHeap<TTestFont>, kFontProps)
KVLD_DEFINE_CLASS(TPropTestItem, TBaseItem, kvld::NewOnHeap<TPropTestItem>, kItemProps)
