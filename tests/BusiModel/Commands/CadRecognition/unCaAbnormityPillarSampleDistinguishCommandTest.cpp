// Storing the outline of an unrecognised pillar detail as a custom section:
// names that could leave the store's folder are replaced, a second store of a
// name replaces the first, and a failed save keeps what was stored.
#include "BusiModel/Commands/CadRecognition/unCaAbnormityPillarSampleDistinguishCommand.h"

#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Platform/Core/kvldFileFault.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

using TCommand = TCaAbnormityPillarSampleDistinguishCommand;

// Each test gets its own temporary folder and a store inside it, so files and generated names from
// one test cannot show up in another. The command writes through the same store object that the
// helpers read.
class AbnormityPillarSampleStore : public ::testing::Test {
protected:
    AbnormityPillarSampleStore() { FCommand.SetShapeStore(&FStore); }

    std::vector<std::string> StoredNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < FStore.GetCustomList().Count(); ++i)
            names.push_back(FStore.GetCustomList().Items(i)->GetName());
        return names;
    }
    int VertexCount(const std::string& Name) const
    {
        // The shape is looked up under the wall category, the same word that ends the file name in
        // FileText. The -1 covers both a name that is not stored and a shape of another class, so
        // neither can pass for a vertex count.
        auto* shape = dynamic_cast<TCaCustomParameterizeShape*>(FStore.FindCustomShape(Name, "墙"));
        return shape ? shape->GetVertexCount() : -1;
    }
    std::string FileText(const std::string& Name) const
    {
        // A file that cannot be opened gives an empty text rather than an error, so a caller must
        // rule out empty before comparing two reads.
        std::ifstream in(FStore.GetCustomFolder() / (Name + "墙.xml"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The folder is declared before the store because the store is built from its path. Members
    // are destroyed in reverse order, so the folder also outlives the store and the command.
    kvld::test::TTempFolder FDir;
    TCaParameterizeShapeStore FStore{FDir.Path() / "系统数据"};
    TCommand FCommand;
    const TArrayGPointF FSquare{{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    // Six corners and a width of 1200, so both the vertex count and the unscaled width differ from
    // those of the square.
    const TArrayGPointF FStep{{0, 0}, {1200, 0}, {1200, 300}, {900, 300}, {900, 600}, {600, 600}};
};

TEST_F(AbnormityPillarSampleStore, ASecondStoreOfANameReplacesTheFirst)
{
    // A scale of 0 leaves the outline's sizes alone: the square stays 600 wide.
    EXPECT_EQ(FCommand.StoreCustomShape("GBZ1", FSquare, 0), "GBZ1");
    EXPECT_EQ(VertexCount("GBZ1"), 4);
    auto* first = dynamic_cast<TCaCustomParameterizeShape*>(FStore.FindCustomShape("GBZ1", "墙"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->MatchesCategory("墙", "暗柱"));
    EXPECT_DOUBLE_EQ(first->GetWidthX(), 600);
    // Letter case is no other name; the drawing's scale of 2 halves the sizes.
    EXPECT_EQ(FCommand.StoreCustomShape("gbz1", FStep, 2), "gbz1");
    // The list still has one entry and it carries the newer spelling, so the replacement renames
    // as well as reshapes.
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"gbz1"});
    EXPECT_EQ(VertexCount("GBZ1"), 6);
    auto* second = dynamic_cast<TCaCustomParameterizeShape*>(FStore.FindCustomShape("GBZ1", "墙"));
    ASSERT_NE(second, nullptr);
    // The stepped outline is 1200 wide and 1200 / 2 = 600. That equals the square's width, so it
    // is the vertex count of 6 that proves the outline changed.
    EXPECT_DOUBLE_EQ(second->GetWidthX(), 600);

    // What was stored is there again when the store is read anew.
    TCaParameterizeShapeStore reread{FDir.Path() / "系统数据"};
    // The second store object shares nothing in memory with the first, so what it lists can only
    // come from the files.
    reread.LoadAll();
    ASSERT_EQ(reread.GetCustomList().Count(), 1);
    EXPECT_EQ(reread.GetCustomList().Items(0)->GetName(), "gbz1");
}

TEST_F(AbnormityPillarSampleStore, ANameThatIsNoFileNameIsStoredUnderAGeneratedOne)
{
    for (const char* name : {"../GBZ1", "A/B", "KZ*1", "", ".."})
        EXPECT_EQ(FCommand.StoreCustomShape(name, FSquare, 0).rfind("柱大样", 0), 0u) << name;
    // Each rejected name uses up a number of its own, so five bad names give five shapes instead
    // of overwriting one another.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"柱大样1", "柱大样2", "柱大样3", "柱大样4", "柱大样5"}));
    EXPECT_FALSE(std::filesystem::exists(FDir.Path() / "系统数据" / "GBZ1墙.xml"));
    EXPECT_FALSE(std::filesystem::exists(FDir.Path() / "GBZ1墙.xml"));
}

TEST_F(AbnormityPillarSampleStore, AFailedSaveKeepsTheStoredShapeAndItsFile)
{
    ASSERT_EQ(FCommand.StoreCustomShape("GBZ1", FSquare, 0), "GBZ1");
    const std::string before = FileText("GBZ1");
    // Without this check a missing file would read as empty before and after, and the comparison
    // below would pass without proving anything.
    ASSERT_FALSE(before.empty());
    {
        // Only write calls fail, with a full-disk error; the others return 0 and go through. The
        // inner block ends the fault before the file is read again.
        kvld::TFileFaultScope full([](kvld::TFileCall Call) { return Call == kvld::TFileCall::Write ? ENOSPC : 0; });
        // An empty result is how a failed save is reported; on success the stored name comes back.
        EXPECT_EQ(FCommand.StoreCustomShape("GBZ1", FStep, 0), "");
    }
    EXPECT_EQ(FileText("GBZ1"), before);
    EXPECT_EQ(VertexCount("GBZ1"), 4);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"GBZ1"});
}

} // namespace
