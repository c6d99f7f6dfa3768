/*
 * Checks the builder that turns an object's published properties into lines for display, each with
 * a kind number, text, width, limits and object reference. A table holds the expected line for the
 * test item's properties; the other tests vary one thing each: whether an object is present, which
 * character is shown, and whether the class is a data set.
 */
#include "Library/BaseItem/unEProperty.h"

#include "PropTestItem.h"
#include "Platform/Core/kvldProps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns the first match, or null when the property is not listed, which tests also use to prove
// absence. The entry belongs to the list, so the pointer must not outlive it.
const TEProperty* Find(const TEPropertyList& List, std::string_view Name)
{
    for (int i = 0; i < List.Count(); ++i)
        if (List.Name(i) == Name)
            return List.Object(i);
    return nullptr;
}

// The data-set names get their own presentation kinds only on data sets.
class TDataSet : public TObject {
    KVLD_CLASS(TDataSet, TObject)

public:
    std::string GetText() const { return "x"; }
};

// All four names share one getter, so any difference between their lines comes from the name.
const kvld::TPropInfo kDataSetProps[] = {
    kvld::Prop<&TDataSet::GetText>("DatabaseName"),
    kvld::Prop<&TDataSet::GetText>("IndexName"),
    kvld::Prop<&TDataSet::GetText>("TableName"),
    kvld::Prop<&TDataSet::GetText>("LookupField"),
};

} // namespace

KVLD_DEFINE_CLASS(TDataSet, TObject, nullptr, kDataSetProps)

TEST(BuildPropList, OneLinePerListedPropertyByKind)
{
    TPropTestItem item;
    item.FSmall = -8;
    // Above the largest signed 32-bit value, so a signed reading would show a negative number.
    item.FBig = 4000000000U;
    item.FShape = TShape::Triangle;
    item.FRatio = 1.0 / 3.0;
    item.FSingle = 0.1F;
    item.FCaption = "abc";
    item.FStyles = 0b101;
    // The low byte is red, which is why the text expected below is clRed.
    item.FBackColor = 0x0000FF;
    item.FDragCursor = -21;
    TTestFont font;
    font.SetName("宋体");
    item.FFont = &font;
    TObject plain;
    item.FPlain = &plain;

    TEPropertyList list;
    const int listed = kvld::BuildPropList(item, list);
    EXPECT_EQ(listed, list.Count());
    EXPECT_EQ(list.Count(), item.ClassInfo().PropCount() - 2); // Total (64-bit) and Lines (a list) are not
    EXPECT_EQ(Find(list, "Total"), nullptr);
    EXPECT_EQ(Find(list, "Lines"), nullptr);
    // Inherited properties come before those of the class itself.
    EXPECT_EQ(list.Name(0), "Selected");

    // Integer widths fit the longest value of the type: -128 takes 4 characters, 255 takes 3,
    // -32768 takes 6. Ratio and Wide read the same third, but the extended one shows more digits;
    // the single shows 0.1 without the tail a widened float would have.
    const struct {
        const char* FName;
        int FKind;
        const char* FText;
        int FWidth;
        int FObjectKind;
    } cases[] = {
        {"Width", 2, "0", 11, 0},
        {"Small", 2, "-8", 4, 0},
        {"Octet", 2, "200", 3, 0},
        {"Short", 2, "0", 6, 0},
        {"Word", 2, "0", 5, 0},
        {"Big", 2, "4000000000", 0, 0},
        {"Shape", 6, "Triangle", 0, 0},
        {"Ratio", 3, "0.3333333333333333", 22, 0},
        {"Single", 3, "0.1", 22, 0},
        {"Wide", 3, "0.33333333333333331483", 22, 0},
        {"Caption", 1, "abc", 0, 0},
        {"Name", 1, "", 63, 0},
        {"Short20", 1, "abc", 20, 0},
        {"LookupField", 15, "", 0, 0},
        {"Styles", 9, "[fsBold,fsUnderline]", 0, 0},
        {"Link", 0, "*TBaseItem*", 0, 0},
        {"Font", 10, "宋体", 0, 1},
        {"Plain", 0, "*TObject*", 0, 0},
        {"Letter", 5, "A", 4, 0},
        {"BackColor", 7, "clRed", 0, 0},
        {"DragCursor", 8, "crHandPoint", 0, 0},
    };
    for (const auto& c : cases) {
        const TEProperty* entry = Find(list, c.FName);
        ASSERT_NE(entry, nullptr) << c.FName;
        EXPECT_EQ(entry->Kind, c.FKind) << c.FName;
        EXPECT_EQ(entry->Text, c.FText) << c.FName;
        EXPECT_EQ(entry->Width, c.FWidth) << c.FName;
        EXPECT_EQ(entry->ObjectKind, c.FObjectKind) << c.FName;
        EXPECT_STREQ(entry->TypeRef->FName, c.FName);
    }
    EXPECT_EQ(Find(list, "Small")->MinValue, -128);
    EXPECT_EQ(Find(list, "Octet")->MaxValue, 255);
    // For enumerations and sets the upper limit is the last name's index: three names give 2.
    EXPECT_EQ(Find(list, "Shape")->MaxValue, 2);
    EXPECT_EQ(Find(list, "Styles")->MaxValue, 2);
    EXPECT_EQ(Find(list, "Font")->ObjectRef, &font);
    EXPECT_EQ(Find(list, "Plain")->ObjectRef, &plain);
}

TEST(BuildPropList, ObjectsByClassAndPresence)
{
    TPropTestItem item;
    TBaseItem linked;
    item.FLink = &linked;
    TEPropertyList list;
    kvld::BuildPropList(item, list);
    // A null link gave kind 0 and the text *TBaseItem*; a present one gives kind 10 and its class
    // in round brackets.
    EXPECT_EQ(Find(list, "Link")->Kind, 10);
    EXPECT_EQ(Find(list, "Link")->Text, "(TBaseItem)");
    EXPECT_EQ(Find(list, "Link")->ObjectRef, &linked);
    EXPECT_EQ(Find(list, "Font")->Kind, 10); // no font: its type in brackets
    EXPECT_EQ(Find(list, "Font")->Text, "(TFont)");
    // The text is the same as with an object set, so only ObjectRef tells the two cases apart.
    EXPECT_EQ(Find(list, "Plain")->Text, "*TObject*");
}

TEST(BuildPropList, CharactersOutsidePrintableAsciiByCode)
{
    TPropTestItem item;
    // Code 7 and code 200 appear as numbers, while the space and 0x7F stand for themselves. Where
    // char is signed, 200 is held as -56, so the code must be taken as unsigned to read #200.
    for (const auto& [letter, text] : {std::pair{'\x07', "#7"}, std::pair{' ', " "}, std::pair{'\x7F', "\x7F"},
                                       std::pair{static_cast<char>(200), "#200"}}) {
        item.FLetter = letter;
        TEPropertyList list;
        kvld::BuildPropList(item, list);
        EXPECT_EQ(Find(list, "Letter")->Text, text);
    }
}

TEST(BuildPropList, DataSetNamesOnlyOnDataSets)
{
    TDataSet dataSet;
    TEPropertyList list;
    kvld::BuildPropList(dataSet, list);
    EXPECT_EQ(Find(list, "DatabaseName")->Kind, 12);
    EXPECT_EQ(Find(list, "IndexName")->Kind, 13);
    EXPECT_EQ(Find(list, "TableName")->Kind, 14);
    // Here the name counts as ordinary text, whereas on the test item, which is no data set, it
    // gets kind 15.
    EXPECT_EQ(Find(list, "LookupField")->Kind, 1);
}
