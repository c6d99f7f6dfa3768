// The "参数图" pages of the library component dialog without widgets: a
// system component lists the section types of its kind and shows the page
// only when the first one has drawings; a custom component finds its
// user-drawn shape; "编辑" refuses empty class texts with their messages and
// writes the trimmed ones; "删除" asks and clears the shape's name.
#include "Forms/ComponentSet/kvldSysCompParamPicture.h"

#include "SectionListScene.h"
#include "StoreSets.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

#include <gtest/gtest.h>

namespace {

struct TSysCompParamPictureTest : kvld::test::SectionListScene {
    std::unique_ptr<TCaComponentStore> FLibrary = kvld::MakeObject<TCaComponentStore>();
    kvld::TSysCompParamPicture FPicture;
};

TEST_F(TSysCompParamPictureTest, SystemComponentsListTheSectionTypesOfTheirKind)
{
    TCaSysComponent& pillar =
        *kvld::test::AddStoreSet(*FLibrary, "KZ1", "建筑工程", "柱", "砼柱")->GetFirstComponent();
    ASSERT_GT(Store().GetSystemList().Items(0)->GetDrawingList()->Count(), 0);
    FPicture.Load(&pillar, Store());
    EXPECT_EQ(FPicture.Page(), kvld::TSysCompParamPicture::TPage::Sections);
    ASSERT_EQ(FPicture.Sections().size(), 2u);
    EXPECT_EQ(FPicture.Section(0)->GetName(), "矩形");
    EXPECT_EQ(FPicture.Section(1)->GetName(), "圆形");
    EXPECT_EQ(FPicture.Section(2), nullptr);
    // Another caller refilling the store's result list leaves the page's list.
    Store().CollectSystemShapes("梁", "框架梁");
    EXPECT_EQ(FPicture.Sections().size(), 2u);

    TCaSysComponent& wall = *kvld::test::AddStoreSet(*FLibrary, "Q1", "建筑工程", "墙", "砖墙")->GetFirstComponent();
    FPicture.Load(&wall, Store());
    EXPECT_EQ(FPicture.Page(), kvld::TSysCompParamPicture::TPage::None) << "no section type of the kind";
    EXPECT_TRUE(FPicture.Sections().empty());
}

TEST_F(TSysCompParamPictureTest, CustomComponentsShowTheirShapeAndDeleteItAfterAsking)
{
    TCaCustomParameterizeShape* triangle = AddCustom("异形1");
    TCaSysComponent& top =
        *kvld::test::AddStoreSet(*FLibrary, "YZ1", "建筑工程", "柱", "砼柱", false, ctCustomStore)->GetFirstComponent();
    top.SetCustomShapeName("异形1");
    FPicture.Load(&top, Store());
    EXPECT_EQ(FPicture.Page(), kvld::TSysCompParamPicture::TPage::Custom);
    EXPECT_EQ(FPicture.CustomShape(), triangle);
    EXPECT_EQ(FPicture.NameText(), "名称：异形1");

    std::vector<std::string> asked;
    bool answer = false;
    FPicture.OnConfirm = [&](const std::string& Text) {
        asked.push_back(Text);
        return answer;
    };
    EXPECT_FALSE(FPicture.DeleteShape(Store()));
    EXPECT_EQ(Store().FindCustomShape("异形1", "柱"), triangle) << "answered no";
    answer = true;
    EXPECT_TRUE(FPicture.DeleteShape(Store()));
    EXPECT_EQ(asked, (std::vector<std::string>{"确定要删除吗？", "确定要删除吗？"}));
    EXPECT_EQ(Store().FindCustomShape("异形1", "柱"), nullptr);
    EXPECT_EQ(top.GetCustomShapeName(), "");
    EXPECT_EQ(FPicture.NameText(), "");
    EXPECT_FALSE(FPicture.DeleteShape(Store())) << "nothing left to delete";

    // A sub-component has no page of its own.
    auto* part = kvld::NewObject<TCaSysComponent>();
    top.AddSubComponent(part);
    FPicture.Load(part, Store());
    EXPECT_EQ(FPicture.Page(), kvld::TSysCompParamPicture::TPage::None);
}

TEST_F(TSysCompParamPictureTest, EditRefusesEmptyClassesAndWritesTheTrimmedOnes)
{
    using TCheck = kvld::TSysCompParamPicture::TEditCheck;
    TCaSysComponentSet& set = *kvld::test::AddStoreSet(*FLibrary, "YZ1", "建筑工程", "柱", "砼柱", false, ctCustomStore);
    auto loose = kvld::MakeObject<TCaSysComponent>();
    struct TCase {
        TCaSysComponent* Component;
        const char* Category;
        const char* SubClass;
        TCheck Result;
        const char* Message;
    };
    const TCase cases[] = {
        {set.GetFirstComponent(), " ", "砼柱", TCheck::Category, "构件大类内容不能为空！"},
        {set.GetFirstComponent(), "柱", "", TCheck::SubClass, "构件小类内容不能为空！"},
        // Outside a set the class is nobody's to write.
        {loose.get(), "柱", "砼柱", TCheck::Class, "构件大类或构件小类内容不能为空！"},
        {set.GetFirstComponent(), " 墙 ", " 砖墙", TCheck::Ok, ""},
    };
    for (const TCase& Case : cases) {
        FNotifier.FMessages.clear();
        FPicture.Load(Case.Component, Store());
        EXPECT_EQ(FPicture.CheckEdit(Case.Category, Case.SubClass), Case.Result) << Case.Message;
        if (*Case.Message) {
            ASSERT_EQ(FNotifier.FMessages.size(), 1u);
            EXPECT_EQ(FNotifier.FMessages[0].FText, Case.Message);
            EXPECT_EQ(FNotifier.FMessages[0].FCaption, "提示");
            EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Information);
        } else {
            EXPECT_TRUE(FNotifier.FMessages.empty());
        }
    }
    EXPECT_EQ(set.GetCompCategory(), "墙");
    EXPECT_EQ(set.GetCompSubClass(), "砖墙");
}

} // namespace
