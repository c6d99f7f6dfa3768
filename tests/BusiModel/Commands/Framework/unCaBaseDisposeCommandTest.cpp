// The placement bases: a picked point carries the sheet's model coordinates
// when the mediator shows a sheet, and a draw-shape command takes a mouse-down
// only while the view allows drawing components.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/Framework/unCaBaseDrawShapeCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "RecordingImageForm.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two empty subclasses let the tests run the behaviour of the bases alone. The first test feeds
// three points to a single command and changes its mediator in between, so the points at 0, 1 and
// 2 were taken with no mediator, with a mediator without a sheet, and with a sheet shown. The
// second test gives both commands the same view and flips its Pass flag.
class TPlaceCommand : public TCaBaseDisposeCommand {};
class TDrawCommand : public TCaBaseDrawShapeCommand {};

} // namespace

TEST(DisposeCommandBase, APickTakesTheSheetsModelCoordinatesWhenTheMediatorShowsOne)
{
    TPlaceCommand command;
    command.AddPoint(0, 10, 20, {100, 50});
    const TCaCommandPoint* bare = command.GetPoints().GetPoint(0);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->ModelX, 0) << "no mediator: image coordinates only";
    EXPECT_EQ(bare->ModelY, 0);
    EXPECT_EQ(command.GetState(), 2);

    TCaImageMediator mediator;
    command.SetMediator(&mediator);
    command.AddPoint(0, 11, 21, {100, 50});
    EXPECT_EQ(command.GetPoints().GetPoint(1)->ModelX, 0) << "a mediator without a sheet";

    auto sheet = kvld::MakeObject<TCaBluePrint>();
    sheet->SetHorzScale(2);
    sheet->SetVertScale(3);
    mediator.SetBluePrint(sheet.get());
    command.AddPoint(0, 12, 22, {100, 50});
    const TCaCommandPoint* point = command.GetPoints().GetPoint(2);
    const GPointF origin = sheet->GetOrigin();
    // The scales 2 and 3 differ so that swapped axes would show. With an origin at zero the pick
    // {100, 50} would give 200 and 150; the real origin is subtracted before scaling.
    EXPECT_DOUBLE_EQ(point->ModelX, (100 - origin.X) * 2);
    EXPECT_DOUBLE_EQ(point->ModelY, (50 - origin.Y) * 3);
    EXPECT_EQ(point->ImageX, 100);
    EXPECT_EQ(point->ScreenX, 12);
    EXPECT_EQ(command.GetPoints().GetCount(), 3);
}

TEST(DisposeCommandBase, ADrawShapeCommandTakesAMouseDownOnlyWhereComponentsMayBeDrawn)
{
    TDrawCommand draw;
    TPlaceCommand place;
    EXPECT_FALSE(draw.AcceptsMouseDown()) << "without a view";
    auto view = std::make_shared<TRecordingImageForm>();
    // Both commands share this view, so the differing answers below come from the command class
    // and not from the view.
    view->Pass = false;
    draw.SetImageForm(view);
    place.SetImageForm(view);
    EXPECT_FALSE(draw.AcceptsMouseDown()) << "a sheet not mapped to a floor";
    EXPECT_TRUE(place.AcceptsMouseDown()) << "a plain placement receives it";
    view->Pass = true;
    EXPECT_TRUE(draw.AcceptsMouseDown());
}
