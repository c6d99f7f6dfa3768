#pragma once
// The modal chooser "合并工程": the projects of the working folders, filtered
// by a search text and without the open project; the picked project is loaded
// into the source document and, when the merge engine accepts it, the chooser
// closes with OK.
#include "Forms/Merge/kvldMergeProjectChooser.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmMergeProject : public QDialog {
    Q_OBJECT

public:
    // Reader: the working-folder store (nullptr: the program's); ProgramFolder
    // (empty: the program's) is the folder relative working folders lie in.
    explicit TfrmMergeProject(QWidget* Parent = nullptr, TCaWorkDirReader* Reader = nullptr,
                              std::filesystem::path ProgramFolder = {});
    ~TfrmMergeProject() override;

    // MainFolder ends with a separator; the open project leaves the list.
    void SetDocuments(TCaDocument* Source, TCaDocument* Main, std::string_view MainFolder);
    void SetEngine(TCaMergeProject* Engine) { FLogic->SetEngine(Engine); }
    // How the picked project is read (nullptr: the opening's own preparation).
    void SetLoader(kvld::IMergeSourceLoader* Loader);

    kvld::TMergeProjectChooser& Logic() { return *FLogic; }
    // The folder browser "请选择目录"; nothing when cancelled. Qt's own unless replaced.
    std::function<std::optional<std::string>(const std::string& Start)> BrowseFolder;

    QTreeWidget* JobList;
    QLineEdit* Search;
    QPushButton* btnCancel;
    QPushButton* btnOk;
    QComboBox* cbWorkDirList;
    QPushButton* btnModify;

    void JobListClick(int Row) { FChosenRow = Row; }
    void JobListDblClick(int Row);
    void btnOkClick() { PickRow(FChosenRow); }
    void btnModifyClick();
    void cbWorkDirListChange(int Index);

protected:
    void done(int Result) override;

private:
    void PickRow(int Row);
    void FillFolderBox();
    void ShowEntries();

    std::unique_ptr<kvld::IMergeSourceLoader> FOwnLoader;
    std::unique_ptr<kvld::TMergeProjectChooser> FLogic;
    int FChosenRow = -1;
    bool FFilling = false;
};
