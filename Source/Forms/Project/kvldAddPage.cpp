/*
 * Turns the choices of the add-drawings wizard into sheets of the project, or into pending
 * drawings of another list when a target list was set. AcceptFiles must come before FinishFiles,
 * because it makes the temporary drawings that the finish walks through; FinishBlank needs no
 * earlier step. A null FTarget sends both finishes to the project through TCaBluePrintMediator,
 * and a set one sends them through AppendTarget. Each successful finish ends in Finished, which
 * sets the flag callers read and clears the undo history.
 */
#include "Forms/Project/kvldAddPage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/BluePrint/unCaBluePrintType.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaBluePrintMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

void NoRoom() { Notifier().ShowMessage(TMessageKind::Warning, "磁盘空间不足！", "提示"); }

// The error of create_directories is not looked at: without the folder copy_file fails too, and
// its false is the one answer callers need.
bool CopyOver(const fs::path& Source, const fs::path& Target)
{
    std::error_code error;
    fs::create_directories(Target.parent_path(), error);
    return fs::copy_file(Source, Target, fs::copy_options::overwrite_existing, error);
}

// The entry that names a drawing copied over takes its new content: one
// entry keeps naming the file, and the old content is not taken for it later.
void NoteReplacedContent(TcaBluePrintFileList& Files, const fs::path& Stored)
{
    // Entries are matched by file name without folder. The sum is taken from the stored file, so
    // the copy must be finished before this is called.
    const std::string name = Stored.filename().string();
    const std::string md5 = CalcFileMD5(Stored);
    for (int i = 0; i < Files.GetCount(); ++i)
        if (TCaBluePrintFile* entry = Files.EntryAt(i); entry && entry->GetBluePrintFileName() == name)
            entry->SetFielMD5(md5);
}

} // namespace

double BlankPageAutoScale(double Width, double Height, int DPI)
{
    // The default page of 72 x 48 cm at 50 DPI has about 1417 x 945 pixels: 50000 / 1417 is 35.3
    // and 20000 / 945 is 21.2, so 35.3 is returned.
    return std::max(50000 / (DPI * Width / 2.54), 20000 / (DPI * Height / 2.54));
}

TAddPagesWizard::TAddPagesWizard(TCaProject* Project, fs::path ProgramFolder, fs::path UserFolder)
    : FProject(Project), FDrawings(std::move(ProgramFolder), std::move(UserFolder))
{
}

bool TAddPagesWizard::HasSheetNamed(std::string_view Name) const
{
    // In target-list mode the names to keep clear of are the frame's.
    const TCaBluePrintList* sheets = FTarget ? FTarget : FProject ? FProject->GetBluePrintList() : nullptr;
    // Sheets marked NeedDelete do not block a name, so a name can be taken again while its old
    // sheet still waits in the list. With neither a target list nor a project nothing clashes.
    for (int i = 0; sheets && i < sheets->GetCount(); ++i)
        if (const TCaBluePrint* sheet = sheets->EntryAt(i); !sheet->NeedDelete && SameText(sheet->GetName(), Name))
            return true;
    return false;
}

bool TAddPagesWizard::AcceptFiles(std::string_view Folder, const std::vector<std::string>& Checked, bool ImportCadScale)
{
    // The whole selection is checked before any drawing is made, so a refusal leaves the temporary
    // drawings as they were. The extension is dropped first, because sheet names carry none.
    for (const std::string& fileName : Checked)
        if (HasSheetNamed(RemoveFileExt(fileName))) {
            ShowInformation("图纸名称“" + fileName + "”与现有图纸名称重复，请修改！");
            return false;
        }
    // Without a project the target folder stays empty; FinishFiles then returns false.
    fs::path target;
    if (FProject)
        target = FProject->GetProjectDir() / kBluePrintFolder;
    FDrawings.MakeTempDrawings(Folder, Checked, ImportCadScale, target);
    return true;
}

TCaBluePrint* CreateSheetFromFile(TCaProject& Project, const TCaTempBluePrint& Drawing, bool& Replaced)
{
    fs::path folder;
    TCaBluePrintMediator::GetBluePrintFolder(Project, folder);
    const fs::path source(Drawing.SrcFileName.str());
    std::string name = RemoveFileExt(Drawing.NewFileName.str());
    fs::path target(Drawing.DstFileName.str());
    std::error_code error;
    if (fs::exists(target, error)) {
        // With equal contents, or when the user declines, the stored file stays untouched and the
        // sheet is still made from it.
        const bool same = SameFileContents(source, target);
        if (!same && Notifier().ShowMessage(TMessageKind::Confirmation,
                                            "图纸已经存在\r\n" + target.string() + "\r\n是否覆盖？", "提示")) {
            // A read-only file in the folder would make the overwrite fail, so write permission is
            // added first.
            fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
            if (!CopyOver(source, target)) {
                NoRoom();
                return nullptr;
            }
            Replaced = true;
            if (TcaBluePrintFileList* files = Project.GetBluePrintFileList())
                NoteReplacedContent(*files, target);
        }
    } else {
        // Unlike HasSheetNamed, this check also counts sheets marked NeedDelete. The suffix is
        // repeated until the name is free: "A" becomes "A[1]", then "A[1][1]".
        const TCaBluePrintList& sheets = *Project.GetBluePrintList();
        const auto taken = [&sheets](std::string_view Name) {
            for (int i = 0; i < sheets.GetCount(); ++i)
                if (SameText(sheets.EntryAt(i)->GetName(), Name))
                    return true;
            return false;
        };
        while (taken(name))
            name += "[1]";
        target = folder / (name + source.extension().string());
        fs::path stored;
        // A stored file of the same content is used in place of a second copy. The sheet keeps the
        // name found above, so it can differ from the name of its file.
        TcaBluePrintFileList* files = Project.GetBluePrintFileList();
        if (files && files->FindStoredFile(source, stored))
            target = stored;
        else if (!CopyOver(source, target)) {
            NoRoom();
            return nullptr;
        }
    }
    TCaBluePrint* sheet = TCaBluePrintMediator::CreateBluePrint(Project, target, name, Drawing.GetBluePrintScale(),
                                                                Drawing.GetBaseScale());
    // The image kinds set here are 3 for a CAD file and 1 for other files; FinishBlank sets 2 for
    // a blank page.
    sheet->SetImageKind(GetSupportFormatsList().IsCadFile(target) ? 3 : 1);
    if (Drawing.NeedImportCadScale)
        TCaBluePrintMediator::ImportCADScale(sheet);
    return sheet;
}

