/*
 * Builds the grid dialog and carries text between its four line edits and the widget-free logic in
 * FLogic. SetValues sends numbers through the logic into the edits, and Logic pulls the edits'
 * current texts back. OK runs the logic's check on those texts and closes the dialog only when no
 * field fails.
 */
#include "Forms/ShapeEditor/fmSetGridPropertyPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmSetGridPropertyPage::TfrmSetGridPropertyPage(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSetGridPropertyPage");
    setWindowTitle("定义网格");
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    // The position in these arrays is also the TField value that SetValues and Logic cast from i,
    // so captions, names and edits must keep the order of that enum.
    const char* captions[] = {"水平方向总长（mm）：", "水平方向间距（mm）：", "垂直方向总长（mm）：",
                              "垂直方向间距（mm）："};
    const char* names[] = {"actLevellength", "actLevelSpace", "actPerpendicularLength", "actPerpendicularSpace"};
    for (int i = 0; i < 4; ++i) {
        Labels[i] = new QLabel(QString::fromUtf8(captions[i]), this);
        Edits[i] = new QLineEdit(this);
        Edits[i]->setObjectName(names[i]);
        Edits[i]->installEventFilter(this);
        fields->addWidget(Labels[i], i, 0);
        fields->addWidget(Edits[i], i, 1);
    }
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    btnSave = new QPushButton("确定", this);
    btnSave->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSetGridPropertyPage::SetValues(int HorizontalLength, int HorizontalSpacing, int VerticalLength,
                                        int VerticalSpacing)
{
    FLogic.SetValues(HorizontalLength, HorizontalSpacing, VerticalLength, VerticalSpacing);
    for (int i = 0; i < 4; ++i)
        Edits[i]->setText(QString::fromStdString(FLogic.GetText(static_cast<kvld::TSetGridPropertyPage::TField>(i))));
}

kvld::TSetGridPropertyPage& TfrmSetGridPropertyPage::Logic()
{
    // More than a getter: each call overwrites the logic's four texts with what the edits hold, so
    // a check made through it works on the current input.
    for (int i = 0; i < 4; ++i)
        FLogic.SetText(static_cast<kvld::TSetGridPropertyPage::TField>(i), Edits[i]->text().toStdString());
    return FLogic;
}

void TfrmSetGridPropertyPage::btnSaveClick()
{
    // A negative result means that no field failed; otherwise it is the index of the edit to
    // correct, which gets the focus while the dialog stays open.
    const int failing = Logic().btnSaveClick();
    if (failing < 0) {
        accept();
        return;
    }
    Edits[failing]->setFocus();
}

bool TfrmSetGridPropertyPage::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress
        && std::find(Edits.begin(), Edits.end(), Watched) != Edits.end()) {
        // Keys without text, such as the arrows, pass through. Otherwise the first character
        // decides, and returning true keeps a refused key from the edit.
        const QString text = static_cast<QKeyEvent*>(Event)->text();
        if (!text.isEmpty() && !kvld::TSetGridPropertyPage::EditKeyPress(text.at(0).unicode()))
            return true;
    }
    return QDialog::eventFilter(Watched, Event);
}
