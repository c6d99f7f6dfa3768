#include "Library/BaseItem/unObjOperate.h"

#include "PropTestItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using kvld::TVariant;
using kvld::TVarType;

namespace {

const std::string kLongText = "a caption long enough to live on the heap, not in the string";

class ObjOperate : public ::testing::Test {
protected:
    ObjOperate()
    {
        item.FWidth = 42;
        item.FShape = TShape::Square;
        item.FRatio = 2.5;
        item.FCaption = kLongText;
        item.FStyles = 0b101;
        item.FLink = &other;
        item.SetSelected(true);
    }
    TBaseItem other;
    TPropTestItem item;
};

} // namespace

TEST_F(ObjOperate, LookupIgnoresCaseAndFailsForNoObjectOrName)
{
    const kvld::TPropInfo* info = nullptr;
    EXPECT_TRUE(GetPropInfoByName(&item, "wIdTh", info));
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->Name, "Width");
    EXPECT_TRUE(GetPropInfoByName(&item, "tag", info)); // inherited
    EXPECT_FALSE(GetPropInfoByName(nullptr, "Width", info));
    EXPECT_EQ(info, nullptr);
    EXPECT_FALSE(HasPublishedProp(&item, ""));
    EXPECT_FALSE(HasPublishedProp(&item, "Undeclared"));
    EXPECT_TRUE(HasPublishedProp(&item, "Styles"));
}

TEST_F(ObjOperate, TypedReadersConvertOrGiveTheirDefault)
{
    const struct {
        const char* name;
        bool strOk;
        std::string str;
        bool ordOk;
        std::int32_t ord;
        bool floatOk;
        double real;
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
        std::string str = "stale";
        std::int32_t ord = 99;
        double real = 99;
        EXPECT_EQ(GetStrPropByName(&item, c.name, str), c.strOk) << c.name;
        EXPECT_EQ(str, c.str) << c.name;
        EXPECT_EQ(GetOrdPropByName(&item, c.name, ord), c.ordOk) << c.name;
        EXPECT_EQ(ord, c.ord) << c.name;
        EXPECT_EQ(GetFloatPropByName(&item, c.name, real), c.floatOk) << c.name;
        EXPECT_DOUBLE_EQ(real, c.real) << c.name;
    }
}

TEST_F(ObjOperate, FlagsObjectsAndVariants)
{
    bool flag = false;
    EXPECT_TRUE(GetBoolPropByName(&item, "Selected", flag));
    EXPECT_TRUE(flag);
    item.FWidth = 256; // only the ordinal's low byte counts
    EXPECT_TRUE(GetBoolPropByName(&item, "Width", flag));
    EXPECT_FALSE(flag);

    TObject* object = &item;
    EXPECT_TRUE(GetObjectPropByName(&item, "Link", object));
    EXPECT_EQ(object, &other);
    EXPECT_FALSE(GetObjectPropByName(&item, "Width", object)); // an integer is no reference
    EXPECT_EQ(object, nullptr);

    TVariant value(1);
    EXPECT_TRUE(GetVariantPropByName(&item, "Link", value));
    EXPECT_EQ(value.Type(), TVarType::Object);
    EXPECT_TRUE(GetVariantPropByName(&item, "Styles", value));
    EXPECT_EQ(value.AsInteger(), 5);
    EXPECT_FALSE(GetVariantPropByName(nullptr, "Styles", value));
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(ObjOperate, WritersConvertToTheKindAndRefuseWhatDoesNotFit)
{
    TObject plain;
    const struct {
        const char* what;
        std::function<bool(TObject*)> write;
        bool ok;
        std::function<bool(const TPropTestItem&)> holds;
    } cases[] = {
        {"ord integer", [](TObject* o) { return SetOrdPropByName(o, "Width", 7); }, true,
         [](const TPropTestItem& i) { return i.FWidth == 7; }},
        {"ord enumeration", [](TObject* o) { return SetOrdPropByName(o, "shape", 2); }, true,
         [](const TPropTestItem& i) { return i.FShape == TShape::Triangle; }},
        {"ord set", [](TObject* o) { return SetOrdPropByName(o, "Styles", 3); }, true,
         [](const TPropTestItem& i) { return i.FStyles == 3; }},
        {"ord read-only", [](TObject* o) { return SetOrdPropByName(o, "Small", 1); }, false,
         [](const TPropTestItem& i) { return i.FSmall == -8; }},
        {"ord as address", [](TObject* o) { return SetOrdPropByName(o, "Link", 12345); }, false,
         [&](const TPropTestItem& i) { return i.FLink == &other; }},
        {"bool", [](TObject* o) { return SetBoolPropByName(o, "Selected", false); }, true,
         [](const TPropTestItem& i) { return !i.GetSelected(); }},
        {"float", [](TObject* o) { return SetFloatPropByName(o, "Ratio", 1.25); }, true,
         [](const TPropTestItem& i) { return i.FRatio == 1.25; }},
        {"text", [](TObject* o) { return SetStrPropByName(o, "Caption", std::string(80, 'x')); }, true,
         [](const TPropTestItem& i) { return i.FCaption == std::string(80, 'x'); }},
        {"text to integer", [](TObject* o) { return SetStrPropByName(o, "Width", "12"); }, true,
         [](const TPropTestItem& i) { return i.FWidth == 12; }},
        {"text not a number", [](TObject* o) { return SetStrPropByName(o, "Width", "abc"); }, false,
         [](const TPropTestItem& i) { return i.FWidth == 42; }},
        {"variant", [](TObject* o) { return SetVariantPropByName(o, "Shape", TVariant(0)); }, true,
         [](const TPropTestItem& i) { return i.FShape == TShape::Circle; }},
        {"object", [&](TObject* o) { return SetObjectPropByName(o, "Link", &item); }, true,
         [&](const TPropTestItem& i) { return i.FLink == &item; }},
        {"object of another class", [&](TObject* o) { return SetObjectPropByName(o, "Link", &plain); }, false,
         [&](const TPropTestItem& i) { return i.FLink == &other; }},
        {"no object", [](TObject* o) { return SetObjectPropByName(o, "Link", nullptr); }, true,
         [](const TPropTestItem& i) { return i.FLink == nullptr; }},
        {"object into integer", [&](TObject* o) { return SetObjectPropByName(o, "Width", &other); }, false,
         [](const TPropTestItem& i) { return i.FWidth == 42; }},
        {"undeclared", [](TObject* o) { return SetOrdPropByName(o, "Undeclared", 1); }, false,
         [](const TPropTestItem&) { return true; }},
    };
    for (const auto& c : cases) {
        TPropTestItem target;
        target.FWidth = 42;
        target.FLink = &other;
        target.SetSelected(true);
        EXPECT_EQ(c.write(&target), c.ok) << c.what;
        EXPECT_TRUE(c.holds(target)) << c.what;
        EXPECT_FALSE(c.write(nullptr)) << c.what;
    }
}
