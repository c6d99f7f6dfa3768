/*
 * Builds the controls for choosing a save folder and keeps the combo in step with the remembered
 * folders. A pick or a browsed folder changes the TSplitSaveDirs list first, and Fill then
 * rebuilds the combo from it, so row numbers match list positions. The list is borrowed and must
 * outlive the combo object.
 */
#include "Forms/SheetSplitter/kvldSplitFolderCombo.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace kvld {

TSplitSaveControls CreateSplitSaveControls(QWidget* Parent)
{
    // The initialisers follow the member order of TSplitSaveControls; Parent owns the four
    // objects.
    TSplitSaveControls controls{new QComboBox(Parent), new QPushButton("...", Parent), new QAction("保存", Parent),
                                new QAction("取消", Parent)};
    controls.SavePath->setObjectName("cbbSavePath");
    controls.SavePath->setEditable(true);
    controls.Browse->setObjectName("btnBrowse");
    controls.Save->setObjectName("actSave");
    controls.Exit->setObjectName("actExit");
    return controls;
}

QToolButton* SplitActionButton(QAction* Action, QWidget* Parent)
{
    auto* button = new QToolButton(Parent);
    button->setDefaultAction(Action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// Parented to the combo, so Qt deletes this object with it and FCombo does not dangle.
TSplitFolderCombo::TSplitFolderCombo(QComboBox& Combo, QPushButton& Browse, TSplitSaveDirs& Dirs)
    : QObject(&Combo), FCombo(Combo), FDirs(Dirs)
{
    ChooseFolder = [this](const QString& Start) {
        return QFileDialog::getExistingDirectory(FCombo.window(), "请选择目录", Start);
    };
    // activated reports user picks only, so setCurrentIndex in Fill does not lead back into
    // Chosen.
    connect(&FCombo, qOverload<int>(&QComboBox::activated), this, &TSplitFolderCombo::Chosen);
    connect(&FCombo, &QComboBox::editTextChanged, this, &TSplitFolderCombo::ShowHint);
    connect(&Browse, &QPushButton::clicked, this, &TSplitFolderCombo::Browse);
}

void TSplitFolderCombo::Fill()
{
    FCombo.clear();
    int widest = 0;
    const QFontMetrics metrics(FCombo.font());
    for (const std::string& folder : FDirs.Items()) {
        const QString text = QString::fromStdString(folder);
        FCombo.addItem(text);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    FCombo.view()->setMinimumWidth(widest + 40);
    if (FCombo.count() > 0)
        FCombo.setCurrentIndex(0);
    // Called directly because editTextChanged need not fire when the text stays the same.
    ShowHint();
}

std::string TSplitFolderCombo::Text() const { return FCombo.currentText().toStdString(); }

void TSplitFolderCombo::Chosen(int Index)
{
    // Row 0 is already at the top, and a negative index means no row.
    if (Index <= 0)
        return;
    FDirs.Choose(static_cast<std::size_t>(Index));
    Fill();
}

void TSplitFolderCombo::Browse()
{
    const QString folder = ChooseFolder(FCombo.currentText());
    // An empty answer is a cancelled dialog; list and typed text stay as they are.
    if (folder.isEmpty())
        return;
    FDirs.Browsed(folder.toStdString());
    Fill();
}

void TSplitFolderCombo::ShowHint() { FCombo.setToolTip(FCombo.currentText()); }

} // namespace kvld
