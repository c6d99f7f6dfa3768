/*
 * Keeps the name-and-folder controls in step with the wizard logic: folder choices go to the logic
 * first, then the box and the path label are reread from it. Enter fills the page, the change
 * handlers keep it current, and Leave decides whether the wizard may go on.
 */
#include "Forms/Project/fmJobInfoControls.h"

#include "Forms/Project/fmSaveAs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kvld {

namespace {
QString Q(const std::string& Text) { return QString::fromStdString(Text); }
} // namespace

// Filling can emit currentIndexChanged several times, as the first item added becomes current by
// itself. Selected is passed by value, so a handler that writes the index back to its source
// cannot alter it midway.
void FillNamedBox(QComboBox* Box, const std::vector<TNamedFile>& Entries, int Selected)
{
    Box->clear();
    for (const TNamedFile& entry : Entries)
        Box->addItem(Q(entry.FCaption), Q(entry.FFile.string()));
    Box->setCurrentIndex(Selected);
}

void TJobInfoControls::Enter()
{
    FLogic.EnterJobInfo();
    FillWorkDirBox();
    (FLogic.GetUseDefault() ? FUseDefault : FCustom)->setChecked(true);
    // Checking a button that is already checked emits nothing, and on a first entry checking
    // FCustom does not toggle FUseDefault, so the flag is applied directly as well.
    UseDefaultChanged(FLogic.GetUseDefault());
}

void TJobInfoControls::UseDefaultChanged(bool UseDefault)
{
    FLogic.SetUseDefault(UseDefault);
    FWorkDirs->setEnabled(!UseDefault);
    FBrowse->setEnabled(!UseDefault);
    FDefaultFolder->setEnabled(UseDefault);
    RefreshProjectPath();
}

void TJobInfoControls::FillWorkDirBox()
{
    FWorkDirs->clear();
    for (const std::string& entry : FLogic.WorkDirEntries())
        FWorkDirs->addItem(Q(entry));
    FWorkDirs->setCurrentIndex(FWorkDirs->count() > 0 ? 0 : -1);
}

void TJobInfoControls::RefreshProjectPath()
{
    FProjectPath->setText(Q(FLogic.ProjectPath(FJobName->text().toStdString())));
}

void TJobInfoControls::WorkDirChosen(int Index)
{
    // Index counts in the list as last filled, so it is passed on before the refill, which makes
    // entry 0 current.
    FLogic.ChooseWorkDirEntry(Index);
    FillWorkDirBox();
    RefreshProjectPath();
}

void TJobInfoControls::BrowseWorkDir(QWidget* Parent,
                                     const std::function<std::optional<std::string>(const std::string&)>& Browse)
{
    const std::optional<std::string> chosen = BrowseWorkFolder(Parent, FWorkDirs->currentText().toStdString(), Browse);
    if (!chosen)
        return;
    FLogic.AddBrowsedFolder(*chosen);
    FillWorkDirBox();
    RefreshProjectPath();
}

bool TJobInfoControls::Leave()
{
    using TField = TNewProjectWizard::TField;
    switch (FLogic.AcceptJobInfo(FJobName->text().toStdString())) {
    case TField::None:
        FLogic.LeaveJobInfo();
        return true;
    case TField::Name:
        FJobName->setFocus();
        return false;
    case TField::WorkDir:
        FWorkDirs->setFocus();
        return false;
    case TField::BillLib:
        FBillLib->setFocus();
        FBillLib->showPopup();
        return false;
    }
    return false;
}

} // namespace kvld
