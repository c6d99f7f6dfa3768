// The bill library the build makes is one the new-project wizard lists: its
// "Default.INI" (GBK) names it by its folder, which is what projects keep,
// and the wizard takes a project's bill year from the name's first four
// characters.
#include "Platform/Core/kvldEncoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

TEST(BuiltBillLibrary, ItsIniNamesTheLibraryByItsFolder)
{
    const std::filesystem::path ini =
        std::filesystem::path(KVLD_BUILD_RESOURCES) / "清单定额库" / "清单库" / KVLD_BILL_LIBRARY_FOLDER / "Default.INI";
    std::ifstream in(ini, std::ios::binary);
    ASSERT_TRUE(in) << ini;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(kvld::GbkToUtf8(bytes), std::string("[Default]\r\nCODE=") + KVLD_BILL_LIBRARY_FOLDER + "\r\n");
}

TEST(BuiltBillLibrary, ItsNameBeginsWithItsBillYear)
{
    EXPECT_EQ(std::string(KVLD_BILL_LIBRARY_FOLDER).substr(0, 4), "2013");
}
