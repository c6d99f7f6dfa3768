/*
 * Exercises the base of the recognition commands on a small drawing held in memory: conversion
 * between image, drawing and model coordinates, reading of settings, hiding of layers, and the
 * checks before picking and starting. The fixture keeps a recording view, a mediator, a picture
 * proxy and the command, and the tests judge the command by its return values, the picture's state
 * and the calls the view recorded. Binding the mediator and the proxy is a separate step, so a
 * test can first prepare the sheet or leave the command without one. The drawing's extent and the
 * order of its lines matter, because tests address points and entities by number.
 */
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/Framework/RecordingImageForm.h"
#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/StubPicture.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;

// Two lines on layer W and one on X, from (0, 0) to (100, 100).
std::string Lines()
{
    // The lines are numbered in the order written: 0 and 1 lie on W, 2 on X. The layer test relies
    // on these indexes.
    TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("W", 0, 0, 100, 0).Line("W", 0, 50, 100, 100).Line("X", 0, 100, 10, 100);
    w(0, "ENDSEC")(0, "EOF");
    return w.Text();
}

class DistinguishBaseCommand : public kvld::test::PlanMediatorScene {
protected:
    DistinguishBaseCommand()
    {
        // The view and the picture are ready from the start, but the command does not know the
        // picture until Bind hands it the proxy.
        FCommand.SetImageForm(FView);
        auto picture = std::make_unique<TCaCadImage>();
        picture->GetCadGraphic().SetDocument(kvld::cad::ReadDxf(Lines()));
        FProxy.SetImage(std::move(picture));
    }
    void Bind()
    {
        // Call this after the sheet has its scales or its axis net, and before anything that needs
        // the drawing.
        FCommand.SetMediator(&FMediator);
        FCommand.SetProxy(&FProxy);
    }
    // This dereferences the command's CAD image unchecked, so it may be used only after Bind and
    // while the proxy holds a CAD picture.
    TCaCadGraphic& Graphic() { return FCommand.GetCadImage()->GetCadGraphic(); }
    std::vector<std::string> Infos() const
    {
        std::vector<std::string> infos;
        // Keeps only the messages, in the order shown, and cuts the nine characters of "ShowInfo "
        // including its blank.
        for (const std::string& call : FView->Calls)
            if (call.starts_with("ShowInfo "))
                infos.push_back(call.substr(9));
        return infos;
    }

    std::shared_ptr<TRecordingImageForm> FView = std::make_shared<TRecordingImageForm>();
    // The mediator and the proxy are declared before the command that is given their addresses, so
    // they are destroyed after it.
    TCaImageMediator FMediator;
    TCaImageProxy FProxy;
    TCaDistinguishBaseCommand FCommand;
};

TEST_F(DistinguishBaseCommand, WithoutAnAxisNetModelPointsAreImagePointsTimesTheSheetsScales)
{
    // The two scales differ so that swapped axes would show up: the point (100, 100) must become
    // (200, 50).
    FSheet->SetHorzScale(2);
    FSheet->SetVertScale(0.5);
    Bind();
    EXPECT_DOUBLE_EQ(FCommand.GetHorzScale(), 2);
    EXPECT_DOUBLE_EQ(FCommand.GetVertScale(), 0.5);
    double x = 0, y = 0;
    ASSERT_TRUE(FCommand.ImagePointToCad(100, 100, x, y));
    // The outputs start at -1, a value no expected result has, so a call that left them untouched
    // would fail the comparison.
    double mx = -1, my = -1;
    FCommand.CadToModel(x, y, mx, my);
    EXPECT_DOUBLE_EQ(mx, 200);
    EXPECT_DOUBLE_EQ(my, 50);
    double cx = -1, cy = -1;
    // The way back divides by the same scales: 200 / 2 and 50 / 0.5 both give 100, the image point
    // the test began with.
    FCommand.ModelToCad(200, 50, cx, cy);
    double ix = -1, iy = -1;
    ASSERT_TRUE(FCommand.CadPointToImage(cx, cy, ix, iy));
    EXPECT_DOUBLE_EQ(ix, 100);
    EXPECT_DOUBLE_EQ(iy, 100);
    EXPECT_DOUBLE_EQ(FCommand.ScaleX(10), 20);
    EXPECT_DOUBLE_EQ(FCommand.ScaleY(10), 5);
    // Option lengths through the sheet's horizontal scale: 1000 mm at 1:2 is 500 units.
    EXPECT_EQ(FCommand.ModelLengthToCad(1000), 500);
    // 5 / 2 is 2.5, and the half goes to the even neighbour 2.
    EXPECT_EQ(FCommand.ModelLengthToCad(5), 2);
}

