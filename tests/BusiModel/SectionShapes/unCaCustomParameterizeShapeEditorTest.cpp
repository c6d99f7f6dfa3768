/*
 * Tests the editing side of a freely drawn shape: edge labels, selecting and moving vertices, back
 * drawings, the background image and the example picture. Points are added one by one and
 * FinishOutline then closes the outline. Later vertex moves derive the base point, the results and
 * the custom points again, so most tests change a vertex and then read those values. Drawing is
 * checked either through a canvas that records its calls as text or through single pixels.
 */
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"

#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using kvld::test::NewShape;
using kvld::test::TElementHolder;

namespace {

// With Finish false the outline stays open, as it is while the user is still drawing; the label
// test needs both states.
std::unique_ptr<TCaCustomParameterizeShape> Drawn(std::initializer_list<std::pair<double, double>> Points,
                                                  bool Finish = true)
{
    auto shape = NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape", false);
    for (const auto& [x, y] : Points)
        shape->AddOutlinePoint(x, y);
    if (Finish)
        shape->FinishOutline();
    return shape;
}

// Reads from the outline line itself and not from the derived outline points. The index must be
// valid, since the point is used without a check.
std::pair<double, double> Vertex(const TCaCustomParameterizeShape& Shape, int Index)
{
    const TCaPoint* point = Shape.GetOutlineLine()->GetPointList()->GetPoint(Index);
    return {point->GetX(), point->GetY()};
}

// The recorded calls are returned as text, so a test can compare the label, font, colour and end
// points together. The default view leaves the coordinates unchanged.
std::vector<std::string> Labels(TCaCustomParameterizeShape& Shape, const kvld::TViewTransform& View = {})
{
    kvld::TRecordingShapeCanvas canvas;
    Shape.DrawEdgeLabels(canvas, View);
    return canvas.Calls;
}

} // namespace

TEST(CustomParameterizeShapeEditor, LabelsEveryEdgeOfAFinishedOutlineAndTheRubberBandWhileDrawing)
{
    kvld::test::TProgramSeparator separator;
    const kvld::TNoteDefaults& label = kvld::ShapeDrawSettings().LabelSetting;
    // Font name and size are taken from the settings, so the expected texts stay right when the
    // defaults change.
    const std::string font = " " + label.FontName + " " + std::to_string(label.FontSize);
    // A 3-4-5 triangle gives whole lengths. The third label belongs to the closing edge from the
    // last point back to the first, and its X and Y distances are shown without a sign.
    auto shape = Drawn({{0, 0}, {300, 0}, {300, 400}});
    EXPECT_EQ(Labels(*shape), (std::vector<std::string>{
                                  "TextAlong 300  (X: 300 Y: 0)" + font + " 16777215 0 0 300 0 2 0 2",
                                  "TextAlong 400  (X: 0 Y: 400)" + font + " 16777215 300 0 300 400 2 0 2",
                                  "TextAlong 500  (X: 300 Y: 400)" + font + " 16777215 300 400 0 0 2 0 2",
                              }))
        << "white without a background picture";

    // The view's directions and scale apply to the ends.
    kvld::TViewTransform view;
    // Y is mirrored and everything halved: (300, 0) becomes (150, 0) and (300, 400) becomes (150,
    // -200).
    view.DirectionY = -1;
    view.Scale = 0.5;
    const std::vector<std::string> turned = Labels(*shape, view);
    ASSERT_EQ(turned.size(), 3u);
    EXPECT_TRUE(turned[1].ends_with(" 150 0 150 -200 2 0 2")) << turned[1];

    // With a background picture the labels take the label colour.
    shape->GetBackgroundImage()->SetPicture("back.png", "{G}", 0, 0, 1);
    // The colour is the part that changes: without a picture the same label was written in white,
    // 16777215.
    EXPECT_TRUE(Labels(*shape)[0].ends_with(font + " " + std::to_string(label.FontColor) + " 0 0 300 0 2 0 2"));

    shape->SetShowEdgeLengths(false);
    EXPECT_TRUE(Labels(*shape).empty());

    // While drawing only the edge to the cursor; a zero-length one is left out.
    auto drawing = Drawn({{0, 0}, {100, 0}}, false);
    // The label runs from the last point (100, 0) to the cursor (100, 50). The edge already drawn
    // gets none until the outline is finished.
    drawing->SetCurrentPoint(100, 50);
    EXPECT_EQ(Labels(*drawing), (std::vector<std::string>{"TextAlong 50  (X: 0 Y: 50)" + font +
                                                          " 16777215 100 0 100 50 2 0 2"}));
    drawing->SetCurrentPoint(100, 0);
    EXPECT_TRUE(Labels(*drawing).empty());
    // Without any point there is no start for an edge to the cursor, and the call must cope with
    // that.
    auto empty = Drawn({}, false);
    EXPECT_TRUE(Labels(*empty).empty());
}

