/*
 * Lets the user pick a folder and save all pieces of a split drawing in one go. SetPieces hands
 * the pieces to FLogic and fills the name list and folder combo, so it comes before the dialog is
 * shown. Saving runs through FLogic, which gets the folder text and the name prompt, and its
 * result decides whether the dialog closes.
 */
#include "Forms/SheetSplitter/fmBatchSave.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace kvld {

TSplitNameQuery SplitNameInputBox(QWidget* Parent)
{
    // The returned function keeps the Parent pointer, so it must not be called after that widget
    // is gone.
    return [Parent](std::string_view Caption, std::string_view Prompt, std::string& Value) {
        bool ok = false;
        const QString text = QInputDialog::getText(Parent, QString::fromUtf8(Caption.data(), Caption.size()),
                                                   QString::fromUtf8(Prompt.data(), Prompt.size()), QLineEdit::Normal,
                                                   QString::fromStdString(Value), &ok);
        // Cancelling leaves Value as it was and answers false, so a caller can tell it from an
        // empty name that was confirmed.
        if (ok)
            Value = text.toStdString();
        return ok;
    };
}

} // namespace kvld

TfrmBatchSave::TfrmBatchSave(const std::filesystem::path& SettingsFile, QWidget* Parent)
    : QDialog(Parent), NameQuery(kvld::SplitNameInputBox(this)), FLogic(SettingsFile)
{
    setWindowTitle("批量保存");
    lstPageNameList = new QListWidget(this);
    lstPageNameList->setObjectName("lstPageNameList");
    const kvld::TSplitSaveControls controls = kvld::CreateSplitSaveControls(this);
    cbbSavePath = controls.SavePath;
    btnBrowse = controls.Browse;
    actSave = controls.Save;
    actExit = controls.Exit;

    auto* layout = new QGridLayout(this);
    layout->addWidget(lstPageNameList, 0, 0, 1, 4);
    layout->addWidget(new QLabel("保存路径：", this), 1, 0);
    layout->addWidget(cbbSavePath, 1, 1);
    layout->addWidget(btnBrowse, 1, 2);
    layout->addWidget(kvld::SplitActionButton(actSave, this), 2, 2);
    layout->addWidget(kvld::SplitActionButton(actExit, this), 2, 3);

    // The combo works on the folder list inside FLogic, which the initializer list has already
    // built from the settings file.
    FFolders = new kvld::TSplitFolderCombo(*cbbSavePath, *btnBrowse, FLogic.SaveDirs());
    connect(actSave, &QAction::triggered, this, &TfrmBatchSave::actSaveExecute);
    connect(actExit, &QAction::triggered, this, &QDialog::reject);
}

TfrmBatchSave::~TfrmBatchSave() { FLogic.Close(); }

void TfrmBatchSave::SetPieces(std::vector<TCaSplitPiece> Pieces, const std::filesystem::path& File,
                              const TCaCadImage& Image, int LayoutIndex)
{
    FLogic.SetPieces(std::move(Pieces), File, Image, LayoutIndex);
    lstPageNameList->clear();
    // The names are read back from FLogic after it has taken over the moved pieces.
    for (const std::string& name : FLogic.PieceNames())
        lstPageNameList->addItem(QString::fromStdString(name));
    FFolders->Fill();
}

void TfrmBatchSave::actSaveExecute()
{
    // Only Done closes the dialog; the other results leave it open for another try.
    switch (FLogic.Save(FFolders->Text(), NameQuery)) {
    case kvld::TBatchSaveLogic::TSaveResult::FocusFolder:
        cbbSavePath->setFocus();
        return;
    case kvld::TBatchSaveLogic::TSaveResult::Kept:
        return;
    case kvld::TBatchSaveLogic::TSaveResult::Done:
        accept();
        return;
    }
}
