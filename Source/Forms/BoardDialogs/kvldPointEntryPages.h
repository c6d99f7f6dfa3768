#pragma once
// The widgets the two point dialogs ("线段终点定位", "顶点定位") share: the page
// of horizontal and vertical distances typed as expressions with their
// values beside them, the page of length and angle, the unit labels, the
// check box that stops the dialog and the OK and Cancel buttons.
class QCheckBox;
class QDialog;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kvld {

struct TPointEntryPages {
    QTabWidget* Pages = nullptr;
    QWidget* Distance = nullptr;
    QLineEdit* XEdit = nullptr;
    QLineEdit* YEdit = nullptr;
    QLabel* XNum = nullptr;
    QLabel* YNum = nullptr;
    QWidget* Angle = nullptr;
    QDoubleSpinBox* Length = nullptr;
    QDoubleSpinBox* AngleEdit = nullptr;
    QLabel* Units[3] = {};
    QCheckBox* DontAsk = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};

// Builds them on Dialog; the check box takes the caption given.
TPointEntryPages BuildPointEntryPages(QDialog& Dialog, const char* DontAskCaption);

} // namespace kvld
