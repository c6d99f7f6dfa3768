#pragma once
// The add-drawings wizard "添加图纸": drawings from files (the file page, their
// scales, the ready page) or one blank page, added to the open project.
// Created, shown modally and freed by the sheet list that opens it, which then
// reads PagesAdded and FileReplaced.
#include "Forms/Project/fmDrawingFiles.h"
#include "Forms/Project/fmWizardFrame.h"
#include "Forms/Project/kvldAddPage.h"


#include <filesystem>
#include <string>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class TCaProject;

class TfrmAddPages : public kvld::TWizardDialog {
    Q_OBJECT

public:
    enum TPage { wpSource, wpBlankPage, wpSelectFiles, wpBluePrintScaleSetting, wpReady };

    // Project: the open project, nullptr without one. ProgramFolder and
    // UserFolder hold the folder history (the program's unless given).
    explicit TfrmAddPages(QWidget* Parent, TCaProject* Project, std::filesystem::path ProgramFolder = {},
                          std::filesystem::path UserFolder = {});
    ~TfrmAddPages() override;

    // The opening list's floor text.
    void SetFloorText(const std::string& Text) { FLogic.SetFloorText(Text); }
    bool PagesAdded() const { return FLogic.PagesAdded(); }
    // The floors-and-drawings frame's drawings receive what the wizard adds.
    bool SetTargetList(TCaBluePrintList* Target) { return FLogic.SetTargetList(Target); }
    bool FileReplaced() const { return FLogic.FileReplaced(); }
    TPage ActivePage() const;
    kvld::TAddPagesWizard& Logic() { return FLogic; }

    // The buttons' actions, also for tests.
    void NextPage();
    void PriorPage();
    void FinishWizard();

    // The file chooser "请选择图形文件"; Qt's own unless replaced.
    kvld::TDrawingFilesPages::TChooser ChooseDrawingFiles;

    // Source page.
    QRadioButton* rbFromFiles;
    QRadioButton* rbBlankPage;
    // Blank page.
    QLineEdit* edtName;
    QDoubleSpinBox* edtWidth;
    QDoubleSpinBox* edtHeight;
    QSpinBox* edtDPI;
    QCheckBox* chkAutoScale;
    // Files and scales.
    QComboBox* edtBrowseFolder;
    QTreeWidget* tvFiles;
    QTableWidget* thgBluePrint;
    // Ready page.
    QLabel* lblReady;
    QCheckBox* chkImportCADScale;

private:
    QWidget* MakeSourcePage();
    QWidget* MakeBlankPage();
    QWidget* MakeReadyPage(const QString& Title);
    void ShowPage(TPage Page);

    kvld::TAddPagesWizard FLogic;
    kvld::TDrawingFilesPages* FFiles;
};