// A translation run answers every point as the translation of each point
// does, through the sheet's axis-net link and without one; it ends with its
// scope and a nested run leaves the outer one in force.
TEST_F(DistinguishBaseCommand, ATranslationRunTranslatesAsEachPointAlone)
{
    FSheet->SetHorzScale(2);
    FSheet->SetVertScale(0.5);
    const std::vector<std::pair<double, double>> points = {{0, 0}, {100, 100}, {37.5, -12.25}, {-4000, 2500.5}};
    // The pass without an axis net has to come first, because the net added in the second pass
    // stays on the sheet.
    for (const bool withNet : {false, true}) {
        if (withNet) {
            kvld::test::AddOrthoAxisNet(FProject, {"6000"}, {"3000"});
            auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink());
            ASSERT_NE(link, nullptr);
            link->SetHasAxisNet(true);
            // A reference point away from the origin makes the link's shift part of every result;
            // at (0, 0) a run that lost it could go unnoticed.
            link->SetRefPoint(130.5, -20.25);
            ASSERT_TRUE(FSheet->HasAxisNet());
        }
        Bind();
        for (const auto& [x, y] : points) {
            double alone[2] = {-1, -1};
            FCommand.CadToModel(x, y, alone[0], alone[1]);
            // The start values differ from those of the lone call, so if neither call wrote its
            // outputs the two results would still not match.
            double inRun[2] = {-2, -2};
            {
                const TCaDistinguishBaseCommand::TTranslationRun run(FCommand);
                {
                    const TCaDistinguishBaseCommand::TTranslationRun nested(FCommand);
                }
                FCommand.CadToModel(x, y, inRun[0], inRun[1]);
            }
            // The comparison is exact, not within a tolerance: a run may save work but must give
            // the very same double.
            EXPECT_EQ(inRun[0], alone[0]) << withNet << " " << x << "," << y;
            EXPECT_EQ(inRun[1], alone[1]) << withNet << " " << x << "," << y;
        }
        if (withNet) {
            // Once the run has ended a moved reference point counts again.
            double before[2] = {0, 0};
            FCommand.CadToModel(10, 10, before[0], before[1]);
            // The reference point moves only after all runs have ended. If values kept for a run
            // outlived it, this second translation would repeat the first.
            dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink())->SetRefPoint(0, 0);
            double after[2] = {0, 0};
            FCommand.CadToModel(10, 10, after[0], after[1]);
            EXPECT_NE(after[0], before[0]);
        }
    }
}

