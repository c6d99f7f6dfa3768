/*
 * Runs a dialog with four bar-layer groups, each holding an X box, a Y box and a check box that
 * makes Y mirror X. FLogic supplies the choices in LoadFromProject and judges the entered texts in
 * btnOkClick. Both walk the boxes by the index Boxes() gives, so that order ties the widgets to
 * the logic's entries. The layout is absolute and is worked out again when a project is loaded, as
 * the temperature group may be hidden.
 */
#include "Forms/BoardDialogs/fmBoardSteelXYDispose.h"

#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The two form heights differ by 93, one kGroupStep, because the shorter form drops one group. A
// step is the 86 of a group plus a gap of 7.
constexpr int kFormHeight = 465;
constexpr int kRaftFormHeight = 372;
constexpr int kGroupHeight = 86;
constexpr int kGroupStep = 93;

QString Text(const std::string& Value) { return QString::fromStdString(Value); }

} // namespace

TfrmBoardSteelXYDispose::TfrmBoardSteelXYDispose(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmBoardSteelXYDispose");
    setWindowTitle("智能布置");
    // X, Y and Check are references to the members, so the helper fills them in as it builds the
    // group. The inner lambdas capture by value and thus copy the pointers, which stay good after
    // the helper has returned.
    const auto group = [this](const char* Caption, int Row, QComboBox*& X, QComboBox*& Y, QCheckBox*& Check,
                              const char* XName, const char* YName, const char* CheckName) {
        auto* box = new QGroupBox(Caption, this);
        box->setGeometry(10, 8 + Row * kGroupStep, 380, kGroupHeight);
        (new QLabel("X方向", box))->move(14, 26);
        (new QLabel("Y方向", box))->move(14, 56);
        X = new QComboBox(box);
        X->setObjectName(XName);
        X->setEditable(true);
        X->setGeometry(70, 22, 220, 24);
        Y = new QComboBox(box);
        Y->setObjectName(YName);
        Y->setEditable(true);
        Y->setGeometry(70, 52, 220, 24);
        Check = new QCheckBox("同X方向", box);
        Check->setObjectName(CheckName);
        Check->setGeometry(300, 54, 76, 22);
        Check->setChecked(true);
        Y->setEnabled(false);
        // clicked is raised by the user and not by setChecked(), so code that sets the check has
        // to enable or disable Y itself. X's text is copied on unchecking too: Y then starts from
        // it.
        connect(Check, &QCheckBox::clicked, this, [X, Y, Check] {
            Y->setEnabled(!Check->isChecked());
            Y->setEditText(X->currentText());
        });
        // Picking a list item changes the edit text as well, so Y follows both typing and picking.
        connect(X, &QComboBox::editTextChanged, this, [Y, Check](const QString& Value) {
            if (Check->isChecked())
                Y->setEditText(Value);
        });
        X->installEventFilter(this);
        Y->installEventFilter(this);
        return box;
    };
    grpTopSteel = group("面筋", 0, cbbTopX, cbbTopY, chkTopY, "cbbTopX", "cbbTopY", "chkTopY");
    grpBottomSteel = group("底筋", 1, cbbBottomX, cbbBottomY, chkBottomY, "cbbBottomX", "cbbBottomY", "chkBottomY");
    grpMiddleSteel =
        group("中间层筋", 2, cbbMiddleX, cbbMiddleY, chkMiddleY, "cbbMiddleX", "cbbMiddleY", "chkMiddleY");
    grpTemperatureSteel = group("温度筋", 3, cbbTempratureX, cbbTempratureY, chkTempratureY, "cbbTempratureX",
                                "cbbTempratureY", "chkTempratureY");
    grpTemperatureSteel->setObjectName("grpTemperatureSteel");
    chkSelectAxisNet = new QCheckBox("选择参照轴网", this);
    chkSelectAxisNet->setObjectName("chkSelectAxisNet");
    cbbAxis = new QComboBox(this);
    cbbAxis->setObjectName("cbbAxis");
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    for (QWidget* control : std::initializer_list<QWidget*>{chkSelectAxisNet, cbbAxis})
        control->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    ArrangeForSubClass(false);
}

