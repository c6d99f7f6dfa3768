// The parameter-picture list without its window: which shapes it lists and
// which may be deleted, the picture selected after "新增", and what "删除"
// does to the shape store and the set's components.
#include "Forms/ComponentSet/kvldShowAllSections.h"

#include "SectionListScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class ShowAllSections : public kvld::test::SectionListScene {
protected:
    ShowAllSections()
    {
        // Records the indexes the list itself reports as selected; the tests use it to tell a
        // reported selection from a plain click.
        FList.OnSelect = [this](int Index) { FSelected.push_back(Index); };
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // Captions are read by index through the list, so the result shows the order of the
        // pictures as well as their texts.
        for (std::size_t i = 0; i < FList.GetShapes().size(); ++i)
            names.push_back(FList.CaptionOf(static_cast<int>(i)));
        return names;
    }

    kvld::TShowAllSections FList;
    std::vector<int> FSelected;
};

TEST_F(ShowAllSections, SystemShapesComeFirstAndOnlyUserShapesMayBeDeleted)
{
    FList.SetSet(nullptr, FSet.get());
    EXPECT_EQ(Names(), (std::vector<std::string>{"矩形", "圆形"}));
    EXPECT_EQ(FList.GetPictures().size(), 2u);
    EXPECT_EQ(FList.GetSelectedShape(), nullptr) << "nothing is remembered at first";
    EXPECT_TRUE(FSelected.empty());
    for (int i = 0; i < 2; ++i) {
        // A click moves the remembered index without calling OnSelect. After clicks on 0 and 1 the
        // reload further down reports 1, and that is the only entry in FSelected.
        FList.PictureClicked(i);
        EXPECT_FALSE(FList.IsDeleteEnabled()) << i;
    }

    AddCustom("异形A");
    FList.Reload();
    // The user shape is appended behind the two system shapes and so gets index 2.
    EXPECT_EQ(Names(), (std::vector<std::string>{"矩形", "圆形", "异形A"}));
    // The remembered picture is selected again after the list is read anew.
    EXPECT_EQ(FSelected, std::vector<int>{1});
    FList.PictureClicked(2);
    EXPECT_TRUE(FList.IsDeleteEnabled());
}

TEST_F(ShowAllSections, TheNewShapeIsSelectedAfterTheEditorEndsWithOk)
{
    FList.SetSet(nullptr, FSet.get());
    std::vector<std::string> asked;
    bool accept = false;
    // Stands in for the polygon editor. It adds the shape before it returns true, because the list
    // looks for the new shape once the editor has ended; a false return leaves the store as it
    // was.
    FList.OpenPolygonEditor = [&](TCaProject*, std::string_view Category, std::string_view SubClass) {
        asked.push_back(std::string(Category) + "/" + std::string(SubClass));
        if (accept)
            AddCustom("异形新");
        return accept;
    };
    FList.btnNewClick();
    EXPECT_TRUE(FSelected.empty()) << "a cancelled editor selects nothing";
    EXPECT_EQ(FList.GetShapes().size(), 2u);

    accept = true;
    FList.btnNewClick();
    // Both clicks opened the editor with the category and minor category of the current set, the
    // cancelled one included.
    EXPECT_EQ(asked, (std::vector<std::string>{"柱/砼柱", "柱/砼柱"}));
    // With two system shapes in front, the first user shape has index 2; the cancelled click added
    // no entry of its own.
    ASSERT_EQ(FSelected, std::vector<int>{2});
    ASSERT_NE(FList.GetSelectedShape(), nullptr);
    EXPECT_EQ(FList.GetSelectedShape()->GetName(), "异形新");
    EXPECT_TRUE(FList.IsDeleteEnabled());
}

TEST_F(ShowAllSections, DeletingAUserShapeClearsTheFirstComponentThatUsedItAndNoOther)
{
    AddCustom("异形A");
    AddCustom("异形B");
    TCaSysComponent* first = AddComponent("异形A");
    TCaSysComponent* second = AddComponent("异形A");
    TCaSysComponent* other = AddComponent("异形B");
    // The file name is the shape's name followed by its category: "异形A" and "柱" give "异形A柱.xml".
    const std::filesystem::path file = Store().GetCustomFolder() / "异形A柱.xml";
    ASSERT_TRUE(std::filesystem::exists(file));
    FList.SetSet(nullptr, FSet.get());
    // Index 2 is "异形A", the first shape behind the system ones.
    FList.PictureClicked(2);

    // "否" keeps everything.
    FNotifier.FAnswer = false;
    FList.btnDelClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"矩形", "圆形", "异形A", "异形B"}));
    EXPECT_EQ(first->GetCustomShapeName(), "异形A");

    FNotifier.FAnswer = true;
    FList.btnDelClick();
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定要删除吗？");
    EXPECT_EQ(FNotifier.FMessages.back().FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(Names(), (std::vector<std::string>{"矩形", "圆形", "异形B"}));
    // Deleting takes away the file in the custom folder as well as the entry in the list.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(first->GetCustomShapeName(), "");
    EXPECT_EQ(second->GetCustomShapeName(), "异形A");
    EXPECT_EQ(other->GetCustomShapeName(), "异形B");
    // The remembered index now names the next shape.
    ASSERT_NE(FList.GetSelectedShape(), nullptr);
    EXPECT_EQ(FList.GetSelectedShape()->GetName(), "异形B");
}

TEST_F(ShowAllSections, AShapeWhoseFileNameLeavesTheCustomFolderIsNotDeleted)
{
    // Outside the custom shape folder, where "../外" would reach.
    const std::filesystem::path outside = Store().GetCustomFolder().parent_path() / "外柱.xml";
    std::ofstream(outside) << "<keep/>";
    // The names cover both kinds of slash, a subfolder, an absolute path and the bare parent
    // folder.
    for (const std::string name : {"../外", "..\\外", "a/b", "/tmp/外", ".."}) {
        SCOPED_TRACE(name);
        TCaCustomParameterizeShape* shape = AddCustom(name);
        TCaSysComponent* user = AddComponent(name);
        FList.SetSet(nullptr, FSet.get());
        // The shape just added is the last in the list, so its index is the size less one; the
        // assertion below confirms it.
        FList.PictureClicked(static_cast<int>(FList.GetShapes().size()) - 1);
        ASSERT_EQ(FList.GetSelectedShape(), shape);
        // Cleared in each round so that the count of two below belongs to this name alone.
        FNotifier.FMessages.clear();
        FList.btnDelClick();
        // The question comes first and the refusal second: the file name is checked only after the
        // user has agreed to delete.
        ASSERT_EQ(FNotifier.FMessages.size(), 2u);
        EXPECT_EQ(FNotifier.FMessages[1].FText, "参数图“" + name + "”的文件名无效，不能删除！");
        EXPECT_EQ(Store().FindCustomShape(name, "柱"), shape) << "the shape stays in the store";
        EXPECT_EQ(user->GetCustomShapeName(), name);
        EXPECT_TRUE(std::filesystem::exists(outside));
        // The refused shape is still in the store, so it is taken out by hand before the next name
        // is tried.
        Store().GetCustomList().Remove(shape);
    }
}

} // namespace