TEST_F(DistinguishBaseCommand, WithoutASheetLengthsRoundHalvesToEvenAndConversionsNeedAnImage)
{
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and 0.5 gives 0. No sheet is
    // bound here, so no scale enters the result.
    const std::vector<std::pair<double, int>> cases = {{2.5, 2}, {3.5, 4}, {2.6, 3}, {-2.5, -2}, {0.5, 0}};
    for (const auto& [length, units] : cases)
        EXPECT_EQ(FCommand.ModelLengthToCad(length), units) << length;
    EXPECT_DOUBLE_EQ(FCommand.UpdateHorzScale(), 1);
    EXPECT_DOUBLE_EQ(FCommand.UpdateVertScale(), 1);
    // Without an image the conversions must leave their outputs as they were, so both still hold 7
    // at the end.
    double x = 7, y = 7;
    EXPECT_FALSE(FCommand.ImagePointToCad(1, 1, x, y));
    FCommand.CadToModel(1, 1, x, y);
    FCommand.ModelToCad(1, 1, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

TEST_F(DistinguishBaseCommand, SettingsReadAsTextWithZeroForWhatIsMissing)
{
    std::string text;
    FCommand.ReadSetting(kvld::kReadIntSetting, "柱", "CADPillarMaxLength", text);
    EXPECT_EQ(text, "2000");
    // What a missing entry gives depends on the kind of reading: "0" for a number, an empty text
    // for a sub-class.
    FCommand.ReadSetting(kvld::kReadIntSetting, "柱", "NoSuchKey", text);
    EXPECT_EQ(text, "0");
    FCommand.ReadSetting(kvld::kReadSubClassSetting, "柱", "KZ1", text);
    EXPECT_EQ(text, "砼柱");
    FCommand.ReadSetting(kvld::kReadSubClassSetting, "柱", "QQ1", text);
    EXPECT_EQ(text, "");
    // The key exists, but 7 is neither of the two kinds used above, so the answer is "0" and not
    // 2000.
    FCommand.ReadSetting(7, "柱", "CADPillarMaxLength", text);
    EXPECT_EQ(text, "0");
}

TEST_F(DistinguishBaseCommand, HiddenLayersAreListedEachTimeAndShownAgainOnce)
{
    Bind();
    auto record = kvld::MakeObject<TCaLayersItem>();
    record->SetName("W");
    record->SetVisible(false);
    // The record's smart pointer gives up ownership here and the list receives the bare pointer.
    FSheet->GetLayerList().Add(record.release());
    // Entities 0 and 1 share layer W. Each call adds an entry even though the layer is already
    // hidden, so the list holds W twice.
    FCommand.HideEntityLayer(Graphic().HandleOf(-1, 0));
    FCommand.HideEntityLayer(Graphic().HandleOf(-1, 1));
    EXPECT_EQ(FCommand.GetHiddenLayers(), (std::vector<std::string>{"W", "W"}));
    EXPECT_FALSE(Graphic().IsEntityVisible(0));
    EXPECT_TRUE(Graphic().IsEntityVisible(2));
    FCommand.HideEntityLayer({});  // no entity: nothing
    EXPECT_EQ(FCommand.GetHiddenLayers().size(), 2u);

    FCommand.ShowHiddenLayers();
    EXPECT_TRUE(FCommand.GetHiddenLayers().empty());
    EXPECT_TRUE(Graphic().IsEntityVisible(0));
    // Showing the layers also turns on the sheet's own layer record, which was set to invisible
    // above.
    EXPECT_TRUE(FSheet->GetLayerList().FindByName("W")->GetVisible());
    EXPECT_FALSE(FView->Calls.empty());
}

TEST_F(DistinguishBaseCommand, ALeftClickOnARasterSheetIsRefused)
{
    Bind();
    FCommand.MouseDown(TCaMouseButton::Left, 0, 5, 5, {5, 5});
    EXPECT_TRUE(Infos().empty());  // a CAD sheet: the subclass picks
    FProxy.SetImage(std::make_unique<kvld::test::TStubPicture>());
    // The proxy is handed over again after its picture was exchanged, and from then on the command
    // has no CAD image.
    FCommand.SetProxy(&FProxy);
    EXPECT_EQ(FCommand.GetCadImage(), nullptr);
    // The right click comes first and adds no message: after both clicks the list holds exactly
    // the one from the left click.
    FCommand.MouseDown(TCaMouseButton::Right, 0, 5, 5, {5, 5});
    FCommand.MouseDown(TCaMouseButton::Left, 0, 5, 5, {5, 5});
    EXPECT_EQ(Infos(), (std::vector<std::string>{"您好，此操作只针对CAD图纸！"}));
    // The raster picture is still bound, yet the newest message now asks for a drawing, so the
    // check for a sheet comes before the check of the picture's kind.
    FProject.GetBluePrintList()->SetCurrentBluePrintID("");
    FCommand.MouseDown(TCaMouseButton::Left, 0, 5, 5, {5, 5});
    EXPECT_EQ(Infos().back(), "请加载图纸。");
}

TEST_F(DistinguishBaseCommand, StartingCollectsPointsOnAReadySheetOnly)
{
    Bind();
    // The view's answer decides here: with the same sheet and picture, CanStart turns from false
    // to true when Pass does.
    FView->Pass = false;
    EXPECT_FALSE(FCommand.CanStart());
    FView->Pass = true;
    EXPECT_TRUE(FCommand.CanStart());
    FCommand.Start();
    EXPECT_EQ(FCommand.GetState(), 2);
    EXPECT_EQ(FCommand.GetProject(), &FProject);
    // The selection matrix lives in the picture's graphic, not in the command, and stays there
    // until it is freed explicitly.
    FCommand.BuildSelectionMatrix();
    EXPECT_TRUE(Graphic().HasSelectionMatrix());
    FCommand.FreeSelectionMatrix();
    EXPECT_FALSE(Graphic().HasSelectionMatrix());
}

} // namespace
