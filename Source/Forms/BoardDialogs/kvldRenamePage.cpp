/*
 * Checks a sheet's new name against its project and works out the pixel size of a paper choice.
 * SetBluePrint has to come before CheckName, since without a project every otherwise valid name is
 * reported as a duplicate.
 */
#include "Forms/BoardDialogs/kvldRenamePage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <iterator>
#include <utility>

namespace kvld {

void TRenamePage::SetBluePrint(TCaBluePrint* Sheet, TCaProject* Project)
{
    FSheet = Sheet;
    FProject = Project;
}

std::string TRenamePage::TrimmedName(std::string_view Text) { return std::string(TrimText(Text)); }

std::string TRenamePage::CheckName(std::string_view Text) const
{
    // Trimming comes first, so a name of blanks counts as empty and outer spaces cannot hide a
    // duplicate.
    const std::string name = TrimmedName(Text);
    if (name.empty())
        return "图纸名称不能为空，请补充！";
    if (!IsValidFileName(name))
        return "图纸名称中含有非法字符！";
    // Without a project nothing can be shown to be unique.
    TCaBluePrintList* sheets = FProject ? FProject->GetBluePrintList() : nullptr;
    if (!sheets)
        return "图纸名称与现有图纸名称重复,请修改！";
    for (int i = 0; i < sheets->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
        // The sheet itself is skipped so that it can keep its name or change only its letter case.
        if (other && other != FSheet && SameText(other->GetName(), name))
            return "图纸名称与现有图纸名称重复,请修改！";
    }
    return {};
}

void TRenamePage::PaperPixels(int Paper, int Orientation, int& Width, int& Height)
{
    Width = 0;
    Height = 0;
    // An index outside the list, such as -1 or 8, leaves both sides 0, and the swap below does not
    // alter that.
    if (Paper >= 0 && Paper < static_cast<int>(std::size(kPapers)))
        TCaProject::MakePaperSize(kPapers[Paper], Width, Height);
    if (Orientation == 0)
        std::swap(Width, Height);
}

} // namespace kvld
