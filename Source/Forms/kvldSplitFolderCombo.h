#pragma once
// The save-folder combo of the splitter's preview and batch saving, over the
// remembered folders: the first selected, the hint showing the text, a chosen
// item moved to the top, the browse button's folder put at the top, and the
// drop-down as wide as its widest item + 40 pixels.
#include "Forms/kvldSplitSaveDirs.h"

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QPushButton;

namespace kvld {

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
