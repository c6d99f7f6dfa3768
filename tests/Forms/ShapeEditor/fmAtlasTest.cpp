// The atlas chooser's window: the tree of the sub-class's atlases and OK
// copying the one clicked.
#include "Forms/ShapeEditor/fmAtlas.h"

#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Forms/MessageRecorder.h"

#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The atlas carries the same sub-class name as the component, which becomes the root of the tree
// with the atlas as its one child. No drawing was given to it, yet it can still be chosen.
TEST(AtlasForm, TreeAndOk)
{
    kvld::test::TMessageRecorder messages;
    auto store = kvld::MakeObject<TCaAtlasStore>();
    auto atlas = kvld::MakeObject<TCaBaseAtlas>();
    atlas->SetName("AT型楼梯");
    atlas->SetCG("直形楼梯");
    ASSERT_GE(store->Add(atlas.get()), 0);
    // Ownership is given up only after Add has succeeded; if the ASSERT fails first, the
    // unique_ptr still frees the atlas.
    atlas.release();
    auto component = kvld::MakeObject<TCaManualInputComp>();
    component->SetCompSubClass("直形楼梯");

    TfrmAtlas form;
    EXPECT_EQ(form.windowTitle().toStdString(), "图集");
    form.LoadAtlases(component.get(), store.get());
    ASSERT_EQ(form.tvAtlas->topLevelItemCount(), 1);
    QTreeWidgetItem* root = form.tvAtlas->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), "直形楼梯");
    ASSERT_EQ(root->childCount(), 1);
    // The click handler is called directly, so the current item has to be set by hand beforehand.
    form.tvAtlas->setCurrentItem(root->child(0));
    form.tvAtlasClick();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"图形文件丢失"});
    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(component->GetAtlas()->GetName(), "AT型楼梯");
}
