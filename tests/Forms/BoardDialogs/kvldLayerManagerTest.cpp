// The layer manager's logic: layers switched and coloured in the dialog's
// copies, applied to the CAD drawing and kept in the sheet's records on
// "确定", and sorted by name.
#include "Forms/BoardDialogs/kvldLayerManager.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Render/unCaImageProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TResult = kvld::TLayerManager::TResult;
using TNames = std::vector<std::string>;

// Builds a sheet backed by plan.dxf whose drawing has the layers 0, 墙 and 柱, while the sheet's
// records run 墙, 柱, old, 0. The two lists differ in order and content, so a row number in the
// dialog is no index into the drawing, and "old" has a record but no drawing layer.
class LayerManager : public kvld::test::PlanMediatorScene {
protected:
    LayerManager()
    {
        FSheet->SetImageFileName("plan.dxf");
        kvld::cad::TCadDocument drawing;
        for (const char* name : {"0", "墙", "柱"})
            drawing.LayerIndex(name);
        // Index 2 means 柱 only while the loop above adds the names in this order.
        drawing.Layers[2].Frozen = true;
        auto picture = std::make_unique<TCaCadImage>();
        picture->GetCadGraphic().SetDocument(drawing);
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        // FPicture then points at the picture handed to FProxy.
        FPicture = picture.get();
        FProxy.SetImage(std::move(picture));
        TCaLayersItemList& records = FSheet->GetLayerList();
        for (const char* name : {"墙", "柱", "old", "0"}) {
            auto record = kvld::MakeObject<TCaLayersItem>();
            record->SetOwner(&records);
            record->SetName(name);
            record->SetColor(7);
            record->SetVisible(true);
            records.Add(record.release());
        }
    }

    // Name must be a layer of the drawing, since the found index is used unchecked; "old" would
    // not do.
    const kvld::cad::TCadLayer& DrawingLayer(const char* Name)
    {
        const auto& layers = FPicture->GetCadGraphic().GetDocument().Layers;
        return layers[static_cast<std::size_t>(FPicture->GetCadGraphic().GetDocument().FindLayer(Name))];
    }
    TNames Names(const TCaLayersItemList& List)
    {
        TNames names;
        for (int i = 0; i < List.GetCount(); ++i)
            names.push_back(List.GetLayer(i)->GetName());
        return names;
    }
    TNames DialogNames()
    {
        TNames names;
        for (int i = 0; i < FDialog.GetCount(); ++i)
            names.push_back(FDialog.GetLayer(i)->GetName());
        return names;
    }

    TCaImageProxy FProxy;
    TCaCadImage* FPicture = nullptr;
    // Declared after FProxy, so the dialog is destroyed before the picture it was opened on.
    kvld::TLayerManager FDialog;
};

TEST_F(LayerManager, OnlyACadSheetWithItsDrawingOpensTheDialog)
{
    // FProxy still holds the CAD picture here, so the refusal comes from the sheet's file name
    // alone.
    FSheet->SetImageFileName("plan.jpg");
    EXPECT_FALSE(FDialog.InitLayers(&FProxy)) << "a raster backdrop";
    FSheet->SetImageFileName("plan.dxf");
    EXPECT_FALSE(FDialog.InitLayers(nullptr));
    TCaImageProxy empty;
    EXPECT_FALSE(FDialog.InitLayers(&empty)) << "no picture";
    ASSERT_TRUE(FDialog.InitLayers(&FProxy));
    EXPECT_EQ(DialogNames(), (TNames{"墙", "柱", "old", "0"}));
    EXPECT_TRUE(FDialog.GetAllVisible());
    EXPECT_NE(FDialog.GetLayer(0), FSheet->GetLayerList().GetLayer(0)) << "copies";
}

