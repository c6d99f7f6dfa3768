#pragma once
// "保存布局": one line for a layout's name in file-name mode, checked on OK.
#include <QDialog>

#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;

class TfrmSaveLayout : public QDialog {
    Q_OBJECT

public:
    // LayoutRoot: the folder whose own files a same name would overwrite.
    TfrmSaveLayout(QWidget* Parent, const std::string& Caption, const std::string& Prompt, const std::string& Text,
                   std::filesystem::path LayoutRoot);

    QLineEdit* Edit() const { return FEdit; }
    // The trimmed name after OK.
    const std::string& Name() const { return FName; }
    void btnOkClick();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QLineEdit* FEdit = nullptr;
    std::filesystem::path FLayoutRoot;
    std::string FName;
};
