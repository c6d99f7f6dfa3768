/*
 * Checks a list of drawing layers: the defaults of an entry, updates matched by name, and copying
 * one list into another. An update takes its values either from another TCaLayersItem or through
 * the ICadLayer interface, which TCadLayer implements here with plain fields. Both ways change the
 * entry already in the list and report by their result whether one was found.
 */
#include "BusiModel/BluePrint/unCaLayersItem.h"

#include <gtest/gtest.h>

namespace {

TCaLayersItem* AddLayer(TCaLayersItemList& List, std::string_view Name)
{
    auto* layer = kvld::NewObject<TCaLayersItem>();
    layer->SetOwner(&List);
    List.Add(layer);
    // The name is set after the layer has joined the list, so a lookup by name must see names
    // given later than Add.
    layer->SetName(Name);
    return layer;
}

// Its flags start as false, so a test that sets just name and colour also passes on a hidden,
// unfrozen, non-plotting layer.
struct TCadLayer : kvld::ICadLayer {
    std::string FName;
    std::int32_t FColor = 0;
    bool FFrozen = false, FIsPlotting = false, FVisible = false;
    std::string GetName() const override { return FName; }
    std::int32_t GetColor() const override { return FColor; }
    bool GetFrozen() const override { return FFrozen; }
    bool GetIsPlotting() const override { return FIsPlotting; }
    bool GetVisible() const override { return FVisible; }
};

} // namespace

TEST(LayersItem, StartsWithoutColourAndHidden)
{
    TCaLayersItem layer;
    EXPECT_EQ(layer.GetColor(), 0x1FFFFFFF);
    EXPECT_FALSE(layer.GetVisible());
    EXPECT_FALSE(layer.GetFrozen());
    EXPECT_FALSE(layer.GetIsPlotting());
}

TEST(LayersItemList, UpdatesTheEntryOfTheSameNameOnly)
{
    TCaLayersItemList list;
    // The result tells whether there was a layer to change: false here, true for the two layers at
    // the end of the test.
    EXPECT_FALSE(list.SetAllVisible(true)) << "an empty list";
    TCaLayersItem source;
    source.SetName("WALL");
    EXPECT_FALSE(list.UpdateFromLayersItem(&source)) << "an empty list";

    TCaLayersItem* wall = AddLayer(list, "WALL");
    AddLayer(list, "AXIS");
    source.SetColor(0x0000FF);
    source.SetFrozen(true);
    source.SetIsPlotting(true);
    source.SetVisible(true);
    EXPECT_TRUE(list.UpdateFromLayersItem(&source));
    // The pointer was taken before the update and is read after it, so the entry must be changed
    // in place; replacing it with a new item would break callers that hold one.
    EXPECT_EQ(wall->GetColor(), 0x0000FF);
    EXPECT_TRUE(wall->GetFrozen() && wall->GetIsPlotting() && wall->GetVisible());

    source.SetName("wall");
    EXPECT_FALSE(list.UpdateFromLayersItem(&source)) << "names compare with case";
    EXPECT_FALSE(list.UpdateFromLayersItem(nullptr));

    TCadLayer cad;
    cad.FName = "WALL";
    cad.FColor = 0x00FF00;
    EXPECT_TRUE(list.UpdateFromCadLayer(&cad));
    EXPECT_EQ(wall->GetColor(), 0x00FF00);
    // The source's false replaces the true set by the earlier update: flags are copied, not
    // merged.
    EXPECT_FALSE(wall->GetVisible());
    cad.FName = "NONE";
    EXPECT_FALSE(list.UpdateFromCadLayer(&cad));
    EXPECT_FALSE(list.UpdateFromCadLayer(nullptr));

    EXPECT_TRUE(list.SetAllVisible(true));
    EXPECT_TRUE(list.GetLayer(0)->GetVisible() && list.GetLayer(1)->GetVisible());
}

TEST(LayersItemList, AssignCopiesEveryEntryIntoNewItems)
{
    TCaLayersItemList source;
    AddLayer(source, "A")->SetVisible(true);
    AddLayer(source, "B")->SetColor(7);
    TCaLayersItemList target;
    AddLayer(target, "OLD");
    target.Assign(&source);
    ASSERT_EQ(target.GetCount(), 2);
    // Different pointers show that the entries are copies; sharing them would leave one item in
    // two lists, though it has a single owner.
    EXPECT_NE(target.GetItem(0), source.GetItem(0));
    // A copied entry must name its new list as owner, not the one it was copied from.
    EXPECT_EQ(target.GetLayer(0)->GetOwner(), &target);
    EXPECT_EQ(target.GetLayer(0)->GetName(), "A");
    EXPECT_TRUE(target.GetLayer(0)->GetVisible());
    EXPECT_EQ(target.GetLayer(1)->GetColor(), 7);
    // Assign replaces the former content instead of adding to it, so the count is 2 and not 3.
    EXPECT_EQ(target.FindByName("OLD"), nullptr);
}
