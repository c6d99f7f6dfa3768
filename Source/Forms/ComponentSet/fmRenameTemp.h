#pragma once
// "模板重命名": the new name of a component class template, checked against
// the file-name rules and the other templates' names before OK.
#include <QDialog>

#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QPushButton;

class TfrmRenameTemp : public QDialog {
    Q_OBJECT

public:
    explicit TfrmRenameTemp(QWidget* Parent = nullptr);

    // The box takes the trimmed current name; every name but that one is
    // another template's.
    void Setup(std::string_view CurrentName, const std::vector<std::string>& AllNames);
    // After OK: the trimmed name the checks accepted.
    std::string GetNewName() const;

    QLineEdit* edtPageName;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void OKClicked();

    std::vector<std::string> FOtherNames;
};
