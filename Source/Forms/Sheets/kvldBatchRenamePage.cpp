#include "Forms/Sheets/kvldBatchRenamePage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

void TBatchRenamePage::SetProject(TCaProject* Project)
{
    FProject = Project;
    FSheets = Project ? Project->GetBluePrintList() : nullptr;
}

TCaBluePrint* TBatchRenamePage::SheetAt(int Index) const
{
    return FSheets && Index >= 0 && Index < FSheets->GetCount() ? FSheets->EntryAt(Index) : nullptr;
}

void TBatchRenamePage::FormShow()
{
    TCaBluePrint* current = FSheets ? FSheets->GetCurrentBluePrint() : nullptr;
    ShowIndex(current ? FSheets->IndexOf(current) : -1);
}

void TBatchRenamePage::ShowIndex(int Index)
{
    FIndex = Index;
    if (TCaBluePrint* sheet = SheetAt(Index)) {
        FOldFileName = sheet->GetName();
        NewFileName = FOldFileName;
    }
}

bool TBatchRenamePage::Refuses(const TCaBluePrint& Sheet, const std::string& Name) const
{
    const char* refusal = nullptr;
    if (Name.empty())
        refusal = "图纸名称不能为空，请补充！";
    else if (!IsValidFileName(Name))
        refusal = "图纸名称中含有非法字符！";
    else
        for (int i = 0; !refusal && i < FSheets->GetCount(); ++i)
            if (const TCaBluePrint* other = FSheets->EntryAt(i); other != &Sheet && SameText(other->GetName(), Name))
                refusal = "图纸名称与现有图纸名称重复,请修改！";
    if (refusal)
        ShowInformation(refusal);
    return refusal != nullptr;
}

bool TBatchRenamePage::RenameAndMove(int Step)
{
    FFocusEdit = false;
    if (TCaBluePrint* sheet = SheetAt(FIndex)) {
        const std::string name(TrimText(NewFileName));
        if (Refuses(*sheet, name)) {
            FFocusEdit = true;
            return false;
        }
        sheet->SetName(name);
        FProject->SaveDocument();
        FProject->NotifyObservers(nullptr);
    }
    const int last = FSheets ? FSheets->GetCount() - 1 : -1;
    ShowIndex(std::clamp(FIndex + Step, std::min(0, last), last));
    return true;
}

} // namespace kvld
