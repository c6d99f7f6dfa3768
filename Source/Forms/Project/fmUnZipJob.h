#pragma once
// The project-name dialog of an archive's extraction "工程名称": the caller
// puts the proposed name into JobNameEdt before showing it; OK (or Enter in
// the edit) closes only with a name that can name a project folder.
#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

class TfrmUnZipJob : public QDialog {
    Q_OBJECT

public:
    explicit TfrmUnZipJob(QWidget* Parent = nullptr);

    // The dialog over Name shown modally: the typed name with the characters
    // below code 33 removed at both ends, or nothing when cancelled.
    static std::optional<std::string> AskJobName(QWidget* Parent, const std::string& Name);

    // OK: the name's checks in their order; the first failure is shown, the
    // focus goes back to the edit and the dialog stays.
    void btn1Click();

    QLineEdit* JobNameEdt = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;
};
