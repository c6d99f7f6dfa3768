// The sketch frame: the fitted picture, the mapping of clicks onto it and the
// in-place editing of the parameter whose note is clicked.
#include "Forms/ShapeEditor/kvldSketchMap.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::TSketchMap;

// Plays clicks, keys and focus changes on a sketch of a rectangle shape and follows the edit box
// through them. A click on a note opens the box for its parameter; Enter, leaving the box or
// moving the mouse over the image commits the text after a check, while Escape, a resize or an
// unchanged text does not. The four callbacks write their names into Events, so their order can be
// compared. The recording notifier catches refusals and is replaced by the old one in the
// destructor, before it is destroyed.
struct SketchMap : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    kvld::TRecordingNotifier Messages;
    kvld::INotifier* Old = kvld::SetNotifier(&Messages);
    std::unique_ptr<TCaRectangleParameterizeShape> Shape = kvld::MakeObject<TCaRectangleParameterizeShape>();
    TSketchMap Map;
    std::vector<std::string> Events;

    SketchMap()
    {
        Shape->InitNewShape();
        // False means editable; the read-only test sets the same shape again with true.
        Map.SetShape(Shape.get(), false);
        // A square picture in a wider image: it is scaled evenly and leaves blank strips at the
        // left and right.
        Map.SetPictureSize(300, 300);
        Map.SetImageSize(600, 400);
        Map.SetEditSize(80, 20);
        Map.OnBeforeEdit = [this](TSketchMap&) { Events.emplace_back("before"); };
        Map.OnParamChanged = [this](TSketchMap&) { Events.emplace_back("changed"); };
        Map.OnParamApplied = [this](TSketchMap&) { Events.emplace_back("applied"); };
        Map.OnApplyDone = [this](TSketchMap&) { Events.emplace_back("done"); };
    }
    ~SketchMap() override { kvld::SetNotifier(Old); }

    // The image pixel of the middle of the sketch's note "b".
    void ClickNote()
    {
        // Takes drawing 12 of the sketch by position, so reordering the shape's drawings would aim
        // the click elsewhere. Its first two points are averaged to hit the middle. Scale and
        // offset then turn picture into image coordinates, the reverse of ImageToPictureX: 150 ×
        // 4/3 + 100 = 300. Cutting to int loses less than one pixel.
        const TCaPointList& note = *Shape->GetDrawingList()->GetDrawing(12)->GetPointList();
        const double x = (note.GetPoint(0)->GetX() + note.GetPoint(1)->GetX()) / 2;
        const double y = (note.GetPoint(0)->GetY() + note.GetPoint(1)->GetY()) / 2;
        Map.imgExampleMouseDown(static_cast<int>(x * Map.GetScale() + Map.GetOffsetX()),
                                static_cast<int>(y * Map.GetScale() + Map.GetOffsetY()));
    }
    // Looked up afresh on each call, so the tests read the shape's present value and not a saved
    // one.
    TCaParameterizeShapeParam& B() { return *Shape->GetShapeParamList()->FindParamByCode("b"); }
};

} // namespace

TEST_F(SketchMap, ThePictureIsFittedAndCentredAndClicksMapOntoIt)
{
    // The smaller of 600 / 300 = 2 and 400 / 300 = 1.33 is used. The picture is then 400 wide,
    // which leaves (600 - 400) / 2 = 100 on each side and nothing above or below.
    EXPECT_DOUBLE_EQ(Map.GetScale(), 400.0 / 300);
    EXPECT_DOUBLE_EQ(Map.GetOffsetX(), 100);
    EXPECT_DOUBLE_EQ(Map.GetOffsetY(), 0);
    // (300 - 100) / (4/3) = 150, the middle of the picture.
    EXPECT_DOUBLE_EQ(Map.ImageToPictureX(300), 150);
    EXPECT_DOUBLE_EQ(Map.ImageToPictureY(200), 150);
    Map.SetShape(nullptr, false);
    EXPECT_EQ(Map.GetOffsetX(), 0) << "no offsets without a shape";
}

TEST_F(SketchMap, AClickOnANoteOpensItsParameterBesideTheClick)
{
    ClickNote();
    ASSERT_TRUE(Map.GetEditVisible());
    EXPECT_EQ(Map.GetEditParam(), &B());
    EXPECT_EQ(Map.GetEditText(), B().GetParamExpr());
    EXPECT_EQ(Events, std::vector<std::string>{"before"});
    // Pixel 5 lies in the blank strip left of the picture, which begins at 100, so no note can be
    // hit.
    Map.imgExampleMouseDown(5, 5);
    EXPECT_FALSE(Map.GetEditVisible()) << "a click beside every note hides the box";
    EXPECT_EQ(Map.GetEditParam(), nullptr);
}

