#pragma once
// The name-and-folder page that the project wizards share: its controls are
// the wizard's own, this class keeps them in step with the wizard's logic
// (working folders, the default flag, the resulting project folder) and runs
// the checks of "下一步>".
#include "Forms/Project/kvldNewProject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kvld {

// The entries' captions with their files as item data; Selected made current.
void FillNamedBox(QComboBox* Box, const std::vector<TNamedFile>& Entries, int Selected);

struct TJobInfoControls {
    TNewProjectWizard& FLogic;
    QLineEdit* FJobName;
    QLabel* FProjectPath;
    QRadioButton* FUseDefault;
    QRadioButton* FCustom;
    QLabel* FDefaultFolder;
    QComboBox* FWorkDirs;
    QPushButton* FBrowse;
    QComboBox* FBillLib;

    // The store's folders and flag taken, the flag applied as a click.
    void Enter();
    void UseDefaultChanged(bool UseDefault);
    void FillWorkDirBox();
    void RefreshProjectPath();
    void WorkDirChosen(int Index);
    // "浏览": the folder chosen through Browse (Qt's own when empty).
    void BrowseWorkDir(QWidget* Parent, const std::function<std::optional<std::string>(const std::string&)>& Browse);
    // The checks of "下一步>": a refusal focuses its field and answers false;
    // otherwise the choices are remembered.
    bool Leave();
};

} // namespace kvld
