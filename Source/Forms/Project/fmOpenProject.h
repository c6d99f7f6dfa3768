#pragma once
// The modal dialog "打开工程": the projects and archives of a working folder,
// filtered by a search text, to open or delete; the working folders to switch
// and edit. After OK the caller reads ProjectName and ProjectFileName.
#include "Forms/Project/kvldOpenProject.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmOpenProject : public QDialog {
    Q_OBJECT

public:
    // Reader: the working-folder store (nullptr: the program's).
    explicit TfrmOpenProject(QWidget* Parent = nullptr, TCaWorkDirReader* Reader = nullptr);
    ~TfrmOpenProject() override;

    void SetCurrentProjectFolder(std::string_view Folder) { FLogic.SetCurrentProjectFolder(Folder); }
    const std::string& ProjectName() const { return FLogic.ProjectName(); }
    const std::filesystem::path& ProjectFileName() const { return FLogic.ProjectFileName(); }
    static void EnsureCalcSettings(TCaDocument& Document) { kvld::TOpenProjectDialog::EnsureCalcSettings(Document); }

    kvld::TOpenProjectDialog& Logic() { return FLogic; }
    // The folder browser "请选择目录"; nothing when cancelled. Qt's own unless replaced.
    std::function<std::optional<std::string>(const std::string& Start)> BrowseFolder;

    QTreeWidget* JobList;
    QLineEdit* Search;
    QPushButton* btnCancel;
    QPushButton* btnOpen;
    QPushButton* btnDelete;
    QComboBox* cbWorkDirList;
    QPushButton* btnModify;

    void actOpenExecute();
    void actDeleteExecute();
    void actModifyExecute();
    void cbWorkDirListChange(int Index);

protected:
    void done(int Result) override;

private:
    void FillFolderBox();
    void ShowEntries();
    void SetControlsEnabled(bool Enabled);

    kvld::TOpenProjectDialog FLogic;
    bool FFilling = false;
};
