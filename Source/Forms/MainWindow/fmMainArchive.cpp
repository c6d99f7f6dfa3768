// The main window's roads between a project and its archive ".KVL": packing
// the open project, unpacking an archive chosen from the ribbon or named on
// the command line into the default working folder, and opening it.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Project/kvldProjectArchive.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/fmUnZipJob.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QFileDialog>

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kArchiveFilter = "Velcar土建工程压缩文件 (*.KVL);;所有文件 (*.*)";

bool Confirm(std::string_view Text)
{
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "询问");
}

std::optional<fs::path> ChosenFile(const QString& File)
{
    if (File.isEmpty())
        return std::nullopt;
    return fs::path(File.toStdString());
}

} // namespace

std::optional<fs::path> TfrmMain::AskArchiveToSave(const std::string& ProjectName)
{
    if (ChooseArchiveToSave)
        return ChooseArchiveToSave(ProjectName);
    QFileDialog dialog(this, QString(), kvld::ToQString(ProjectName), kvld::ToQString(kArchiveFilter));
    dialog.setObjectName("SaveZipJobDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("KVL");
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.exec() == QDialog::Accepted ? ChosenFile(dialog.selectedFiles().value(0)) : std::nullopt;
}

std::optional<fs::path> TfrmMain::AskArchiveToOpen()
{
    if (ChooseArchiveToOpen)
        return ChooseArchiveToOpen();
    QFileDialog dialog(this, QString(), QString(), kvld::ToQString(kArchiveFilter));
    dialog.setObjectName("OpenZipJob");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("KVL");
    return dialog.exec() == QDialog::Accepted ? ChosenFile(dialog.selectedFiles().value(0)) : std::nullopt;
}

void TfrmMain::actZipJobExecute()
{
    for (;;) {
        TCaDocument* document = GetDocument();
        TCaProject* project = GetProject();
        if (!document || !project)
            return;
        if (project->Modified() && Confirm("工程尚未保存，是否保存对工程的修改？"))
            SaveProject(true);
        const std::optional<fs::path> chosen = AskArchiveToSave(project->GetName());
        if (!chosen)
            return;
        const fs::path archive = kvld::ArchivePathFor(*chosen);
        std::error_code ec;
        if (fs::exists(archive, ec) && !Confirm("已存在该文件，是否覆盖？"))
            continue;
        kvld::PackProjectFolder(document->GetFolderPath(), archive);
        return;
    }
}

void TfrmMain::actUnZipJobExecute()
{
    for (;;) {
        const std::optional<fs::path> chosen = AskArchiveToOpen();
        if (!chosen)
            return;
        if (chosen->extension() == kvld::kArchiveExtension) {
            ExtractArchive(*chosen, true, kvld::kUnzipFailedRibbon);
            return;
        }
        kvld::ShowError("请选择Velcar工程压缩文件进行解压！");
    }
}

void TfrmMain::OpenArchiveFromCommandLine(const fs::path& Archive)
{
    std::error_code ec;
    if (fs::exists(Archive, ec))
        ExtractArchiveAndOpen(Archive);
}

void TfrmMain::ExtractArchiveAndOpen(const fs::path& Archive)
{
    ExtractArchive(Archive, false, kvld::kUnzipFailedCommandLine);
}

void TfrmMain::ExtractArchive(const fs::path& Archive, bool AskBeforeOpening, std::string_view FailureText)
{
    const std::string proposed = kvld::ArchiveProjectName(Archive);
    const std::optional<std::string> asked =
        AskJobName ? AskJobName(proposed) : TfrmUnZipJob::AskJobName(this, proposed);
    if (!asked)
        return;
    const std::string name = kvld::TrimJobName(*asked);
    const fs::path target = kvld::ExtractionFolder(ProjectWorkDirReader().GetDefaultFolder(), name) / "";
    std::error_code ec;
    if (fs::exists(target, ec) && !Confirm(name + "已存在，是否要覆盖？"))
        return;
    if (!kvld::UnpackArchive(Archive, target, FailureText))
        return;
    if (AskBeforeOpening && !Confirm(name + "已完成解压，是否打开该工程？"))
        return;
    OpenProjectFolder(target.string(), name);
}
