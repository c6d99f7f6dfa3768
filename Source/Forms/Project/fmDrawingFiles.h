#pragma once
// The drawing pages the project wizards share: the file page (folder box with
// its history, "选择", the check tree of drawing files, "全选" and "全不选")
// and the scale grid, over the wizard's drawing-file choice.
#include <QObject>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QWidget;

namespace kvld {

class TDrawingFilesChoice;

class TDrawingFilesPages : public QObject {
    Q_OBJECT

public:
    // The chooser "请选择图形文件": the files picked, starting in a folder.
    using TChooser = std::function<std::vector<std::filesystem::path>(const std::string& Start)>;

    TDrawingFilesPages(QWidget* Parent, TDrawingFilesChoice& Choice);

    // The file page; Row takes what the wizard adds beside the two buttons.
    QWidget* MakeFilesPage(QWidget*& Row);
    QTableWidget* MakeScalePage();

    // The folder history read, its first folder shown and listed.
    void StartWithHistory();
    // The history in the box, Text in its edit.
    void FillFolderBox(const QString& Text);
    // The folder's drawing files, unchecked.
    void ListFolder(const QString& Folder);
    // The chosen files, checked; Qt's file dialog when Chooser is empty.
    void SelectFiles(const TChooser& Chooser);
    void CheckAll(bool Checked);
    std::vector<std::string> CheckedNames() const;
    std::string FolderText() const;
    // One row per temporary drawing; only CAD scales are editable.
    void FillScaleGrid();

    QComboBox* edtBrowseFolder = nullptr;
    QPushButton* btnSelect = nullptr;
    QTreeWidget* tvFiles = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnSelectNone = nullptr;
    QTableWidget* grdScale = nullptr;

private:
    void ScaleChanged(int Row, const QString& Text);

    QWidget* FParent;
    TDrawingFilesChoice& FChoice;
};

} // namespace kvld