TEST_F(LayerManager, ChangesStayInTheDialogUntilOk)
{
    ASSERT_TRUE(FDialog.InitLayers(&FProxy));
    // The arguments are row and column. Column 1 switches visibility, and one hidden row is enough
    // to turn GetAllVisible off.
    FDialog.lvLayersDblClick(0, 1);
    EXPECT_FALSE(FDialog.GetLayer(0)->GetVisible());
    EXPECT_FALSE(FDialog.GetAllVisible());
    EXPECT_TRUE(DrawingLayer("墙").Visible) << "the drawing changes only on OK";
    // Stands in for the colour dialog: the new colour goes out through Chosen and true accepts it.
    FDialog.PickColor = [](std::int32_t Current, std::int32_t& Chosen) {
        Chosen = Current + 1;
        return true;
    };
    // Row 1 is 柱. Its colour goes from 7 to 8, so the picker took effect exactly once across these
    // clicks. Row 9 lies past the four rows and must be ignored.
    FDialog.lvLayersDblClick(1, 3);
    FDialog.lvLayersDblClick(1, 2);
    FDialog.lvLayersDblClick(1, 4);
    FDialog.lvLayersDblClick(1, 0);
    FDialog.lvLayersDblClick(9, 1);
    EXPECT_EQ(FDialog.GetLayer(1)->GetColor(), 8);
    EXPECT_TRUE(FDialog.GetLayer(1)->GetFrozen());

    // Cancel sets the result but keeps the dialog's copies, which is why OK further down can still
    // apply the same changes.
    FDialog.BtnCancelClick();
    EXPECT_EQ(FDialog.GetResult(), TResult::Cancel);
    EXPECT_TRUE(FSheet->GetLayerList().GetLayer(0)->GetVisible());

    FDialog.BtnOKClick();
    EXPECT_EQ(FDialog.GetResult(), TResult::Ok);
    EXPECT_FALSE(DrawingLayer("墙").Visible);
    EXPECT_EQ(DrawingLayer("柱").Color, 8);
    EXPECT_TRUE(DrawingLayer("柱").Frozen) << "frozen stays the drawing's own";
    EXPECT_TRUE(DrawingLayer("柱").Plotting);
    // Looked up by name, because the records and the drawing are ordered differently.
    const TCaLayersItem* record = FSheet->GetLayerList().FindByName("柱");
    EXPECT_EQ(record->GetColor(), 8);
    EXPECT_TRUE(record->GetFrozen()) << "the records keep all four states";
    EXPECT_TRUE(record->GetIsPlotting());
    EXPECT_FALSE(FSheet->GetLayerList().FindByName("墙")->GetVisible());
}

TEST_F(LayerManager, ARecordOfNoDrawingLayerIsSkipped)
{
    ASSERT_TRUE(FDialog.InitLayers(&FProxy));
    // False hides every row, "old" included. On OK a row is written back to its record only if the
    // drawing has that layer, so the record of "old" stays visible while "0" is hidden in both
    // places.
    FDialog.rdoShowClick(false);
    EXPECT_FALSE(FDialog.GetLayer(2)->GetVisible());
    FDialog.BtnOKClick();
    EXPECT_TRUE(FSheet->GetLayerList().FindByName("old")->GetVisible());
    EXPECT_FALSE(FSheet->GetLayerList().FindByName("0")->GetVisible());
    EXPECT_FALSE(DrawingLayer("0").Visible);
    // Here false shows all rows, the opposite of what false does in rdoShowClick and
    // chkVisibleClick.
    FDialog.RdoHintClick(false);
    EXPECT_TRUE(FDialog.GetAllVisible());
    FDialog.chkVisibleClick(false);
    EXPECT_FALSE(FDialog.GetLayer(0)->GetVisible());
}

TEST_F(LayerManager, TheNameHeaderSortsTheSheetsRecordsUpThenDown)
{
    ASSERT_TRUE(FDialog.InitLayers(&FProxy));
    // Left unconfirmed on purpose of the later check: sorting refills the rows from the records
    // and so drops this change.
    FDialog.lvLayersDblClick(0, 1);
    // A header other than 名称 leaves both the order and the rows alone.
    FDialog.lvLayersColumnClick("开");
    EXPECT_EQ(FDialog.GetSortOrder(), "");
    FDialog.lvLayersColumnClick("名称");
    EXPECT_EQ(FDialog.GetSortOrder(), "asc");
    EXPECT_EQ(Names(FSheet->GetLayerList()), (TNames{"0", "old", "墙", "柱"}));
    EXPECT_EQ(DialogNames(), (TNames{"0", "old", "墙", "柱"}));
    EXPECT_TRUE(FDialog.GetLayer(2)->GetVisible()) << "refilled from the records: the dialog's change is gone";
    FDialog.lvLayersColumnClick("名称");
    EXPECT_EQ(FDialog.GetSortOrder(), "desc");
    EXPECT_EQ(Names(FSheet->GetLayerList()), (TNames{"柱", "墙", "old", "0"}));
    FDialog.BtnCancelClick();
    EXPECT_EQ(Names(FSheet->GetLayerList()), (TNames{"柱", "墙", "old", "0"})) << "the sort stays after cancel";
}

TEST(LayerManagerColumns, HitColumnExcludesTheEdgesAndZeroWidthColumns)
{
    // The column edges fall at 0, 150, 200, 200, 250 and 250. A hit must lie strictly between two
    // edges, so x = 200 gives -1, x = 201 gives column 3, and column 2 with no width can never be
    // hit.
    const std::vector<int> widths{150, 50, 0, 50, 0};
    EXPECT_EQ(kvld::TLayerManager::HitColumn(false, 0, widths, 10), -1);
    const struct {
        int X;
        int Column;
    } cases[] = {{0, -1}, {1, 0}, {149, 0}, {150, -1}, {151, 1}, {200, -1}, {201, 3}, {249, 3}, {250, -1}, {400, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(kvld::TLayerManager::HitColumn(true, 0, widths, c.X), c.Column) << c.X;
    // 155 - 10 = 145 lies inside column 0; without the offset, 155 would fall in column 1.
    EXPECT_EQ(kvld::TLayerManager::HitColumn(true, 10, widths, 155), 0) << "from the item's left edge";
}

} // namespace
