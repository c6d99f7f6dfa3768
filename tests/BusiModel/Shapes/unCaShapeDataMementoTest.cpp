/*
 * Saves the state of a shape's data in a memento, changes nearly everything, restores it and
 * compares. The memento covers the vertex lists and flags as well as the extended data, whose own
 * class decides which memento is used for it. Restoring writes into the live objects, so
 * references taken before it are still used afterwards.
 */
#include "BusiModel/Shapes/unCaShapeDataMemento.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerExtendArea.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"

#include <gtest/gtest.h>

namespace {

// Class of the points that AddXY is to create.
const kvld::TClassInfo* Vertex() { return &TCaDigitizerPoint::StaticClassInfo(); }

TEST(TCaDigitizerShapeDataMemenTo, RestoresVerticesPegPointsFlagsAndTheRectangleWithItsAreas)
{
    auto data = kvld::MakeObject<TCaDigitizerShapeData>();
    data->SetLocked(false);
    data->GetPoints()->AddXY(Vertex(), 1, 2);
    data->GetPegPointList()->AddXY(Vertex(), 3, 4);
    auto rect = kvld::MakeObject<TCaAreaRectangData>();
    rect->WD = 600;
    rect->CX = 10;
    rect->GetExtendAreaList()->AddExtendArea(data->GetPoints(), 2.5);
    // The data takes over the rectangle and rect is empty from here on, so later access goes
    // through GetExtendShapeData.
    data->SetExtendShapeData(std::move(rect));

    TCaDigitizerShapeDataMemenTo memento;
    memento.SaveState(data.get());
    EXPECT_STREQ(data->GetExtendShapeData()->GetMementoClass().FName, "TCaAreaRoundDataMemenTo");

    data->SetLocked(true);
    data->SetLockedPoint(true);
    data->GetPoints()->AddXY(Vertex(), 9, 9);
    data->GetPegPointList()->Clear();
    auto& changed = static_cast<TCaAreaRectangData&>(*data->GetExtendShapeData());
    changed.WD = 1;
    changed.GetExtendAreaList()->GetArea(0)->SetEL(7);
    // A second area that was not there at the save: restoring must drop it, not merely reset the
    // first.
    changed.GetExtendAreaList()->AddExtendArea(data->GetPoints(), 1);

    memento.RestoreState(data.get());
    EXPECT_FALSE(data->GetLocked());
    EXPECT_FALSE(data->GetLockedPoint());
    ASSERT_EQ(data->GetPoints()->GetCount(), 1);
    EXPECT_EQ(data->GetPoints()->GetPoint(0)->GetGPointF(), (GPointF{1, 2}));
    ASSERT_EQ(data->GetPegPointList()->GetCount(), 1);
    EXPECT_EQ(data->GetPegPointList()->GetPoint(0)->GetGPointF(), (GPointF{3, 4}));
    EXPECT_EQ(changed.WD, 600);
    EXPECT_EQ(changed.CX, 10);
    TCaDigitizerExtendAreaList& areas = *changed.GetExtendAreaList();
    ASSERT_EQ(areas.GetCount(), 1);
    EXPECT_EQ(areas.GetArea(0)->GetEL(), 2.5);
    EXPECT_EQ(areas.GetArea(0)->GetPoints()->GetCount(), 1);
    // Restored areas must belong to the live list, not to a list kept by the memento.
    EXPECT_EQ(areas.GetArea(0)->GetOwner(), &areas);

    // A memento ignores an object of another class.
    auto plain = kvld::MakeObject<TCaShapeData>();
    // The saved vertex was (1, 2), so finding (5, 5) afterwards shows that nothing was written.
    plain->GetPoints()->AddXY(Vertex(), 5, 5);
    memento.RestoreState(plain.get());
    EXPECT_EQ(plain->GetPoints()->GetPoint(0)->GetGPointF(), (GPointF{5, 5}));
}

TEST(TCaDigitizerShapeDataMemenTo, EachSaveTakesTheKindOfTheExtendedDataItHasThen)
{
    auto data = kvld::MakeObject<TCaDigitizerShapeData>();
    TCaDigitizerShapeDataMemenTo memento;
    // Taken before there is any extended data. The second save on the same memento must switch to
    // the line-area kind, or the restore would bring back none of its fields.
    memento.SaveState(data.get()); // the plain kind: nothing of its own

    auto lineArea = kvld::MakeObject<TCaLineAreaData>();
    lineArea->SetPX(120);
    lineArea->GetLeftSidePointList()->AddXY(Vertex(), 1, 1);
    lineArea->GetFillUpPointList()->AddXY(&TCaFillUpPoint::StaticClassInfo(), 2, 2);
    data->SetExtendShapeData(std::move(lineArea));
    memento.SaveState(data.get());

    auto& kept = static_cast<TCaLineAreaData&>(*data->GetExtendShapeData());
    kept.SetPX(0);
    kept.SetBaseLine(3);
    kept.GetLeftSidePointList()->Clear();
    kept.GetFillUpPointList()->Clear();
    memento.RestoreState(data.get());
    EXPECT_EQ(kept.GetPX(), 120);
    // The 2 was never set here: it is the value the object had when saved, before SetBaseLine(3).
    EXPECT_EQ(kept.GetBL(), 2);
    EXPECT_EQ(kept.GetLeftSidePointList()->GetCount(), 1);
    EXPECT_EQ(kept.GetFillUpPointList()->GetCount(), 1);
}

} // namespace
