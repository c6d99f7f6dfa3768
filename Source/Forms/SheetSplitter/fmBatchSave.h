#pragma once
// The splitter's batch saving ("批量保存"): the names of the pieces and the
// folder they are saved to.
#include "Forms/SheetSplitter/kvldBatchSave.h"
#include "Forms/SheetSplitter/kvldSplitFolderCombo.h"

#include <QDialog>

#include <filesystem>
#include <vector>

class QAction;
class QComboBox;
class QListWidget;
class QPushButton;
class TCaCadImage;

class TfrmBatchSave : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBatchSave(const std::filesystem::path& SettingsFile, QWidget* Parent = nullptr);
    // The folders are kept.
    ~TfrmBatchSave() override;

    void SetPieces(std::vector<TCaSplitPiece> Pieces, const std::filesystem::path& File, const TCaCadImage& Image,
                   int LayoutIndex);
    void actSaveExecute();

    kvld::TBatchSaveLogic& Logic() { return FLogic; }
    kvld::TSplitFolderCombo& FolderCombo() { return *FFolders; }
    // The name prompt; an input box unless replaced.
    kvld::TSplitNameQuery NameQuery;

    QListWidget* lstPageNameList;
    QComboBox* cbbSavePath;
    QPushButton* btnBrowse;
    QAction* actSave;
    QAction* actExit;

private:
    kvld::TBatchSaveLogic FLogic;
    kvld::TSplitFolderCombo* FFolders;
};

namespace kvld {
// The input box of a piece name, for the splitter and its batch saving.
TSplitNameQuery SplitNameInputBox(QWidget* Parent);
} // namespace kvld
