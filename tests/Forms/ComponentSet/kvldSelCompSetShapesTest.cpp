// The picker's section-shape panel without its widgets: the kind's stored
// shapes for a set item, the placeholder for a section the user draws when the
// set has area components, the chosen row, "删除" only for a user shape, and
// the titles.
#include "Forms/ComponentSet/kvldSelCompSetShapes.h"

#include "SectionListScene.h"

#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Forms/ComponentSet/kvldSelCompSetTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Prepares a 砼柱 set item by hand, without building the tree. Nothing is listed until a test calls
// Refresh, so a test first sets up custom shapes and the component's digitizer type.
class SelCompSetShapes : public kvld::test::SectionListScene {
protected:
    SelCompSetShapes()
    {
        FItem.Name = "砼柱";
        FItem.LevelKind = kvld::kLevelSetItem;
        FItem.Category = "柱";
        FItem.SubClass = "砼柱";
        FItem.Set = FSet.get();
        FComponent = AddComponent("");
        FComponent->GetParamList()->AddDefaultParams();
    }
    // Joins three columns per row, as in "1 矩形 系统". Text takes a row counted from 0, while its
    // "Index" column counts from 1.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int i = 0; i < static_cast<int>(FShapes.Rows().size()); ++i)
            rows.push_back(FShapes.Text(i, "Index") + " " + FShapes.Text(i, "Name") + " " + FShapes.Text(i, "TypeName"));
        return rows;
    }

    fmSelCompSetView::TTreeViewItem FItem;
    TCaSysComponent* FComponent = nullptr;
    kvld::TSelCompSetShapes FShapes;
};

TEST_F(SelCompSetShapes, ASetListsItsKindsShapesAndAnAreaSetAlsoThePlaceholder)
{
    AddCustom("异形A");
    FComponent->SetDigitizerType(static_cast<TDigitizerType>(1));
    FShapes.Refresh(&FItem);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 矩形 系统", "2 圆形 系统", "3 异形A 自定义"}));
    EXPECT_EQ(FShapes.GetSelected(), -1);

    // The type changes on the component, not on the panel, so Refresh has to run again before the
    // fourth row appears.
    FComponent->SetDigitizerType(static_cast<TDigitizerType>(4));
    FShapes.Refresh(&FItem);
    ASSERT_EQ(FShapes.Rows().size(), 4u);
    // The placeholder is the store's own empty shape, compared by address.
    EXPECT_EQ(FShapes.Rows().back(), Store().EmptyShape());
    EXPECT_EQ(FShapes.Text(3, "TypeName"), "无");

    // Layout items and no item list nothing.
    fmSelCompSetView::TTreeViewItem layout;
    layout.Name = "柱";
    layout.LevelKind = kvld::kLevelCategoryItem;
    using TItem = const fmSelCompSetView::TTreeViewItem*;
    // The explicit TItem gives both elements one pointer type, which the braced list needs. The
    // panel still holds four rows at this point, so the loop also shows that Refresh empties it.
    for (TItem item : {TItem{&layout}, TItem{nullptr}}) {
        FShapes.Refresh(item);
        EXPECT_TRUE(FShapes.Rows().empty());
        EXPECT_EQ(FShapes.SelectByName("矩形"), -1);
        EXPECT_EQ(FShapes.SelectedShape(), nullptr);
        EXPECT_FALSE(FShapes.IsDeleteEnabled());
    }
}

TEST_F(SelCompSetShapes, TheNamedShapeIsChosenElseTheFirstAndOnlyAUserShapeMayBeDeleted)
{
    AddCustom("异形A");
    FComponent->SetDigitizerType(static_cast<TDigitizerType>(4));
    FShapes.Refresh(&FItem);
    struct Case {
        const char* Name;
        int Row;
        bool Delete;
    };
    // 异形A at row 2 is the user's shape and may be deleted; the placeholder 自绘 at row 3 may not. A
    // name that is not found, such as 没有的, falls back to row 0.
    for (const Case& c : {Case{"圆形", 1, false}, Case{"异形A", 2, true}, Case{"自绘", 3, false},
                          Case{"没有的", 0, false}, Case{"", 0, false}}) {
        EXPECT_EQ(FShapes.SelectByName(c.Name), c.Row) << c.Name;
        EXPECT_EQ(FShapes.SelectedShape(), FShapes.Rows()[static_cast<std::size_t>(c.Row)]) << c.Name;
        EXPECT_EQ(FShapes.IsDeleteEnabled(), c.Delete) << c.Name;
    }
    // An index beyond the four rows clears the selection, whereas an unknown name chooses the
    // first row.
    FShapes.Select(9);
    EXPECT_EQ(FShapes.GetSelected(), -1);
    EXPECT_FALSE(FShapes.IsDeleteEnabled());
}

// Sections of a pillar are section shapes; a kind whose shapes are bodies
// (they give a volume) lists parameter pictures.
TEST_F(SelCompSetShapes, TheTitlesSayWhetherTheKindHasSectionsOrParameterPictures)
{
    FShapes.Refresh(&FItem);
    EXPECT_FALSE(FShapes.ShowsParameterPictures());
    EXPECT_EQ(FShapes.ListTitle(), "     断面类型列表");
    EXPECT_EQ(FShapes.SketchTitle(), "     断面示意图");

    auto body = kvld::test::NewShape("TCaCubeParameterizeShape");
    body->SetCategoryValue("基础工程", "独立基础");
    // release() gives up ownership, so the system list has to take over the shape.
    Store().GetSystemList().Add(body.release());
    // This item has no Set, yet its shape is listed: the category and sub-class, equal to those
    // given to the body above, are enough to find it.
    fmSelCompSetView::TTreeViewItem footing;
    footing.Name = "独立基础";
    footing.LevelKind = kvld::kLevelSetItem;
    footing.Category = "基础工程";
    footing.SubClass = "独立基础";
    FShapes.Refresh(&footing);
    ASSERT_EQ(FShapes.Rows().size(), 1u);
    EXPECT_TRUE(FShapes.ShowsParameterPictures());
    EXPECT_EQ(FShapes.ListTitle(), "     参数图类型列表");
    EXPECT_EQ(FShapes.SketchTitle(), "     参数示意图");
}

} // namespace
