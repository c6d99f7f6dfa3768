#pragma once
// The splitter's preview ("拆分图纸预览"): one piece of the drawing in a CAD
// navigator, saved under a name and folder the user gives.
#include "Forms/SheetSplitter/kvldSplitFolderCombo.h"
#include "Forms/SheetSplitter/kvldSplitPreview.h"

#include <QDialog>

#include <filesystem>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class TCaCadImage;

namespace kvld {
class TCadNavigator;
}

class TfrmSplitPreview : public QDialog {
    Q_OBJECT

public:
    // SettingsFile: the work-directory settings file that remembers the folders.
    explicit TfrmSplitPreview(const std::filesystem::path& SettingsFile, QWidget* Parent = nullptr);
    // The last piece name and the folders are kept.
    ~TfrmSplitPreview() override;

    bool LoadPiece(const kvld::TRect& Rect, const std::filesystem::path& File, const TCaCadImage& Image,
                   int LayoutIndex);
    void actSaveExecute();

    kvld::TSplitPreviewLogic& Logic() { return FLogic; }
    kvld::TSplitFolderCombo& FolderCombo() { return *FFolders; }

    kvld::TCadNavigator* Navigator;
    QLineEdit* edtFileName;
    QComboBox* cbbSavePath;
    QPushButton* btnBrowse;
    QAction* actSave;
    QAction* actExit;

private:
    // The navigator gives the focus up so that the field keeps it.
    void FocusField(QWidget* Field);

    kvld::TSplitPreviewLogic FLogic;
    kvld::TSplitFolderCombo* FFolders;
};
