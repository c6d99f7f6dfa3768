// The shipped system section shapes ("系统数据/参数化图形/系统") are exactly what
// the program writes from the shape classes it registers, and read back, by
// the store the program uses, as the same shapes.
#include "BusiModel/SectionShapes/kvldSystemShapes.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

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
