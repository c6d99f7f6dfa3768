/*
 * Writes GBK files to a temporary folder and checks that the notification returns their lines as
 * UTF-8, in file order and without line ends.
 */
#include "BusiModel/Params/unCaQueryParamNotification.h"

#include "Platform/Core/kvldEncoding.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(QueryParamNotification, ReadsTheGbkLinesInFileOrder)
{
    const kvld::test::TTempFolder folder;
    struct TCase {
        const char* FName;
        std::string FContent;
        Lines FLines;
    };
    // The second file has no line end after its last line, which still counts. An empty file and,
    // below, a missing one give no lines.
    const TCase cases[] = {
        {"crlf.txt", kvld::Utf8ToGbk("梁:框架梁:标高=6\r\n柱:砼柱:截面宽=7\r\n"), {"梁:框架梁:标高=6", "柱:砼柱:截面宽=7"}},
        {"last.txt", kvld::Utf8ToGbk("墙:砖墙:材质=8"), {"墙:砖墙:材质=8"}},
        {"empty.txt", "", {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TCaQueryParamNotification(folder.Write(c.FName, c.FContent)).GetLines(), c.FLines) << c.FName;
    EXPECT_TRUE(TCaQueryParamNotification(folder.Path() / "missing.txt").GetLines().empty());
}

} // namespace