TEST(CustomParameterizeShapeEditor, SelectsMovesAndDeletesVertices)
{
    kvld::test::TProgramSeparator separator;
    auto shape = Drawn({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    EXPECT_FALSE(shape->GetSelected());
    EXPECT_EQ(shape->GetSelectedVertex(), nullptr);
    // Selecting the shape selects its outline line too, which the vertex pick below depends on.
    shape->SetSelected(true);
    EXPECT_TRUE(shape->GetSelected());
    EXPECT_TRUE(shape->GetOutlineLine()->GetSelected());
    // A selected line picks the vertex under the probe.
    EXPECT_TRUE(shape->SelectDrawingsAt(400, 400, 1));
    ASSERT_NE(shape->GetSelectedVertex(), nullptr);
    EXPECT_EQ(shape->GetSelectedVertex()->GetX(), 400);
    // The arguments are a distance, not a target: (400, 400) moved by (100, 0) gives (500, 400).
    shape->MoveSelectedVertex(100, 0);
    EXPECT_EQ(Vertex(*shape, 2), (std::pair<double, double>{500, 400}));
    // The outline now spans 0 to 500 across, so its centre is 250.
    EXPECT_EQ(shape->GetBasePointX(), 250) << "the outline is finished again";
    EXPECT_DOUBLE_EQ(shape->GetShapeResultList()->GetParamFloatByCode("宽"), 500);

    // The vertex is still selected after the move, so this removes (500, 400), and the old fourth
    // point moves up to index 2.
    shape->DeleteSelectedOutlinePoints();
    ASSERT_EQ(shape->GetVertexCount(), 3);
    EXPECT_EQ(Vertex(*shape, 2), (std::pair<double, double>{0, 400}));
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 3);
    EXPECT_FALSE(shape->SelectDrawingsAt(5000, 5000, 1));

    shape->SetSelected(false);
    EXPECT_FALSE(shape->GetSelected());
    EXPECT_EQ(shape->GetSelectedVertex(), nullptr);
}

TEST(CustomParameterizeShapeEditor, MovingAVertexRebuildsTheShapeAndMarksTheOutlineChanged)
{
    kvld::test::TProgramSeparator separator;
    auto shape = Drawn({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    // Drawing and finishing an outline does not count as a change; the flag is raised by the edit
    // below.
    EXPECT_FALSE(shape->GetOutlineChanged());
    ICaCustomOutlineEdit& edit = *shape;
    edit.MoveOutlineVertex(1, 200, 0);
    EXPECT_EQ(Vertex(*shape, 1), (std::pair<double, double>{600, 0}));
    // Vertex 1 went from 400 to 600, so the sketch spans 0 to 600 and its centre is 300.
    EXPECT_EQ(shape->GetBasePointX(), 300) << "the base point follows the sketch's centre";
    EXPECT_DOUBLE_EQ(shape->GetShapeResultList()->GetParamFloatByCode("宽"), 600);
    EXPECT_GT(shape->GetCustomPointList()->GetCount(), 0);
    EXPECT_TRUE(shape->GetOutlineChanged());
    EXPECT_TRUE(shape->AnyParamChanged());

    // Without a base cross the base point stays.
    shape->ClearBaseCross();
    // This takes the vertex back to 400. A base point that still followed would go to 200, so 300
    // shows that it was left alone.
    edit.MoveOutlineVertex(1, -200, 0);
    EXPECT_EQ(shape->GetBasePointX(), 300);
    // An index past the last vertex is ignored and the outline keeps its four points.
    edit.MoveOutlineVertex(9, 1, 1); // no such vertex
    EXPECT_EQ(shape->GetVertexCount(), 4);

    shape->MoveSketch(10, -5);
    EXPECT_EQ(Vertex(*shape, 0), (std::pair<double, double>{10, -5}));
    // Clearing has to empty the derived custom points along with the vertices, or they would
    // describe an outline that is gone.
    shape->ClearPolygon();
    EXPECT_EQ(shape->GetVertexCount(), 0);
    EXPECT_EQ(shape->GetCustomPointList()->GetCount(), 0);
    EXPECT_FALSE(shape->CanStopDrawing());
    EXPECT_FALSE(shape->CanSetInsertPoint());
}

TEST(CustomParameterizeShapeEditor, KeepsItsBackDrawingsAndBackgroundImage)
{
    kvld::test::TProgramSeparator separator;
    auto shape = Drawn({{0, 0}, {400, 0}, {400, 400}});
    auto dimension = kvld::MakeObject<TCaParamDrawingLine>();
    dimension->GetPointList()->AddXY(nullptr, 0, 500);
    dimension->GetPointList()->AddXY(nullptr, 400, 500);
    // The unique_ptr is moved away in the next call, so a plain pointer is kept for the checks; it
    // is valid as long as the shape's list holds the line.
    TCaParamDrawingLine* held = dimension.get();
    shape->AddBackDrawing(std::move(dimension));
    ASSERT_EQ(shape->GetBackDrawingList()->Count(), 1);
    // Ownership forms a chain: the line names the list as its owner, and the list names the shape.
    EXPECT_EQ(held->GetOwner(), shape->GetBackDrawingList());
    EXPECT_EQ(shape->GetBackDrawingList()->GetOwner(), shape.get());
    // Moving the dimension drawings leaves the outline where it is.
    shape->MoveDrawings(5, -10);
    EXPECT_EQ(held->GetPointList()->GetPoint(1)->GetX(), 405);
    EXPECT_EQ(held->GetPointList()->GetPoint(1)->GetY(), 490);
    EXPECT_EQ(Vertex(*shape, 1), (std::pair<double, double>{400, 0}));
    // Moved back by the same distance, so that the copy below can be checked against the original
    // 400.
    shape->MoveDrawings(-5, 10);

    auto copy = NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape", false);
    copy->Assign(shape.get());
    ASSERT_EQ(copy->GetBackDrawingList()->Count(), 1);
    EXPECT_EQ(copy->GetBackDrawingList()->GetDrawing(0)->GetPointList()->GetPoint(1)->GetX(), 400);

    shape->GetBackgroundImage()->SetPicture("back.png", "{1F2E}", 12.5, -3, 2);
    shape->SetOrigin(7, 8);
    const std::string written = kvld::test::Written(*shape);
    // The image element closes the shape and carries the position and GUID, but neither the file
    // name nor the last number passed to SetPicture. The blank after "BGuID=" belongs to the
    // expected text.
    EXPECT_NE(written.find(R"(ICSPC="F"></SCALE><BgImage X="12.5" Y="-3" BGuID= "{1F2E}"/></PS>)"), std::string::npos)
        << written;
    auto read = NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape", false);
    TElementHolder holder(*read, "PS");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    EXPECT_EQ(read->GetBackgroundImage()->GetGuid(), "{1F2E}");
    EXPECT_EQ(read->GetBackgroundImage()->X, 12.5);
    // The outline must survive the round trip together with the image.
    EXPECT_EQ(read->GetVertexCount(), 3);
}

TEST(CustomParameterizeShapeEditor, DrawsItsExampleFittedIntoThePicture)
{
    kvld::test::TProgramSeparator separator;
    auto shape = Drawn({{1000, 1000}, {4000, 1000}, {4000, 2500}, {1000, 2500}});
    kvld::TBitmap32 empty;
    // A bitmap without a size is accepted and still reported as success.
    EXPECT_TRUE(shape->DrawExample(empty));
    kvld::TBitmap32 picture(300, 300);
    // Filled with white first, so that any other colour found below must come from the drawing.
    picture.Clear(0xFFFFFFFF);
    EXPECT_TRUE(shape->DrawExample(picture));
    // 3000 wide into 200 pixels: the square's corners land 100 from the centre
    // across and 50 up and down; outside that the picture stays white.
    EXPECT_NE(picture.PixelS(150, 150), 0xFFFFFFFFu);
    // At 200 / 3000 the 3000 by 1500 outline covers 50 to 250 across and 100 to 200 down. This
    // pixel is 10 inside a corner, and the three white ones each lie 10 beyond an edge.
    EXPECT_NE(picture.PixelS(60, 110), 0xFFFFFFFFu);
    EXPECT_EQ(picture.PixelS(40, 150), 0xFFFFFFFFu);
    EXPECT_EQ(picture.PixelS(150, 90), 0xFFFFFFFFu);
    EXPECT_EQ(picture.PixelS(260, 150), 0xFFFFFFFFu);
    EXPECT_EQ(shape->GetDrawingList()->Count(), 2) << "the filled area is not kept";
}

TEST(CustomParameterizeShapeEditor, CustomShapesLiveInTheirFolderOfTheSystemData)
{
    EXPECT_EQ(kvld::CustomShapeFolderOf("data"), std::filesystem::path("data") / "参数化图形" / "自定义");
    // Just the last folder is compared, because the path before it depends on where the system
    // data lies.
    EXPECT_EQ(TCaCustomParameterizeShape::GetCustomShapeFolder().filename(), std::filesystem::path("自定义"));
}
