// The shipped system section shapes ("系统数据/参数化图形/系统") are exactly what
// the program writes from the shape classes it registers, and read back, by
// the store the program uses, as the same shapes.
#include "BusiModel/SectionShapes/kvldSystemShapes.h"

#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace fs = std::filesystem;

namespace {

const fs::path kShippedData = fs::path(KVLD_RESOURCES) / "系统数据";

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> FilesOf(const fs::path& Folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder))
        files[entry.path().filename().string()] = kvld::test::TTempFolder::Read(entry.path());
    return files;
}

void ExpectSameFiles(const fs::path& Expected, const fs::path& Actual)
{
    const std::map<std::string, std::string> expected = FilesOf(Expected);
    const std::map<std::string, std::string> actual = FilesOf(Actual);
    for (const auto& [name, bytes] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end())
            ADD_FAILURE() << name << " is missing";
        else
            EXPECT_TRUE(it->second == bytes) << name << " differs";
    }
    for (const auto& [name, bytes] : actual)
        EXPECT_TRUE(expected.count(name)) << name << " is not expected";
}

} // namespace

// Fails once a shape class changes what it declares: the target
// kvld_system_shapes writes the shipped folder again.
TEST(SystemShapes, TheShippedFolderIsWhatTheProgramWrites)
{
    kvld::test::TTempFolder written;
    ASSERT_EQ(kvld::WriteSystemShapeFolder(written.Path()), 0);
    ExpectSameFiles(written.Path(), TCaParameterizeShapeStore(kShippedData).GetSystemFolder());
}

TEST(SystemShapes, TheStoreReadsEveryShippedShapeBackAsItWasWritten)
{
    TCaParameterizeShapeStore store(kShippedData);
    store.LoadAll();
    const std::unique_ptr<TCaSystemParameterizeShapeList> fresh = kvld::MakeSystemShapeList();
    TCaSystemParameterizeShapeList& loaded = store.GetSystemList();
    ASSERT_EQ(loaded.Count(), fresh->Count());
    EXPECT_GT(loaded.Count(), 70);
    for (int i = 0; i < loaded.Count(); ++i) {
        EXPECT_STREQ(loaded.Items(i)->ClassInfo().FName, fresh->Items(i)->ClassInfo().FName);
        EXPECT_EQ(loaded.Items(i)->GetName(), fresh->Items(i)->GetName());
    }
    // Written again from what was read: the same bytes.
    kvld::test::TTempFolder again;
    ASSERT_EQ(loaded.SaveToFolder(again.Path()), 0);
    ExpectSameFiles(store.GetSystemFolder(), again.Path());
}

// What a kind's definitions are offered from the shipped shapes, and the
// section a pillar gets: 400 x 400 by default, 160000 mm2.
TEST(SystemShapes, EachKindFindsItsShapesByName)
{
    TCaParameterizeShapeStore store(kShippedData);
    store.LoadAll();
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        const char* FName;
        const char* FClass;
    };
    const TCase cases[] = {
        {"柱", "砼柱", "矩形", "TCaRectangleParameterizeShape"},
        {"柱", "砼柱", "圆形", "TCaRoundParameterizeShape"},
        {"墙", "暗柱", "矩形", "TCaRectangleParameterizeShape"},
        {"梁", "框架梁", "矩形", "TCaRectangleGirderParameterizeShape"},
        {"梁", "圈梁", "矩形", "TCaRectQuanGirderParameterizeShape"},
        {"基础工程", "砼条基", "矩形", "TCaRectangleBaseParameterizeShape"},
        {"基础工程", "独立基础", "长方体", "TCaCubeParameterizeShape"},
        {"门窗洞口", "门", "矩形", "TCaRectangleDoorParameterizeShape"},
        {"门窗洞口", "窗", "矩形", "TCaRectangleWindowParameterizeShape"},
        {"墙", "砼墙", "墙钢筋", "TCaWallCompParameterizeShape"},
        {"板", "板受力筋", "空板受力筋", "TCaBoardCompSteelParameterizeShape"},
    };
    for (const TCase& c : cases) {
        TCaListParameterizeShape* shape = store.FindShape(c.FCategory, c.FSubClass, c.FName);
        ASSERT_NE(shape, nullptr) << c.FSubClass << " " << c.FName;
        EXPECT_STREQ(shape->ClassInfo().FName, c.FClass) << c.FSubClass << " " << c.FName;
    }
    TCaListParameterizeShape* pillar = store.FindShape("柱", "砼柱", "矩形");
    EXPECT_DOUBLE_EQ(kvld::test::PolygonArea(kvld::test::OutlineOf(*pillar)), 160000);
    EXPECT_EQ(store.FindShape("柱", "砼柱", "矩形(四桩)"), nullptr) << "a pile cap is no pillar's";
}