bool TAddPagesWizard::SetTargetList(TCaBluePrintList* Target)
{
    // Passing nullptr also switches a wizard back from target-list mode to making sheets.
    FTarget = Target;
    return Target != nullptr;
}

bool TAddPagesWizard::FinishFiles()
{
    if (!FProject)
        return false;
    if (FTarget) {
        // The floors-and-drawings frame makes the drawings when it applies.
        const TUndoSuspendScope suspended;
        // Files are not copied here: source, destination and new name travel with the pending
        // drawing, together with its scales, for the frame to use later.
        for (const std::unique_ptr<TCaTempBluePrint>& drawing : FDrawings.TempDrawings()) {
            TCaTempBluePrint& added = AppendTarget(drawing->GetName());
            added.SrcFileName = drawing->SrcFileName.view();
            added.DstFileName = drawing->DstFileName.view();
            added.NewFileName = drawing->NewFileName.view();
            added.NeedImportCadScale = drawing->NeedImportCadScale;
            added.SetImageFileName(drawing->GetImageFileName());
            added.SetBluePrintScale(drawing->GetBluePrintScale());
            added.SetBaseScale(drawing->GetBaseScale());
            const bool cad = GetSupportFormatsList().IsCadFile(drawing->SrcFileName.str());
            added.SetImageKind(cad ? 3 : 1);
            if (!cad && added.NeedImportCadScale)
                added.SetHorzScale(31.0);
        }
        Finished();
        return true;
    }
    for (const std::unique_ptr<TCaTempBluePrint>& drawing : FDrawings.TempDrawings())
        if (!CreateSheetFromFile(*FProject, *drawing, FFileReplaced))
            return false;
    Finished();
    return true;
}

TCaTempBluePrint& TAddPagesWizard::AppendTarget(const std::string& Name)
{
    // NeedAdd marks the drawing as still to be made. The local handle lets go only after Add, so
    // the drawing lives on in the list and the returned reference can be filled in by the caller.
    auto drawing = MakeObject<TCaTempBluePrint>();
    drawing->SetOwner(FTarget);
    drawing->NeedAdd = true;
    drawing->SetName(Name);
    drawing->SetBluePrintType(TCaBluePrintType::GetTypeFromName(Name));
    FTarget->Add(drawing.get());
    return *drawing.release();
}

bool TAddPagesWizard::FinishBlank(const TBlankPage& Page)
{
    // The trimmed name is what gets checked and used, so a name of blanks counts as empty. The
    // checks end at the first failure and nothing has been created by then.
    const std::string name(TrimText(Page.FName));
    if (name.empty()) {
        ShowInformation("图纸名称不能为空，请补充！");
        return false;
    }
    if (!IsValidFileName(name)) {
        ShowInformation("图纸名称中含有非法字符！");
        return false;
    }
    if (HasSheetNamed(name)) {
        ShowInformation("图纸名称与现有图纸名称重复,请修改！");
        return false;
    }
    if (!FProject)
        return false;
    // The clamp keeps the number within the range of int before the cast, where a larger one would
    // be undefined; the fraction is cut off, so 96.7 gives 96.
    const int dpi = static_cast<int>(std::trunc(std::clamp(Page.FDPI, -1e6, 1e6)));
    if (FTarget) {
        const TUndoSuspendScope suspended;
        TCaTempBluePrint& added = AppendTarget(name);
        added.NeedCreateNewImage = true;
        added.NewImageWidth = static_cast<float>(Page.FWidth);
        added.NewImageHeight = static_cast<float>(Page.FHeight);
        added.NewImageDPI = dpi;
        added.NewImageFileName = name;
        added.SetImageKind(2);
        added.SetBluePrintScale("1:1");
        added.SetBaseScale(1.0);
        if (Page.FAutoScale)
            added.SetHorzScale(BlankPageAutoScale(Page.FWidth, Page.FHeight, dpi));
        Finished();
        return true;
    }
    fs::path file;
    // A result that tests true means failure here, and no sheet is made then. On success the path
    // of the new image comes back in file.
    if (TCaBluePrintMediator::CreateBlankImage(FProject, dpi, name, static_cast<float>(Page.FWidth),
                                               static_cast<float>(Page.FHeight), file, true))
        return false;
    TCaBluePrint* sheet = TCaBluePrintMediator::CreateBluePrint(*FProject, file, name, "1:1", 1.0);
    if (Page.FAutoScale)
        sheet->SetHorzScale(BlankPageAutoScale(Page.FWidth, Page.FHeight, dpi));
    sheet->SetImageKind(2);
    Finished();
    return true;
}

void TAddPagesWizard::Finished()
{
    // Clearing the history means that steps taken before the pages were added can no longer be
    // undone.
    FPagesAdded = true;
    TCaUndoRedoManager::GetInstance().ClearHistory();
}

} // namespace kvld
