#pragma once
// The modal note editor "编辑标签": font, size, colours, transparency,
// frame, alignment, the automatic size and centre boxes and the text of a
// label or note; the caller fills it and copies the values back after OK.
#include "Forms/BoardDialogs/kvldEditNote.h"

#include <QDialog>

class QCheckBox;
class QFontComboBox;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace kvld {
class TColorButton;
}

class TfrmEditNote : public QDialog {
    Q_OBJECT

public:
    explicit TfrmEditNote(QWidget* Parent = nullptr);

    // The widgets from the logic's values, and the values from the widgets.
    void ShowValues(const kvld::TEditNote& Values);
    kvld::TEditNote Values() const;
    // Presses the button of the alignment and aligns the memo the same way.
    void SetAlignment(int Alignment);
    int GetAlignment() const;

    QFontComboBox* cbFontName;
    QSpinBox* seFontSize;
    kvld::TColorButton* cbFontColor;
    kvld::TColorButton* cbColor;
    QSlider* tbTransparency;
    kvld::TColorButton* cbBorderColor;
    QToolButton* btnAlignLeft;
    QToolButton* btnAlignCenter;
    QToolButton* btnAlignRight;
    QCheckBox* cbAutoSize;
    QCheckBox* cbAutoCenter;
    QPlainTextEdit* mmNoteText;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
