#pragma once
// The new-project wizard "新建工程向导": name and folder, libraries and rules,
// survey and steel settings, drawing files and their scales. It fills the
// project of the document it is given; "完成" makes the project's folder
// content and closes with OK, the caller saves the project.
#include "Forms/Project/fmDrawingFiles.h"
#include "Forms/Project/fmJobInfoControls.h"
#include "Forms/Project/fmSurveyGrids.h"
#include "Forms/Project/fmWizardFrame.h"
#include "Forms/Project/kvldNewProject.h"
#include "Forms/Project/kvldPrjSurvey.h"


#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

class TfrmNewProject : public kvld::TWizardDialog {
    Q_OBJECT

public:
    enum TPage { wpJobInfo, wpPrjSurvey, wpSelectFiles, wpBluePrintScaleSetting, wpReady };

    // Reader: the working-folder store (nullptr: the program's); Folders: the
    // program's unless given.
    explicit TfrmNewProject(QWidget* Parent = nullptr, TCaWorkDirReader* Reader = nullptr,
                            std::optional<kvld::TNewProjectFolders> Folders = std::nullopt);
    ~TfrmNewProject() override;

    // Before showing: the document whose project is filled.
    void SetDocument(TCaDocument* Document);
    TPage ActivePage() const;
    kvld::TNewProjectWizard& Logic() { return FLogic; }

    // The buttons' actions, also for tests.
    void NextPage();
    void PriorPage();
    void FinishWizard();

    // The folder browser "请选择目录" and the file chooser "请选择图形文件";
    // Qt's own unless replaced.
    std::function<std::optional<std::string>(const std::string& Start)> BrowseFolder;
    std::function<std::vector<std::filesystem::path>(const std::string& Start)> ChooseDrawingFiles;

    QPushButton* btnHelp;
    // Page 1.
    QLineEdit* JobName;
    QLabel* lblJobName;
    QLabel* lblProjectPath;
    QRadioButton* rbUseDefault;
    QLabel* lblDefaultFolder;
    QRadioButton* rbCustom;
    QComboBox* cbWorkDirList;
    QPushButton* btnBrowse;
    QComboBox* cbbResvLenQDLib;
    QComboBox* cbbResvLenLib;
    QComboBox* ccbResvLenQDRule;
    QComboBox* ccbResvLenRule;
    // Page 2.
    QTabWidget* tabSurvey;
    kvld::TSurveyGrid* grdSurvey;
    kvld::TSurveyGrid* grdSteel;
    // Page 3.
    QComboBox* edtBrowseFolder;
    QPushButton* btnSelect;
    QTreeWidget* tvFiles;
    QPushButton* btnSelectAll;
    QPushButton* btnSelectNone;
    QCheckBox* chkImportCADScale;
    // Page 4.
    QTableWidget* grdScale;
    // Page 5.
    QLabel* lblReady;

private:
    QWidget* MakeJobInfoPage();
    QWidget* MakeSurveyPage();
    QWidget* MakeFilesPage();
    QWidget* MakeScalePage();
    QWidget* MakeReadyPage(const QString& Title);
    void ShowPage(TPage Page);
    void EnterJobInfo();
    void FillRuleBox(QComboBox* Box, const std::vector<kvld::TNamedFile>& Rules, int Selected);
    bool LeaveJobInfo();
    void EnterSurvey();
    void LeaveFiles();

    kvld::TNewProjectWizard FLogic;
    std::unique_ptr<kvld::TJobInfoControls> FJobInfo;
    kvld::TDrawingFilesPages* FFiles;
    std::unique_ptr<kvld::TSurveyGrids> FSurveyGrids;
    bool FFilling = false;
};

namespace kvld {
// The wizard over the new document, shown modally: nothing when cancelled,
// else whether the CAD drawing scales are to be taken over.
std::optional<bool> RunNewProjectWizard(TCaDocument& Document, TCaWorkDirReader& Reader);
} // namespace kvld
