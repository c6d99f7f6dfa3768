/*
 * Runs the shape store against a temporary data folder: loading the system shapes through their
 * index file, choosing a shape by category, and keeping, saving and deleting custom shapes. The
 * fixture writes two shape files and the index before a test builds its store on that folder, and
 * LoadAll must run before any lookup. Custom shapes live in a list and folder of their own, so a
 * second store on the same path can prove what was saved.
 */
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A rectangle of the class and the given name that walls of every kind may
// use, as its file.
std::string WallShapeFile(const char* ClassName, const std::string& Name)
{
    // The second 砖墙 below ends in a space and is a sub-class of its own, which lets a test show
    // that sub-class names are compared exactly.
    auto shape = kvld::test::NewShape(ClassName);
    shape->SetCategoryValue("墙", "填充墙");
    TCaParameterizeCategory* wall = shape->GetCategoryList()->FindOrAddCategory("墙");
    wall->FindOrAddSubClass("砖墙");
    wall->FindOrAddSubClass("砖墙 ");
    std::string text = kvld::test::Written(*shape);
    const std::string from = R"(NM="矩形")";
    // The new name is put into the written text, not set on the shape. The class must therefore
    // write NM="矩形"; if it did not, find would give npos and replace would throw
    // std::out_of_range.
    text.replace(text.find(from), from.size(), "NM=\"" + Name + "\"");
    return text;
}

class ParameterizeShapeStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string system = "参数化图形/系统/";
        // Each file under its class's storage name, the wall one a window rectangle renamed.
        FData.Write(system + "窗矩形.xml", WallShapeFile("TCaRectangleWindowParameterizeShape", "墙"));
        FData.Write(system + "矩形柱.xml", WallShapeFile("TCaRectangleParameterizeShape", "矩形"));
        // Of the five entries two load. The others name an unknown class, a file that is not
        // there, and a path one folder up, where nothing was written.
        FData.Write(system + "参数化图形.xml",
                    R"(<PSPLIST><PMSP FN="矩形柱.xml" PSTP="TCaRectangleParameterizeShape"/>)"
                    R"(<PMSP FN="窗矩形.xml" PSTP="TCaNoSuchShape"/><PMSP FN="缺少.xml" PSTP="TCaRectangleParameterizeShape"/>)"
                    R"(<PMSP FN="../窗矩形.xml" PSTP="TCaRectangleWindowParameterizeShape"/>)"
                    R"(<PMSP FN="窗矩形.xml" PSTP="TCaRectangleWindowParameterizeShape"/></PSPLIST>)");
    }

    kvld::test::TProgramSeparator FSeparator;
    kvld::test::TTempFolder FData;
};

} // namespace

TEST_F(ParameterizeShapeStoreTest, SkipsUnknownClassesAndMissingFiles)
{
    TCaParameterizeShapeStore store(FData.Path());
    // The -1 speaks for the custom list alone; the system shapes are loaded all the same, as the
    // next checks show.
    EXPECT_EQ(store.LoadAll(), -1); // no custom list yet
    ASSERT_EQ(store.GetSystemList().Count(), 2);
    EXPECT_EQ(store.GetSystemList().Items(0)->GetName(), "矩形");
    EXPECT_EQ(store.GetSystemList().Items(1)->GetName(), "墙");
    EXPECT_EQ(store.GetSystemList().Items(1)->GetShapeParamList()->Count(), 2);
}

TEST_F(ParameterizeShapeStoreTest, WallsOfTheseSubClassesUseTheShapeNamedWall)
{
    TCaParameterizeShapeStore store(FData.Path());
    store.LoadAll();
    TCaListParameterizeShape* shape = store.FindShape("墙", "填充墙", "矩形");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetName(), "墙");
    EXPECT_EQ(store.FindShape("墙", "砖墙", "矩形")->GetName(), "墙");
    // Only those exact sub-classes.
    ASSERT_NE(store.FindShape("墙", "砖墙 ", "矩形"), nullptr);
    EXPECT_EQ(store.FindShape("墙", "砖墙 ", "矩形")->GetName(), "矩形");
    // Both stored shapes carry just the sub-classes set in WallShapeFile, so 暗柱 finds nothing
    // here, although a fresh rectangle does match it.
    EXPECT_EQ(store.FindShape("墙", "暗柱", "矩形"), nullptr);
}

TEST_F(ParameterizeShapeStoreTest, CollectsIntoOneListAndKeepsCustomShapesApart)
{
    TCaParameterizeShapeStore store(FData.Path());
    store.LoadAll();
    TCaBaseParameterizeShapeList* first = store.CollectShapes("墙", "填充墙");
    EXPECT_EQ(first->Count(), 2);
    // The store hands out the same list again and refills it, so the two shapes collected before
    // are gone. Read a result before collecting the next one.
    TCaBaseParameterizeShapeList* second = store.CollectShapes("柱", "");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Count(), 0);

    auto outline = kvld::MakeObject<TCaPointList>();
    outline->AddXY(nullptr, 0, 0);
    outline->AddXY(nullptr, 300, 0);
    outline->AddXY(nullptr, 300, 300);
    TCaCustomParameterizeShape* custom = store.AddCustomShape(outline.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->GetBasePointX(), 500);
    EXPECT_EQ(custom->GetOutlinePointList()->Count(), 3);
    // The category has to be set before the search and the save below: FindCustomShape looks for
    // it, and the file name is 自定义 followed by 柱.
    custom->SetCategoryValue("柱", "");
    // The class name is matched without regard to case, and the search covers the system shapes
    // but not the custom one just added.
    EXPECT_EQ(store.FindShapeByClassName("tcacustomparameterizeshape"), nullptr);
    EXPECT_EQ(store.FindShapeByClassName("tcarectangleparameterizeshape"), store.GetSystemList().Items(0));
    EXPECT_EQ(store.FindCustomShape("自定义", "柱"), custom);
    EXPECT_EQ(store.AddCustomShape(nullptr), nullptr);

    ASSERT_EQ(store.GetCustomList().SaveToFolder(store.GetCustomFolder()), 0);
    EXPECT_TRUE(std::filesystem::exists(store.GetCustomFolder() / "自定义柱.xml"));
    TCaParameterizeShapeStore reloaded(FData.Path());
    // The result is 0 now because the save above left a custom list in the folder.
    EXPECT_EQ(reloaded.LoadAll(), 0);
    ASSERT_EQ(reloaded.GetCustomList().Count(), 1);
    EXPECT_EQ(reloaded.GetCustomList().Items(0)->GetOutlinePointList()->Count(), 3);

    // A name found only among the system shapes deletes nothing.
    EXPECT_FALSE(store.DeleteCustomShape("矩形", "柱"));
    EXPECT_TRUE(store.DeleteCustomShape("自定义", "柱"));
    EXPECT_FALSE(std::filesystem::exists(store.GetCustomFolder() / "自定义柱.xml"));
    EXPECT_EQ(store.GetCustomList().Count(), 0);
}
