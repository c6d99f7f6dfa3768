#pragma once
// The dialog shown when a sheet's drawing cannot be loaded, with a link to the
// help document on handling drawing files.
#include <QDialog>

#include <filesystem>
#include <string_view>

class QLabel;
class QPushButton;

class TFrmLinkImageError : public QDialog {
    Q_OBJECT

public:
    explicit TFrmLinkImageError(QWidget* Parent = nullptr);

    // The message in the label, which is as wide as the message; the link
    // follows 3 pixels on, the dialog is 40 pixels wider than both and the OK
    // button centred.
    void ShowError(std::string_view Message);
    // Opens the help document, or tells where it was expected.
    void lblLinkClick();

    QLabel* Label1;
    QLabel* lblLink;
    QPushButton* btnOk;
};

namespace kvld {
// The help document on drawing files: the help-document folder and "图纸处理方法.doc".
std::filesystem::path DrawingHelpDocument();
// The help-document folder of the program: "帮助文档" in the program data folder.
std::filesystem::path HelpDocumentFolder();
} // namespace kvld
