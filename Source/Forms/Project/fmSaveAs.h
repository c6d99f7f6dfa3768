#pragma once
// The modal dialog "另存为": the new project's name and the working folder the
// copy of the project is made in. The main window's save-as does the copying.
#include "Forms/Project/kvldSaveAs.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kvld {
// The folder browser "请选择目录" of the project dialogs, starting at Start:
// Browse when given, else Qt's own; nothing when cancelled.
std::optional<std::string> BrowseWorkFolder(QWidget* Parent, const std::string& Start,
                                            const std::function<std::optional<std::string>(const std::string&)>& Browse);
} // namespace kvld

class TfrmSaveAs : public QDialog {
    Q_OBJECT

public:
    // Reader: the working-folder store (nullptr: the program's).
    explicit TfrmSaveAs(QWidget* Parent = nullptr, TCaWorkDirReader* Reader = nullptr);

    // After OK: the trimmed name and the folder text.
    const std::string& NewProjectName() const { return FLogic.GetNewProjectName(); }
    const std::string& WorkDir() const { return FLogic.GetWorkDir(); }

    // The folder browser "请选择目录"; nothing when cancelled. The shell's own
    // unless replaced.
    std::function<std::optional<std::string>(const std::string& Start)> BrowseFolder;

    QLineEdit* edtNewPrjName;
    QComboBox* cbWorkDirList;
    QPushButton* btnBrowse;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void actOKExecute();
    void actBrowseExecute();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void FillWorkDirs();

    kvld::TSaveAsDialog FLogic;
};
