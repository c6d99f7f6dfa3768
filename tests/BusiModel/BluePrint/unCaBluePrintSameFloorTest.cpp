/*
 * Checks the list of same-floor items a sheet stores and the rows a dialog shows of it. Items made
 * by NewItem are handed to a TCaBluePrintSameFloorView, which finds them by path, writes them as
 * XML and reads them back through a small holder that passes its child element to the view. The
 * row view is then bound to such a list and to a foreign object, to show that it accepts just the
 * former.
 */
#include "BusiModel/BluePrint/unCaBluePrintSameFloor.h"
#include "BusiModel/BluePrint/unCaBluePrintSameFloorTreeView.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds a same-floor list the way a sheet does, inside its own element.
class TSheet : public TCaPersistentBaseItem {
    KVLD_CLASS(TSheet, TCaPersistentBaseItem)

public:
    TCaBluePrintSameFloorView FView;
    // Hands the list over as the child for its element, which is how the items inside reach FView.
    // For any other name Child stays as it came and reading goes on.
    int StartElement(std::string_view Name, const TCaSAXAttributes&, TObject*& Child) override
    {
        if (kvld::SameText(Name, "SameFloorList"))
            Child = &FView;
        return saxContinue;
    }
};
KVLD_DEFINE_CLASS_INLINE(TSheet, TCaPersistentBaseItem, nullptr, {})

TCaBluePrintSameFloorItem* NewItem(std::string_view IDPath, std::string_view IsCheck)
{
    // Returned as a raw pointer for AddItem; the tests don't delete the items themselves.
    auto* item = kvld::NewObject<TCaBluePrintSameFloorItem>();
    item->SetIDPath(IDPath);
    item->SetIsCheck(IsCheck);
    return item;
}

TEST(BluePrintSameFloor, ANewItemIsCheckedAndAListFindsItemsByExactPath)
{
    const auto fresh = kvld::MakeObject<TCaBluePrintSameFloorItem>();
    EXPECT_EQ(fresh->GetIsCheck(), "是");
    EXPECT_EQ(fresh->GetIDPath(), "");

    TCaBluePrintSameFloorView view;
    EXPECT_EQ(view.AddItem(NewItem("1\\2", "否")), 0);
    TCaBluePrintSameFloorItem* second = NewItem("1\\3", "否");
    EXPECT_EQ(view.AddItem(second), 1);
    EXPECT_EQ(view.FindItemByIDPath("1\\3"), second);
    // "1\\" is the beginning of both stored paths, so this shows that a prefix doesn't match.
    EXPECT_EQ(view.FindItemByIDPath("1\\"), nullptr);
    // An index past the end gives null rather than failing.
    EXPECT_EQ(view.GetItem(2), nullptr);
    view.RemoveItem(second);
    EXPECT_EQ(view.GetItemCount(), 1);
    EXPECT_EQ(view.FindItemByIDPath("1\\3"), nullptr);
}

TEST(BluePrintSameFloor, WritesAndReadsItsElementAnItemWithoutIsCheckReadingNo)
{
    TSheet sheet;
    sheet.FView.AddItem(NewItem("5\\7", "否"));
    sheet.FView.AddItem(NewItem("5\\8", "是"));
    kvld::TMemoryStream stream;
    sheet.FView.SaveToStream(&stream);
    const std::string xml = stream.Text();
    EXPECT_EQ(xml, R"(<SameFloorList><SameFloor IDPath="5\7" IsCheck="否"></SameFloor>)"
                   R"(<SameFloor IDPath="5\8" IsCheck="是"></SameFloor></SameFloorList>)");

    TSheet read;
    std::string error;
    // The list is wrapped in an outer element so that it arrives as a child, as it would inside a
    // sheet.
    ASSERT_TRUE(kvld::ParseXmlBuffer("<S>" + xml + "</S>", &read, &error)) << error;
    ASSERT_EQ(read.FView.GetItemCount(), 2);
    EXPECT_EQ(read.FView.GetItem(0)->GetIDPath(), "5\\7");
    EXPECT_EQ(read.FView.GetItem(1)->GetIsCheck(), "是");

    TSheet bare;
    ASSERT_TRUE(kvld::ParseXmlBuffer(R"(<S><SameFloorList><SameFloor IDPath="9"/><SameFloor/></SameFloorList></S>)",
                                     &bare, &error))
        << error;
    ASSERT_EQ(bare.FView.GetItemCount(), 2);
    // A missing IsCheck reads as "否" although a newly made item starts as "是", so reading must not
    // simply keep the initial value.
    EXPECT_EQ(bare.FView.GetItem(0)->GetIsCheck(), "否");
    EXPECT_EQ(bare.FView.GetItem(1)->GetIDPath(), "");
}

TEST(BluePrintSameFloor, TheDialogsRowsAreTheItemsOfASameFloorListOnly)
{
    TCaBluePrintSameFloorView view;
    view.AddItem(NewItem("1", "否"));
    view.AddItem(NewItem("2", "否"));
    TCaBluePrintSameFloorTreeView rows;
    rows.SetOwnerObject(&view);
    EXPECT_EQ(rows.DataBind(), 0);
    ASSERT_EQ(rows.GetRowCount(), 2);
    EXPECT_EQ(rows.GetRowObject(1), view.GetItem(1));
    std::string name;
    rows.GetViewName(name);
    EXPECT_EQ(name, "TCaBluePrintSameFloorTreeView");

    // Not a same-floor list: binding reports -1, and the two rows bound before must be gone as
    // well.
    TSheet other;
    rows.SetOwnerObject(&other);
    EXPECT_EQ(rows.DataBind(), -1);
    EXPECT_EQ(rows.GetRowCount(), 0);
}

} // namespace
