#pragma once
// "导出构件模板": where ticked definitions are exported to, a new template
// named in the box or one of the existing templates.
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmNewSysCompSetTemplate : public QDialog {
    Q_OBJECT

public:
    explicit TfrmNewSysCompSetTemplate(QWidget* Parent = nullptr);

    // The list's entries, in this order.
    void SetTemplateNames(const std::vector<std::string>& Names);
    // After OK: whether a new template was chosen, and its trimmed name or
    // the chosen existing template's name.
    bool IsNewTemplate() const;
    const std::string& GetTemplateName() const { return FName; }

    QRadioButton* rbNew;
    QLineEdit* edtFileName;
    QRadioButton* rbExisting;
    QComboBox* cbbTemplateName;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void KindChanged();
    void OKClicked();

    std::vector<std::string> FNames;
    std::string FName;
};
