#include "Forms/Sheets/kvldBatchRotate.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/kvldDrawingFileUndo.h"
#include "Forms/Sheets/kvldSheetPanel.h"
#include "Forms/Sheets/unCaBluePrintPageView.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// The sheet's drawing file: a stored name lies in the project's drawing folder.
fs::path SheetFile(TcaBluePrintFileList* Files, const TCaBluePrint& Sheet)
{
    const fs::path stored = Sheet.GetImageFileName();
    if (stored.empty() || stored.is_absolute() || !Files)
        return stored;
    const fs::path folder = GetBluePrintFileFolder(*Files);
    return folder.empty() ? fs::path() : folder / stored.filename();
}

// The picture written beside the file under a name of the same extension, then
// renamed over it: a failed write leaves the old file.
void SaveReplacing(TCaBaseImage& Image, const fs::path& Target)
{
    fs::path temporary = Target;
    temporary.replace_filename(Target.stem().string() + ".~rotating" + Target.extension().string());
    try {
        Image.SaveToFile(temporary);
        fs::rename(temporary, Target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

} // namespace

bool TBatchRotate::SetPageView(TCaBluePrintPageView* View)
{
    if (!View || !View->GetOwnerObject())
        return false;
    FView = View;
    return true;
}

std::vector<TCaBluePrint*> TBatchRotate::CollectSheets() const
{
    std::vector<TCaBluePrint*> sheets;
    if (!FView)
        return sheets;
    for (int i = 0; i < FView->GetRowCount(); ++i)
        if (auto* row = dynamic_cast<TCaBluePrintPageViewItem*>(FView->GetRow(i)))
            sheets.push_back(row->GetBluePrint());
    if (StartPage == 1) {
        const TCaBluePrint* current = FView->GetSheets()->GetCurrentBluePrint();
        const auto from = std::find(sheets.begin(), sheets.end(), current);
        sheets.erase(sheets.begin(), from);
    }
    return sheets;
}

void TBatchRotate::RotateSheet(TCaBluePrint& Sheet)
{
    TCaProject* project = TSheetPanel::Project();
    TcaBluePrintFileList* files = project ? project->GetBluePrintFileList() : nullptr;
    const fs::path file = SheetFile(files, Sheet);
    std::unique_ptr<TCaBaseImage> image;
    try {
        image = NewImageFor(file);
        if (!image || !image->LoadFromFile(file))
            return;
    } catch (const std::exception&) {
        return;
    }
    try {
        image->SetRotation(Sheet.GetRotation());
        Sheet.Rotate(*image, RotateType);
        try {
            const auto write = [&](const fs::path& Target) {
                KeepDrawingFileForUndo(Sheet, Target);
                SaveReplacing(*image, Target);
            };
            TCaBluePrintList* sheets = FView->GetSheets();
            if (!files || !ChangeDrawingFile(*sheets, *files, Sheet, write))
                write(file);
        } catch (...) {
            // The shapes turn back with the picture they stay on.
            Sheet.Rotate(*image, RotateType == 2 ? 2 : 1 - RotateType);
            throw;
        }
    } catch (const std::exception&) {
        ShowInformation("图纸文件太大，目前版本无法操作!\r\n" + file.string());
    }
}

void TBatchRotate::Start()
{
    int position = 0;
    {
        // One step: undo turns the shapes back and gives every rewritten
        // drawing file its picture from before.
        const TTransactionScope rotation("批量旋转图纸");
        const std::vector<TCaBluePrint*> sheets = CollectSheets();
        const int step = sheets.empty() ? 0 : kProgressMaximum / static_cast<int>(sheets.size());
        for (TCaBluePrint* sheet : sheets) {
            FLabel = sheet->GetName();
            position += step;
            if (OnSheet)
                OnSheet(FLabel, position);
            RotateSheet(*sheet);
        }
    }
    FLabel = "保存工程文件...";
    if (OnSheet)
        OnSheet(FLabel, position);
    TCaProject* project = TSheetPanel::Project();
    if (project && !project->SaveDocument())
        throw Exception("保存工程失败！");
    FModalResult = 1;
}

} // namespace kvld
