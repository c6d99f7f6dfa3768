// A blank page is drawn in a private temporary file: a file of the page's
// name in the shared temporary folder is neither overwritten nor removed.
#include "BusiModel/Project/unCaBluePrintMediator.h"

#include "BusiModel/Project/unCaProject.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BluePrintMediator, ABlankPageLeavesTheSharedTemporaryFolderAlone)
{
    kvld::test::TTempFolder folder;
    TCaProject project;
    project.SetProjectDir(folder.Path());
    const fs::path shared = fs::temp_directory_path() / "kvld空白页测试.jpg";
    std::ofstream(shared) << "another program's file";
    fs::path file;
    EXPECT_FALSE(TCaBluePrintMediator::CreateBlankImage(&project, 1, "kvld空白页测试", 10, 10, file, true));
    EXPECT_EQ(file, folder.Path() / "图纸" / "kvld空白页测试.jpg");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(Contents(shared), "another program's file");
    fs::remove(shared);
}

} // namespace
