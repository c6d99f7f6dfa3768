/*
 * Runs readers and writers that reach an object's published properties by name against a prepared
 * TPropTestItem. Readers return a success flag and hand the value back through a reference, which
 * a failed read resets to its type's default. Writers convert to the property's kind and leave the
 * target as it was when they refuse. Tables of cases drive both directions, so one loop checks
 * result and effect together. List properties have a reader of their own, and the single-value
 * readers refuse them.
 */
#include "Library/BaseItem/unObjOperate.h"

#include "Library/BaseItem/kvldPropAccess.h"
#include "PropTestItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using kvld::TVariant;
using kvld::TVarType;

namespace {

// At 60 characters this exceeds the inline buffer of the common std::string implementations (15 to
// 22 characters), so reading or writing it copies allocated memory.
const std::string kLongText = "a caption long enough to live on the heap, not in the string";

// Gives each test a freshly filled item, so a test may change FItem without affecting the next.
// The values are chosen to differ from the defaults that failed reads deliver.
class ObjOperate : public ::testing::Test {
protected:
    ObjOperate()
    {
        FItem.FWidth = 42;
        FItem.FShape = TShape::Square;
        FItem.FRatio = 2.5;
        FItem.FCaption = kLongText;
        // Bits 0 and 2 are set, which makes 5 as a number; the readers below expect "5", 5 and 5.0
        // from it.
        FItem.FStyles = 0b101;
        FItem.FLink = &FOther;
        FItem.SetSelected(true);
    }
    // Declared before FItem and so destroyed after it: the address kept in FItem.FLink stays valid
    // for the whole life of FItem.
    TBaseItem FOther;
    TPropTestItem FItem;
};

} // namespace

TEST_F(ObjOperate, LookupIgnoresCaseAndFailsForNoObjectOrName)
{
    const kvld::TPropInfo* info = nullptr;
    EXPECT_TRUE(GetPropInfoByName(&FItem, "wIdTh", info));
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->FName, "Width");
    EXPECT_TRUE(GetPropInfoByName(&FItem, "tag", info)); // inherited
    // info still points at the entry found for "tag", so the null seen afterwards shows that a
    // failed lookup clears the result.
    EXPECT_FALSE(GetPropInfoByName(nullptr, "Width", info));
    EXPECT_EQ(info, nullptr);
    EXPECT_FALSE(HasPublishedProp(&FItem, ""));
    EXPECT_FALSE(HasPublishedProp(&FItem, "Undeclared"));
    EXPECT_TRUE(HasPublishedProp(&FItem, "Styles"));
}

