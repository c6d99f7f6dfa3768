/*
 * Exercises the shape base class through a minimal concrete shape placed on a sheet. The shape
 * finds its sheet through its owner, reads the sheet's scales by method and by property name, and
 * reports its coming removal to the sheet, which records the shape it was told about. The second
 * test needs no sheet and covers the hit square, distance, point deselection and copying.
 */
#include "BusiModel/Geometry/unCaBaseShape.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaBluePrintShapeRemovalIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "PointTestSupport.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

namespace {

// A sheet stand-in holding shapes.
class TSheet : public kvld::test::TTestSheet, public ICaBluePrintShapeRemoval {
public:
    TSheet()
    {
        // The two scales differ from each other and from the 1.0 that a shape on no sheet reports,
        // so a swapped or default value is noticed.
        FHorzScale = 2.0;
        FVertScale = 3.0;
    }
    void ShapeRemoving(TObject* Shape) override { FRemoved.push_back(Shape); }
    std::vector<TObject*> FRemoved;
};

class TBox : public TCaBaseShape {
    KVLD_CLASS(TBox, TCaBaseShape)

public:
    TBox() : FPoints(kvld::MakeObject<TCaPointList>()) {}
    TCaPointList* GetPointList() override { return FPoints.get(); }
    bool GetVisible() const override { return FVisible; }
    void SetVisible(bool Value) override { FVisible = Value; }

private:
    std::unique_ptr<TCaPointList> FPoints;
    bool FVisible = true;
};

} // namespace

KVLD_DEFINE_CLASS(TBox, TCaBaseShape, nullptr, {})

TEST(BaseShape, FindsAndKeepsItsSheetAndTellsItBeforeLeaving)
{
    auto* box = kvld::NewObject<TBox>();
    EXPECT_EQ(box->GetHorizontalScale(), 1.0); // on no sheet yet

    TSheet sheet;
    sheet.SetOwner(nullptr);
    kvld::test::TPlainList root;
    sheet.SetOwner(&root); // a sheet at the root of the chain is not found
    box->SetOwner(&sheet);
    sheet.Add(box);
    EXPECT_EQ(box->GetBluePrint(), static_cast<ICaBluePrint*>(&sheet));
    EXPECT_EQ(box->GetHorizontalScale(), 2.0);
    EXPECT_EQ(box->GetVerticalScale(), 3.0);

    kvld::TVariant v;
    ASSERT_EQ(box->GetProp("VerticalScale", v), 0);
    EXPECT_EQ(v.AsDouble(), 3.0);
    // Result 0 does not mean that the value was taken: writing Locked returns 0 and leaves the
    // flag false, while writing Visible returns 0 and changes it.
    EXPECT_EQ(box->SetProp("Locked", kvld::TVariant(true)), 0);
    EXPECT_FALSE(box->GetLocked());
    EXPECT_EQ(box->SetProp("Visible", kvld::TVariant(false)), 0);
    EXPECT_FALSE(box->GetVisible());
    EXPECT_EQ(box->SetProp("AutoDeleted", kvld::TVariant(true)), 1);

    // The notice has to come from this call alone: the record is checked before Clear runs, so
    // nothing that Clear does can satisfy the count.
    box->BeforeRemove(&sheet);
    ASSERT_EQ(sheet.FRemoved.size(), 1u);
    EXPECT_EQ(sheet.FRemoved[0], box);
    sheet.Clear();
    sheet.SetOwner(nullptr);
}

TEST(BaseShape, HitSquareAndPointsAndAssign)
{
    auto box = kvld::MakeObject<TBox>();
    // The square reaches 4.5 to each side of its centre: X runs from 10 - 4.5 = 5.5 to 14.5 and Y
    // from 15.5 to 24.5, with corners 0 and 2 opposite each other.
    const auto square = box->GetHitSquare(10, 20);
    EXPECT_FLOAT_EQ(square[0].X, 5.5f);
    EXPECT_FLOAT_EQ(square[0].Y, 24.5f);
    EXPECT_FLOAT_EQ(square[2].X, 14.5f);
    EXPECT_FLOAT_EQ(square[2].Y, 15.5f);
    EXPECT_DOUBLE_EQ(box->GetDistanceXY(0, 0, 3, 4), 5.0);

    box->GetPointList()->AddXY(&TCaPoint::StaticClassInfo(), 1, 2);
    auto* point = dynamic_cast<TCaBaseItem*>(box->GetPointList()->GetItem(0));
    point->SetSelected(true);
    box->UnselectAllPoints();
    EXPECT_FALSE(point->GetSelected());

    auto other = kvld::MakeObject<TBox>();
    box->SetIsAdded(false);
    other->Assign(box.get());
    EXPECT_FALSE(other->GetIsAdded());
}
