/*
 * Previews one piece of a drawing and saves it under the name and folder typed below it. LoadPiece
 * comes before the dialog is shown: FLogic has the navigator load the drawing and then works on
 * the navigator's graphic, after which the fields get their defaults. Saving passes both fields to
 * FLogic, and its result either moves the focus to the field at fault, keeps the dialog open or
 * closes it.
 */
#include "Forms/SheetSplitter/fmSplitPreview.h"

#include "BusiModel/Cad/unCaCadGraphic.h"
#include "Forms/Sheets/kvldCadNavigator.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using kvld::TSplitPreviewLogic;

TfrmSplitPreview::TfrmSplitPreview(const std::filesystem::path& SettingsFile, QWidget* Parent)
    : QDialog(Parent), FLogic(SettingsFile)
{
    setWindowTitle("拆分图纸预览");
    resize(800, 600);
    Navigator = new kvld::TCadNavigator(this);
    Navigator->SetColor(0xFF000000);
    Navigator->SetAutoFocus(true);
    Navigator->SetRectZooming(true);
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName("edtFileName");
    const kvld::TSplitSaveControls controls = kvld::CreateSplitSaveControls(this);
    cbbSavePath = controls.SavePath;
    btnBrowse = controls.Browse;
    actSave = controls.Save;
    actExit = controls.Exit;

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel("文件名:", this), 0, 0);
    fields->addWidget(edtFileName, 0, 1, 1, 2);
    fields->addWidget(kvld::SplitActionButton(actSave, this), 0, 3);
    fields->addWidget(new QLabel("保存路径:", this), 1, 0);
    fields->addWidget(cbbSavePath, 1, 1);
    fields->addWidget(btnBrowse, 1, 2);
    fields->addWidget(kvld::SplitActionButton(actExit, this), 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Navigator, 1);
    layout->addLayout(fields);

    FFolders = new kvld::TSplitFolderCombo(*cbbSavePath, *btnBrowse, FLogic.SaveDirs());
    connect(actSave, &QAction::triggered, this, &TfrmSplitPreview::actSaveExecute);
    connect(actExit, &QAction::triggered, this, &QDialog::reject);
    // The signal textEdited fires for user input only, so the setText below doesn't call this
    // handler again.
    connect(edtFileName, &QLineEdit::textEdited, this, [this](const QString& Text) {
        const std::string name = FLogic.TypedFileName(Text.toStdString());
        // Text that comes back unchanged isn't set again, since setText would move the cursor to
        // the end while the user types in the middle.
        if (name != Text.toStdString())
            edtFileName->setText(QString::fromStdString(name));
    });
}

// The child widgets are deleted after this body, by the base class, so the name can still be read
// from its field here.
TfrmSplitPreview::~TfrmSplitPreview() { FLogic.Close(edtFileName->text().toStdString()); }

bool TfrmSplitPreview::LoadPiece(const kvld::TRect& Rect, const std::filesystem::path& File, const TCaCadImage& Image,
                                 int LayoutIndex)
{
    // FLogic decides when the drawing is loaded by calling this function. It gets a reference to
    // the navigator's own graphic, so whatever it changes there is what the navigator shows.
    const bool loaded = FLogic.LoadPiece(Rect, File, Image, LayoutIndex,
                                         [this](const std::filesystem::path& Drawing) -> TCaCadGraphic& {
                                             Navigator->LoadFromFile(Drawing);
                                             return *Navigator->GetGraphic();
                                         });
    // On failure the fields and the view stay untouched, and the caller is expected not to show
    // the dialog.
    if (!loaded)
        return false;
    FFolders->Fill();
    edtFileName->setText(QString::fromStdString(FLogic.DefaultFileName()));
    Navigator->FitToView();
    Navigator->update();
    return true;
}

void TfrmSplitPreview::FocusField(QWidget* Field)
{
    // The automatic focus is not switched on again, so it stays off until the dialog is gone.
    Navigator->SetAutoFocus(false);
    Field->setFocus();
}

void TfrmSplitPreview::actSaveExecute()
{
    // The folder is read once, before Fill works on the combo, so the text saved to and the text
    // shown afterwards are the same.
    const std::string folder = FFolders->Text();
    const auto result = FLogic.Save(edtFileName->text().toStdString(), folder);
    // A folder that passed its checks is listed now, with its separator.
    const auto showFolder = [&] {
        FFolders->Fill();
        cbbSavePath->setCurrentText(QString::fromStdString(kvld::WithTrailingBackslash(folder)));
    };
    switch (result) {
    case TSplitPreviewLogic::TSaveResult::FocusName:
        FocusField(edtFileName);
        return;
    case TSplitPreviewLogic::TSaveResult::FocusFolder:
        FocusField(cbbSavePath);
        return;
    // The folder was accepted but the dialog stays open, so the user sees the refreshed folder
    // list.
    case TSplitPreviewLogic::TSaveResult::Kept:
        showFolder();
        return;
    case TSplitPreviewLogic::TSaveResult::Saved:
        showFolder();
        accept();
        return;
    }
}
