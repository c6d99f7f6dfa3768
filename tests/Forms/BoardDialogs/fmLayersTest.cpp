// The layer manager's widgets: one row per layer, a click on "开" switching
// the copy, and "确定" applying.
#include "Forms/BoardDialogs/fmLayers.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Render/unCaImageProxy.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using kvld::test::PlanMediatorScene;

TEST_F(PlanMediatorScene, LayersFormListsSwitchesAndApplies)
{
    FSheet->SetImageFileName("plan.dxf");
    kvld::cad::TCadDocument drawing;
    // The returned index is ignored; the call is made to put the layer into the document, where it
    // is read back as Layers[0] at the end.
    drawing.LayerIndex("墙");
    auto picture = std::make_unique<TCaCadImage>();
    picture->GetCadGraphic().SetDocument(drawing);
    // The raw pointer is taken before the move, since picture is empty afterwards. It stays usable
    // as long as the proxy keeps the image.
    TCaCadImage* shown = picture.get();
    TCaImageProxy proxy;
    proxy.SetImage(std::move(picture));
    auto record = kvld::MakeObject<TCaLayersItem>();
    record->SetOwner(&FSheet->GetLayerList());
    record->SetName("墙");
    record->SetColor(1);
    record->SetVisible(true);
    // release() gives up the record, so it is not destroyed with the local pointer once the list
    // holds it.
    FSheet->GetLayerList().Add(record.release());

    TfmLayers form;
    EXPECT_EQ(form.windowTitle().toStdString(), "图层特性管理器");
    ASSERT_TRUE(form.InitLayers(&proxy));
    ASSERT_EQ(form.lvLayers->topLevelItemCount(), 1);
    EXPECT_EQ(form.lvLayers->topLevelItem(0)->text(0).toStdString(), "墙");
    EXPECT_TRUE(form.lvLayers->isColumnHidden(2));
    // The signal is emitted directly, so no mouse position or visible window is needed. Column 1
    // is the one that switches visibility.
    emit form.lvLayers->itemClicked(form.lvLayers->topLevelItem(0), 1);
    EXPECT_FALSE(form.Logic().GetLayer(0)->GetVisible());
    form.BtnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The picture's own layer is read after OK, which carries the switched value over.
    EXPECT_FALSE(shown->GetCadGraphic().GetDocument().Layers[0].Visible);
    EXPECT_EQ(LayersFormBounds(), form.geometry());
}

} // namespace
