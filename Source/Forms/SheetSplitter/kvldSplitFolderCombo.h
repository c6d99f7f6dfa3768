#pragma once
// The save-folder combo of the splitter's preview and batch saving, over the
// remembered folders: the first selected, the hint showing the text, a chosen
// item moved to the top, the browse button's folder put at the top, and the
// drop-down as wide as its widest item + 40 pixels.
#include "Forms/SheetSplitter/kvldSplitSaveDirs.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QPushButton;
class QToolButton;
class QWidget;

namespace kvld {

// The controls the preview and the batch saving share: the editable folder
// combo cbbSavePath with btnBrowse, and the actions actSave "保存" and
// actExit "取消".
struct TSplitSaveControls {
    QComboBox* SavePath;
    QPushButton* Browse;
    QAction* Save;
    QAction* Exit;
};
TSplitSaveControls CreateSplitSaveControls(QWidget* Parent);
// A text button for the action.
QToolButton* SplitActionButton(QAction* Action, QWidget* Parent);

class TSplitFolderCombo : public QObject {
    Q_OBJECT

public:
    TSplitFolderCombo(QComboBox& Combo, QPushButton& Browse, TSplitSaveDirs& Dirs);

    // The combo filled from the remembered folders.
    void Fill();
    std::string Text() const;

    // Asks for a folder ("请选择目录", starting at the combo's text); empty
    // when none was chosen. A folder dialog unless replaced.
    std::function<QString(const QString& Start)> ChooseFolder;

private:
    void Chosen(int Index);
    void Browse();
    void ShowHint();

    QComboBox& FCombo;
    TSplitSaveDirs& FDirs;
};

} // namespace kvld
