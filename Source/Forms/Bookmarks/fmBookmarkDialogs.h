#pragma once
// The three small dialogs of the bookmark pane: "新建书签" (a name checked
// against the pane's lines, and whether to take a snapshot), "查找书签" (the
// bookmarks whose name holds a text) and "书签快照" (a bookmark's picture,
// which may be saved elsewhere).
#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QImage;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace kvld {
class TBookmarkPane;
}

class TfrmBookmarkNew : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBookmarkNew(QWidget* Parent = nullptr);
    // The names a new bookmark may not repeat.
    void SetLines(std::vector<std::string> Lines) { FLines = std::move(Lines); }
    // The trimmed name after "确定".
    std::string Name() const;
    bool CreateSnapshot() const;
    // "确定": refused with its message, the dialog staying, or accepted.
    void OKClicked();

    QLineEdit* edtName;
    QCheckBox* chkSnapshot;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    std::vector<std::string> FLines;
};

class TfrmBookmarkFind : public QDialog {
    Q_OBJECT

public:
    TfrmBookmarkFind(const kvld::TBookmarkPane& Pane, QWidget* Parent = nullptr);
    // The bookmark (its index in the pane) of the selected line; -1 when none.
    int Chosen() const;
    // "确定", Enter or a double click: refused without a selection.
    void OKClicked();

    QLineEdit* edtBookMarkName;
    QListWidget* lbBookmark;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void FillList();

    const kvld::TBookmarkPane& FPane;
    std::vector<int> FShown;
};

class TfrmBookmarkCapture : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBookmarkCapture(QWidget* Parent = nullptr);
    // The picture fills the window, whose client area takes its size.
    bool LoadPicture(const std::filesystem::path& File);
    // Asks for the file of "图片另存为"; empty when cancelled. A dialog
    // without it asks with the file dialog.
    std::function<std::string()> AskFileName;
    // "图片另存为": the picture as JPEG into the chosen file.
    void SaveAs();

    QScrollArea* scrPicture;
    QLabel* imgPicture;
    QPushButton* btnOK;
    QPushButton* btnSaveAs;
};

namespace kvld {
// "图片另存为" appends ".jpg" unless the name's first ".jpg" ends it.
std::string WithJpgExtension(std::string Name);
// Written whole to a temporary file first, so that an existing file is
// replaced only by a complete picture.
bool SaveJpeg(const QImage& Picture, const std::filesystem::path& File);
} // namespace kvld
