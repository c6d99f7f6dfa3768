/*
 * Shows an object's published properties as rows of a view, one TPropRowItem for each. A row keeps
 * the property name and reaches the value through its view's owner, so reads and writes act on the
 * live object. The tests also cover rows whose view has lost its owner, owners that publish
 * nothing, and rows made for the wrong kind of view.
 */
#include "Library/DataView/unObjPropDataView.h"

#include "Library/DataView/unPlainDataView.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProps.h"

#include <gtest/gtest.h>

namespace {

class TPropSheetOwner : public TBaseItem {
    KVLD_CLASS(TPropSheetOwner, TBaseItem)

public:
    std::string GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    std::int32_t GetQty() const { return FQty; }
    void SetQty(std::int32_t Value) { FQty = Value; }

    // Public so that the tests can look at the stored value without going through the property
    // being tested.
    std::string FName = "梁";
    std::int32_t FQty = 3;
};

// The order here is the row order: Name comes before Qty, and both follow the inherited
// properties.
const kvld::TPropInfo kOwnerProps[] = {
    kvld::Prop<&TPropSheetOwner::GetName, &TPropSheetOwner::SetName>("Name"),
    kvld::Prop<&TPropSheetOwner::GetQty, &TPropSheetOwner::SetQty>("Qty"),
};

} // namespace

KVLD_DEFINE_CLASS(TPropSheetOwner, TBaseItem, nullptr, kOwnerProps)

TEST(ObjPropDataView, OneRowPerPublishedPropertyReadAndWrittenThroughTheOwner)
{
    TObjPropDataView view;
    EXPECT_EQ(view.DataBind(), -1);
    TPropSheetOwner owner;
    view.SetOwnerObject(&owner);
    ASSERT_EQ(view.DataBind(), 0);
    ASSERT_GE(view.GetRowCount(), 2);
    // Counted from the end, because the number of rows for inherited properties is not fixed here.
    auto* name = dynamic_cast<TPropRowItem*>(view.GetRowObject(view.GetRowCount() - 2));
    auto* qty = dynamic_cast<TPropRowItem*>(view.GetRowObject(view.GetRowCount() - 1));
    ASSERT_TRUE(name && qty);
    EXPECT_EQ(name->GetPropName(), "Name");
    // Without a caption of its own, a row shows the property name.
    EXPECT_EQ(name->GetCaption(), "Name");
    EXPECT_EQ(name->GetPropValue(), kvld::TVariant(std::string("梁")));
    qty->SetPropValue(kvld::TVariant(7));
    EXPECT_EQ(owner.FQty, 7);
    // The provider's field reading works on the rows.
    kvld::TVariant value;
    ASSERT_EQ(qty->GetProp("PropValue", value), 0);
    EXPECT_EQ(value, kvld::TVariant(7));

    // A row of the same property and value is the same row.
    TPropRowItem twin(&view);
    twin.SetPropName("Qty");
    EXPECT_TRUE(twin.Equals(qty));
    EXPECT_FALSE(twin.Equals(name));

    // Rows whose view lost its owner read empty and write nothing.
    ASSERT_EQ(view.AddPropRow("Qty", "数量", 0), 0);
    view.SetOwnerObject(nullptr);
    auto* first = dynamic_cast<TPropRowItem*>(view.GetRowObject(0));
    EXPECT_EQ(first->GetCaption(), "数量");
    EXPECT_EQ(first->GetPropValue(), kvld::TVariant(std::string()));
    EXPECT_NO_THROW(first->SetPropValue(kvld::TVariant(9)));
    // Still 7 from the earlier write: the 9 went nowhere.
    EXPECT_EQ(owner.FQty, 7);
}

TEST(ObjPropDataView, AnOwnerWithoutPropertiesGivesNoRows)
{
    TObjPropDataView view;
    TObject plain;
    view.SetOwnerObject(&plain);
    // An owner without properties is a successful bind with no rows, unlike a missing owner, which
    // gives -1.
    EXPECT_EQ(view.DataBind(), 0);
    EXPECT_EQ(view.GetRowCount(), 0);
}

TEST(ObjPropDataView, RowsBelongOnlyToPropertyViews)
{
    TPlainDataView other;
    try {
        TPropRowItem row(&other);
        FAIL() << "a row of another view was made";
    } catch (const kvld::Exception& error) {
        EXPECT_STREQ(error.what(), "TPropRowItem的FViewOwner必须是TObjPropDataView");
    }
}