namespace {

// Every (category, sub-class, dig-shape code) that a shipped system shape
// declares; a category without sub-classes is left out (no kind names it).
std::set<std::tuple<std::string, std::string, std::string>> ShippedShapeDigCodes(TCaParameterizeShapeStore& Store)
{
    std::set<std::tuple<std::string, std::string, std::string>> found;
    TCaSystemParameterizeShapeList& shapes = Store.GetSystemList();
    for (int i = 0; i < shapes.Count(); ++i) {
        TCaListParameterizeShape* shape = shapes.Items(i);
        TCaParameterizeCategoryList* categories = shape->GetCategoryList();
        for (int c = 0; c < categories->GetCount(); ++c) {
            TCaParameterizeCategory* category = categories->GetCategory(c);
            TCaParameterizeSubClassList* subClasses = category->GetSubClassList();
            for (int s = 0; s < subClasses->GetCount(); ++s)
                for (int p = 0; p < shape->GetDigShapeParamList()->Count(); ++p)
                    found.emplace(category->GetCode(), dynamic_cast<TCaBaseItem*>(subClasses->GetItem(s))->GetCode(),
                                  shape->GetDigShapeParamList()->Items(p)->GetCode());
        }
    }
    return found;
}

} // namespace

// The shipped parameter-picture table ("参数图相关参数.xml") sends a kind's
// code to its section shape exactly where a shipped shape of that kind holds
// it: nothing it names is missing from the shapes, and every value the shapes
// hold reaches the component's formulas, except where the kind's library
// component keeps its own (a wall's thickness and a raft's, which the user
// and the recognitions write into the component) and the beams', whose
// sections drop the cushion's spread.
TEST(SystemShapes, TheParameterPictureTableNamesWhatTheKindsShapesHold)
{
    TCaOldParameterizeShapeParamList table;
    ASSERT_EQ(table.LoadFromFile(kShippedData / table.GetFileName()), 0);
    TCaParameterizeShapeStore store(kShippedData);
    store.LoadAll();
    const auto held = ShippedShapeDigCodes(store);

    std::set<std::pair<std::string, std::string>> kinds;
    for (const auto& [category, subClass, code] : held)
        kinds.emplace(category, subClass);
    for (const auto& [category, subClass] : kinds) {
        const TCaOldParamCodeList* codes = table.FindItemCodes(category, subClass);
        for (int i = 0; codes && i < codes->Count(); ++i)
            EXPECT_TRUE(held.count({category, subClass, codes->Code(i)}))
                << category << "/" << subClass << " " << codes->Code(i) << " is in no shape of the kind";
    }
    const std::set<std::tuple<std::string, std::string, std::string>> ownValues{
        {"墙", "砼墙", "墙体厚度"}, {"墙", "砖墙", "墙体厚度"},     {"墙", "填充墙", "墙体厚度"},
        {"墙", "电梯井墙", "墙体厚度"}, {"基础工程", "筏板", "板厚度"}};
    for (const auto& entry : held) {
        const auto& [category, subClass, code] = entry;
        const bool listed = table.Lists(category, subClass, code);
        if (ownValues.count(entry) || category == "梁")
            EXPECT_FALSE(listed) << category << "/" << subClass << " " << code;
        else
            EXPECT_TRUE(listed) << category << "/" << subClass << " " << code;
    }
    EXPECT_TRUE(table.Lists("基础工程", "独立基础", "垫层外扩值"));
    EXPECT_TRUE(table.Lists("土(石)方工程", "挖沟槽土方", "右工作面宽"));
    EXPECT_FALSE(table.Lists("柱", "砼柱", "底标高")) << "no shipped shape holds an elevation";
}
