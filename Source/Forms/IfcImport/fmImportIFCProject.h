#pragma once
// The wizard "导入IFC数据向导": the new project's name and folder, libraries
// and rules, its survey and steel settings, and the IFC file. "完成" converts
// the file and builds the project of the document it was given; the caller
// saves and opens the project when the wizard closes with OK.
#include "Forms/IfcImport/kvldIfcConverter.h"
#include "Forms/IfcImport/kvldIfcImportRoad.h"
#include "Forms/Project/fmJobInfoControls.h"
#include "Forms/Project/kvldNewProject.h"
#include "Forms/Project/fmSurveyGrids.h"

#include <QWizard>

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
class QTabWidget;
class TCaDocument;
class TCaWorkDirReader;

class TfrmImportIFCProject : public QWizard {
    Q_OBJECT

public:
    enum TPage { wpJobInfo, wpPrjSurvey, wpReady };

    // Reader: the working-folder store (nullptr: the program's); Folders: the
    // program's unless given.
    explicit TfrmImportIFCProject(QWidget* Parent = nullptr, TCaWorkDirReader* Reader = nullptr,
                                  std::optional<kvld::TNewProjectFolders> Folders = std::nullopt);
    ~TfrmImportIFCProject() override;

    // Before showing: the document whose project is made.
    void SetDocument(TCaDocument* Document);
    // "开始": back to the first page. "最后一步": forward to the last page
    // through each page's checks, stopping at a page that refuses.
    void GoToFirstPage();
    void GoToLastPage();
    kvld::TNewProjectWizard& Logic() { return FLogic; }

    // The step that runs the IFC program.
    kvld::TIfcConverter Converter;
    // The step that builds the project from the converted file.
    kvld::TIfcProjectBuilder BuildProjectFromJson;
    // The folder browser "请选择目录" and the file chooser "选择IFC文件"; Qt's
    // own unless replaced.
    std::function<std::optional<std::string>(const std::string& Start)> BrowseFolder;
    std::function<std::optional<std::string>(const std::string& Start)> ChooseIfcFile;

    // Page wpJobInfo.
    QLineEdit* JobName;
    QLabel* lblInvalidFileNameChar;
    QRadioButton* rbDefaultPath;
    QRadioButton* rbCustomPath;
    QLabel* lblDefaultPath;
    QComboBox* cbWorkDirList;
    QPushButton* btnChangeWorkDir;
    QLabel* lblProjectPath;
    QComboBox* cbbSelectSubject;
    QComboBox* cbbResvLenLib;
    QComboBox* cbbResvLenQDLib;
    QComboBox* ccbResvLenRule;
    QComboBox* ccbResvLenQDRule;
    // Page wpPrjSurvey.
    QTabWidget* tabSurvey;
    kvld::TSurveyGrid* thgSurvey;
    kvld::TSurveyGrid* thgPrjSteelSetting;
    // Page wpReady.
    QLineEdit* edtIFCFile;
    QPushButton* btnIFCFile;
    // Unticked: the exchange file goes once the project is made of it.
    QCheckBox* chkKeepJson;

protected:
    bool validateCurrentPage() override;
    void initializePage(int Id) override;
    void cleanupPage(int Id) override;

private:
    QWizardPage* MakeJobInfoPage();
    QWizardPage* MakeSurveyPage();
    QWizardPage* MakeReadyPage();
    void wpJobInfoEnterPage();
    bool wpJobInfoNextButtonClick();
    void wpPrjSurveyEnterPage();
    void JvWizard1FinishButtonClick();
    void cbbResvLenQDLibChange(int Index);

    kvld::TNewProjectWizard FLogic;
    std::unique_ptr<kvld::TJobInfoControls> FJobInfo;
    kvld::TNewProjectFolders FFolders;
    std::unique_ptr<kvld::TSurveyGrids> FSurveyGrids;
    bool FFilling = false;
    bool FFinished = false;
};

namespace kvld {
// The wizard over the new document, its project built by Builder, shown
// modally: whether it closed with OK.
bool RunImportIfcWizard(TCaDocument& Document, TCaWorkDirReader& Reader, const TIfcProjectBuilder& Builder);
} // namespace kvld