TEST_F(ObjOperate, TypedReadersConvertOrGiveTheirDefault)
{
    // Each row holds the success flag and the resulting value for the text, ordinal and float
    // readers in turn. A true boolean is 1 as an ordinal but -1 as a float. The ratio 2.5 gives
    // the ordinal 2, which truncation and rounding to even would both produce, so the row does not
    // tell them apart. Text that is no number fails both numeric readers, and an object reference
    // fails all three.
    const struct {
        const char* FName;
        bool FStrOk;
        std::string FStr;
        bool FOrdOk;
        std::int32_t FOrd;
        bool FFloatOk;
        double FReal;
    } cases[] = {
        {"Width", true, "42", true, 42, true, 42},
        {"Shape", true, "1", true, 1, true, 1},
        {"Selected", true, "True", true, 1, true, -1},
        {"Ratio", true, "2.5", true, 2, true, 2.5},
        {"Caption", true, kLongText, false, 0, false, 0},
        {"Styles", true, "5", true, 5, true, 5},
        {"Link", false, "", false, 0, false, 0},
        {"Undeclared", false, "", false, 0, false, 0},
        {"", false, "", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        // Preset to values that no row expects, so a reader that fails without writing its default
        // is noticed.
        std::string str = "stale";
        std::int32_t ord = 99;
        double real = 99;
        EXPECT_EQ(GetStrPropByName(&FItem, c.FName, str), c.FStrOk) << c.FName;
        EXPECT_EQ(str, c.FStr) << c.FName;
        EXPECT_EQ(GetOrdPropByName(&FItem, c.FName, ord), c.FOrdOk) << c.FName;
        EXPECT_EQ(ord, c.FOrd) << c.FName;
        EXPECT_EQ(GetFloatPropByName(&FItem, c.FName, real), c.FFloatOk) << c.FName;
        EXPECT_DOUBLE_EQ(real, c.FReal) << c.FName;
    }
}

TEST_F(ObjOperate, FlagsObjectsAndVariants)
{
    bool flag = false;
    EXPECT_TRUE(GetBoolPropByName(&FItem, "Selected", flag));
    EXPECT_TRUE(flag);
    // 256 is 0x100 and its low byte is 0: the read succeeds, yet flag has to change from true to
    // false.
    FItem.FWidth = 256; // only the ordinal's low byte counts
    EXPECT_TRUE(GetBoolPropByName(&FItem, "Width", flag));
    EXPECT_FALSE(flag);

    // Starts at a valid but different object, so finding &FOther proves that the call wrote it,
    // and the later null proves that the refused read cleared it.
    TObject* object = &FItem;
    EXPECT_TRUE(GetObjectPropByName(&FItem, "Link", object));
    EXPECT_EQ(object, &FOther);
    EXPECT_FALSE(GetObjectPropByName(&FItem, "Width", object)); // an integer is no reference
    EXPECT_EQ(object, nullptr);

    TVariant value(1);
    EXPECT_TRUE(GetVariantPropByName(&FItem, "Link", value));
    EXPECT_EQ(value.Type(), TVarType::Object);
    EXPECT_TRUE(GetVariantPropByName(&FItem, "Styles", value));
    EXPECT_EQ(value.AsInteger(), 5);
    // value holds 5 from the previous read; a null object must empty it as well as return false.
    EXPECT_FALSE(GetVariantPropByName(nullptr, "Styles", value));
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(ObjOperate, WritersConvertToTheKindAndRefuseWhatDoesNotFit)
{
    // A bare TObject, which is not of the class that Link accepts; FItem in the "object" row is
    // accepted.
    TObject plain;
    // FWrite performs one write, FOk is its expected result, and FHolds inspects the target
    // afterwards. For refused writes FHolds looks for the old value, so a partly done write would
    // show. The "ord as address" row makes sure that a number is not stored as a pointer.
    // "undeclared" has no field to inspect, so its FHolds accepts anything.
    const struct {
        const char* FWhat;
        // Takes the object as a parameter so that the loop can run the same write on a real target
        // and on null.
        std::function<bool(TObject*)> FWrite;
        bool FOk;
        std::function<bool(const TPropTestItem&)> FHolds;
    } cases[] = {
        {"ord integer", [](TObject* O) { return SetOrdPropByName(O, "Width", 7); }, true,
         [](const TPropTestItem& I) { return I.FWidth == 7; }},
        {"ord enumeration", [](TObject* O) { return SetOrdPropByName(O, "shape", 2); }, true,
         [](const TPropTestItem& I) { return I.FShape == TShape::Triangle; }},
        {"ord set", [](TObject* O) { return SetOrdPropByName(O, "Styles", 3); }, true,
         [](const TPropTestItem& I) { return I.FStyles == 3; }},
        {"ord read-only", [](TObject* O) { return SetOrdPropByName(O, "Small", 1); }, false,
         [](const TPropTestItem& I) { return I.FSmall == -8; }},
        {"ord as address", [](TObject* O) { return SetOrdPropByName(O, "Link", 12345); }, false,
         [&](const TPropTestItem& I) { return I.FLink == &FOther; }},
        {"bool", [](TObject* O) { return SetBoolPropByName(O, "Selected", false); }, true,
         [](const TPropTestItem& I) { return !I.GetSelected(); }},
        {"float", [](TObject* O) { return SetFloatPropByName(O, "Ratio", 1.25); }, true,
         [](const TPropTestItem& I) { return I.FRatio == 1.25; }},
        {"text", [](TObject* O) { return SetStrPropByName(O, "Caption", std::string(80, 'x')); }, true,
         [](const TPropTestItem& I) { return I.FCaption == std::string(80, 'x'); }},
        {"text to integer", [](TObject* O) { return SetStrPropByName(O, "Width", "12"); }, true,
         [](const TPropTestItem& I) { return I.FWidth == 12; }},
        {"text not a number", [](TObject* O) { return SetStrPropByName(O, "Width", "abc"); }, false,
         [](const TPropTestItem& I) { return I.FWidth == 42; }},
        {"variant", [](TObject* O) { return SetVariantPropByName(O, "Shape", TVariant(0)); }, true,
         [](const TPropTestItem& I) { return I.FShape == TShape::Circle; }},
        {"object", [&](TObject* O) { return SetObjectPropByName(O, "Link", &FItem); }, true,
         [&](const TPropTestItem& I) { return I.FLink == &FItem; }},
        {"object of another class", [&](TObject* O) { return SetObjectPropByName(O, "Link", &plain); }, false,
         [&](const TPropTestItem& I) { return I.FLink == &FOther; }},
        {"no object", [](TObject* O) { return SetObjectPropByName(O, "Link", nullptr); }, true,
         [](const TPropTestItem& I) { return I.FLink == nullptr; }},
        {"object into integer", [&](TObject* O) { return SetObjectPropByName(O, "Width", &FOther); }, false,
         [](const TPropTestItem& I) { return I.FWidth == 42; }},
        {"undeclared", [](TObject* O) { return SetOrdPropByName(O, "Undeclared", 1); }, false,
         [](const TPropTestItem&) { return true; }},
    };
    for (const auto& c : cases) {
        // A new target for each case keeps one write from hiding the result of another. Only the
        // fields that a case needs as a starting value are set; Selected begins as true so that
        // writing false is a real change.
        TPropTestItem target;
        target.FWidth = 42;
        target.FLink = &FOther;
        target.SetSelected(true);
        EXPECT_EQ(c.FWrite(&target), c.FOk) << c.FWhat;
        EXPECT_TRUE(c.FHolds(target)) << c.FWhat;
        // Without an object each write fails, including those that have just succeeded on the
        // target.
        EXPECT_FALSE(c.FWrite(nullptr)) << c.FWhat;
    }
}

TEST_F(ObjOperate, ListsAreReadOnlyAndOnlyAsTheirEntries)
{
    FItem.FLines = {"first", kLongText};
    // Holds one unrelated entry beforehand: a size of 2 after the read shows that the result
    // replaces the vector's content and is not appended to it.
    std::vector<TVariant> items{TVariant(7)};
    ASSERT_TRUE(GetListPropByName(&FItem, "lines", items));
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].AsString(), "first");
    EXPECT_EQ(items[1].AsString(), kLongText);
    FItem.FLines.clear();
    ASSERT_TRUE(GetListPropByName(&FItem, "Lines", items));
    EXPECT_TRUE(items.empty()) << "an empty list, not the old entries";

    // The refused read must replace this text with the empty default.
    std::string text = "kept?";
    EXPECT_FALSE(GetStrPropByName(&FItem, "Lines", text)) << "a list is no single value";
    EXPECT_EQ(text, "");
    TVariant value(1);
    EXPECT_FALSE(GetVariantPropByName(&FItem, "Lines", value));
    // This reader reports by status, not by bool: anything but 0 means that the list could not be
    // read as a single value.
    EXPECT_NE(kvld::ReadPublishedProp(FItem, "Lines", value), 0);
    EXPECT_FALSE(SetStrPropByName(&FItem, "Lines", "new")) << "read only";
    // The property still counts as published, although the single-value readers and the writer
    // refuse it.
    EXPECT_TRUE(HasPublishedProp(&FItem, "Lines"));

    // Refilled because the vector is empty at this point; otherwise the check after the failed
    // read would prove nothing.
    items = {TVariant(1)};
    EXPECT_FALSE(GetListPropByName(&FItem, "Caption", items)) << "not a list";
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(GetListPropByName(nullptr, "Lines", items));
}