TEST_F(SketchMap, EnterCommitsAChangedTextAndFiresTheThreeEventsInOrder)
{
    ClickNote();
    // Opening the box has logged "before"; cleared so that only the events of the commit remain.
    Events.clear();
    Map.edtParamKeyDown(TSketchMap::kEnterKey);
    EXPECT_FALSE(Map.GetEditVisible()) << "the same text only hides the box";
    EXPECT_TRUE(Events.empty());

    ClickNote();
    Events.clear();
    Map.SetEditText("650");
    Map.edtParamKeyDown(TSketchMap::kEnterKey);
    EXPECT_EQ(B().GetParamExpr(), "650");
    EXPECT_FALSE(Map.GetEditVisible());
    EXPECT_EQ(Events, (std::vector<std::string>{"changed", "applied", "done"}));
}

TEST_F(SketchMap, ARefusedTextKeepsTheBoxOpenWithTheOldExpression)
{
    // A check set here decides instead of the program's own. False refuses the text, and Message
    // is what the user gets to see.
    Map.ParamCheck = [](TCaParameterizeShapeParam&, TObject*, std::string& Message, std::string&) {
        Message = "请输入(0,200000]之间的数字!";
        return false;
    };
    ClickNote();
    const std::string old = B().GetParamExpr();
    Map.SetEditText("-5");
    Map.edtParamKeyDown(TSketchMap::kEnterKey);
    EXPECT_TRUE(Map.GetEditVisible());
    // The refused "-5" is replaced by the old expression, which is why the text has to be set
    // again for the second half.
    EXPECT_EQ(Map.GetEditText(), old);
    EXPECT_EQ(B().GetParamExpr(), old);
    ASSERT_FALSE(Messages.FMessages.empty());
    EXPECT_EQ(Messages.FMessages.back().FText, "请输入(0,200000]之间的数字!");

    Map.SetEditText("-5");
    Map.edtParamExit();
    EXPECT_FALSE(Map.GetEditVisible()) << "leaving the box hides it, refused or not";
}

TEST_F(SketchMap, TheCheckedTextInItsNormalFormBecomesTheExpression)
{
    // The last argument is passed by reference: what the check leaves in it is stored, not what
    // was typed.
    Map.ParamCheck = [](TCaParameterizeShapeParam&, TObject*, std::string&, std::string& Text) {
        Text = "700";
        return true;
    };
    ClickNote();
    Map.SetEditText(" 0700 ");
    // Moving the mouse over the image commits an open edit just as Enter does.
    Map.imgExampleMouseMove();
    EXPECT_EQ(B().GetParamExpr(), "700");
}

// Without a check of its own the frame takes the program's: a value out of
// range is refused, a padded one is taken in its normal form.
TEST_F(SketchMap, WithoutACheckOfItsOwnTheProgramsCheckDecides)
{
    // ParamCheck is left unset here, unlike in the two tests above.
    ClickNote();
    const std::string old = B().GetParamExpr();
    Map.SetEditText("-5");
    Map.edtParamKeyDown(TSketchMap::kEnterKey);
    EXPECT_TRUE(Map.GetEditVisible());
    EXPECT_EQ(B().GetParamExpr(), old);
    EXPECT_FALSE(Messages.FMessages.empty());

    Map.SetEditText(" 0650 ");
    Map.edtParamKeyDown(TSketchMap::kEnterKey);
    EXPECT_EQ(B().GetParamExpr(), "650");
}

TEST_F(SketchMap, EscapeHidesWithoutCommittingUntilAKeyIsTyped)
{
    ClickNote();
    Map.SetEditText("650");
    // Escape also sets a cancel state that outlasts the box. The steps below show that it still
    // holds after the box is opened again.
    Map.edtParamKeyDown(TSketchMap::kEscapeKey);
    EXPECT_FALSE(Map.GetEditVisible());
    const std::string old = B().GetParamExpr();
    EXPECT_NE(old, "650");

    ClickNote();
    // Setting the text is not a key press, so the cancel stands and neither the mouse move nor the
    // exit commits "660".
    Map.SetEditText("660");
    Map.imgExampleMouseMove();
    Map.edtParamExit();
    EXPECT_EQ(B().GetParamExpr(), old) << "still cancelled";

    ClickNote();
    Map.SetEditText("670");
    // Only the key event matters here; the text is the "670" set before. It lifts the cancel, and
    // leaving the box commits again.
    Map.edtParamKeyDown('7');
    Map.edtParamExit();
    EXPECT_EQ(B().GetParamExpr(), "670") << "a typed key clears the cancel";
}

TEST_F(SketchMap, AReadOnlyFrameIgnoresClicks)
{
    Map.SetShape(Shape.get(), true);
    ClickNote();
    EXPECT_FALSE(Map.GetEditVisible());
    EXPECT_TRUE(Events.empty()) << "not even the event before editing";
}

TEST_F(SketchMap, AResizeHidesTheBoxWithoutCommitting)
{
    ClickNote();
    Map.SetEditText("650");
    // Neither commits nor fires an edit; the "650" typed before is dropped with the box.
    Map.FrameResize();
    EXPECT_FALSE(Map.GetEditVisible());
    EXPECT_NE(B().GetParamExpr(), "650");
}
