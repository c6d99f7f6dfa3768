// The region dialog's widgets show the region's texts.
#include "Forms/BoardDialogs/fmRegionShapeProperty.h"

#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/Shapes/unCaShapeData.h"

#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

TEST(RegionShapePropertyForm, ItShowsTheRegionOnlyForARegion)
{
    TfrmRegionShapeProperty form;
    EXPECT_EQ(form.windowTitle().toStdString(), "区域定义图形属性");
    auto data = kvld::MakeObject<TCaShapeData>();
    // Plain shape data is refused by the return value, so a caller can pass whatever shape is
    // selected.
    EXPECT_FALSE(form.Edit(data.get(), nullptr));
    // Declared after data, the region is destroyed before the object it was constructed with.
    auto region = kvld::MakeObject<TCaShapeDefineRegion>(data.get());
    region->SetCaption("一区");
    region->SetFontSize(18);
    // Edit() returns without waiting for the user, so the widgets can be read straight away.
    ASSERT_TRUE(form.Edit(region.get(), nullptr));
    EXPECT_EQ(form.edtShapeName->text().toStdString(), "一区");
    EXPECT_EQ(form.edtFontSize->value(), 18);
}

} // namespace
