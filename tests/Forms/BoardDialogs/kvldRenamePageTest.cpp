// The sheet dialog's checks and paper sizes: the messages in their order, a
// name unique in any letter case but the sheet's own, "横向" swapping the
// paper's sides.
#include "Forms/BoardDialogs/kvldRenamePage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

namespace {

// An empty result from CheckName means the name is accepted.
TEST(RenamePage, ChecksTheNameAndSizesThePaper)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    // Sheets join the list before they are named; the returned pointer is used but not deleted
    // here.
    const auto add = [&](const char* Name) {
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&sheets);
        sheets.Add(sheet);
        sheet->SetName(Name);
        return sheet;
    };
    TCaBluePrint* own = add("Plan");
    add("一层");
    kvld::TRenamePage dialog;
    dialog.SetBluePrint(own, project.get());
    struct TCase {
        const char* Name;
        const char* Message;
    };
    // Names are trimmed first, so "  " counts as empty and " 一层 " as a duplicate. "PLAN" matches
    // only the dialog's own sheet and passes.
    for (const TCase& c : {TCase{"  ", "图纸名称不能为空，请补充！"}, TCase{"a/b", "图纸名称中含有非法字符！"},
                           TCase{" 一层 ", "图纸名称与现有图纸名称重复,请修改！"}, TCase{"PLAN", ""},
                           TCase{"二层", ""}})
        EXPECT_EQ(dialog.CheckName(c.Name), c.Message) << c.Name;
    kvld::TRenamePage alone;
    // Without a project even an unused name is refused, with the duplicate message.
    EXPECT_EQ(alone.CheckName("二层"), "图纸名称与现有图纸名称重复,请修改！") << "no project";

    int width = 0, height = 0, tallWidth = 0, tallHeight = 0;
    // The third and fourth arguments are outputs. Orientations 0 and 1 yield the same two sides,
    // exchanged.
    kvld::TRenamePage::PaperPixels(4, 0, width, height);
    kvld::TRenamePage::PaperPixels(4, 1, tallWidth, tallHeight);
    EXPECT_GT(tallWidth, 0);
    EXPECT_EQ(width, tallHeight);
    EXPECT_EQ(height, tallWidth);
}

} // namespace