std::array<QComboBox*, kvld::kBoardSteelXYEntries> TfrmBoardSteelXYDispose::Boxes() const
{
    // Even indexes are X and odd ones Y: 4 is the middle layer's X, 5 its Y. Another order would
    // hand the texts to the wrong entries of FLogic.
    return {cbbTopX, cbbTopY, cbbBottomX, cbbBottomY, cbbMiddleX, cbbMiddleY, cbbTempratureX, cbbTempratureY};
}

std::array<QCheckBox*, 4> TfrmBoardSteelXYDispose::YChecks() const
{
    return {chkTopY, chkBottomY, chkMiddleY, chkTempratureY};
}

void TfrmBoardSteelXYDispose::ArrangeForSubClass(bool HideTemperature)
{
    grpTemperatureSteel->setVisible(!HideTemperature);
    const int height = HideTemperature ? kRaftFormHeight : kFormHeight;
    // The controls below the groups follow the last group shown.
    const int below = 8 + (HideTemperature ? 3 : 4) * kGroupStep;
    // With four groups below is 8 + 4 * 93 = 380, with three it is 287.
    chkSelectAxisNet->setGeometry(20, below + 4, 110, 22);
    cbbAxis->setGeometry(134, below + 2, 180, 24);
    btnOk->setGeometry(110, below + 40, 80, 27);
    btnCancel->setGeometry(210, below + 40, 80, 27);
    setFixedSize(400, height - 38);
}

void TfrmBoardSteelXYDispose::LoadFromProject(TCaProject* Project)
{
    if (!FLogic.LoadFromProject(Project))
        return;
    ArrangeForSubClass(FLogic.GetTemperatureHidden());
    const auto boxes = Boxes();
    for (int i = 0; i < kvld::kBoardSteelXYEntries; ++i) {
        boxes[i]->clear();
        for (const kvld::TBoardSteelXYItem& item : FLogic.Items[i])
            boxes[i]->addItem(Text(item.Text));
        // Adding to an empty combo box selects its first item; this blanks the field again.
        boxes[i]->setEditText(QString());
    }
    for (QCheckBox* check : YChecks())
        check->setChecked(true);
    // setChecked() does not raise clicked, so the Y boxes at the odd indexes are disabled here to
    // match their checks.
    for (int i = 1; i < kvld::kBoardSteelXYEntries; i += 2)
        boxes[i]->setEnabled(false);
    cbbAxis->clear();
    for (const kvld::TBoardSteelXYNet& net : FLogic.Nets)
        cbbAxis->addItem(Text(net.Text));
    cbbAxis->setCurrentIndex(cbbAxis->count() > 0 ? 0 : -1);
}

void TfrmBoardSteelXYDispose::btnOkClick()
{
    const auto boxes = Boxes();
    // The first refused entry ends the pass: its message is shown, its box is given the focus and
    // the dialog stays open. A disabled Y box is read like the others, as it holds the mirrored
    // text.
    for (int i = 0; i < kvld::kBoardSteelXYEntries; ++i) {
        std::string message;
        if (!FLogic.TakeEntry(i, boxes[i]->currentText().toStdString(), message)) {
            kvld::ShowInformation(message);
            boxes[i]->setFocus();
            return;
        }
    }
    FLogic.TakeAxisNet(chkSelectAxisNet->isChecked(), cbbAxis->currentText().toStdString());
    accept();
}

bool TfrmBoardSteelXYDispose::eventFilter(QObject* Watched, QEvent* Event)
{
    // Enter moves on to the next control.
    if (Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is swallowed after moving on, since Enter could otherwise reach the dialog
            // and press its default button.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
