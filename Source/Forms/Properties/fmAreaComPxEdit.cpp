#include "Forms/Properties/fmAreaComPxEdit.h"

#include "Forms/Properties/fmEccentricBoxes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using TLogic = kvld::TAreaComPxEdit;

namespace {

constexpr int kBoxLength = 16;

} // namespace

TfrmAreaComPxEdit::TfrmAreaComPxEdit(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAreaComPxEdit");
    setWindowTitle("柱偏心距设置");
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(260, 200);
    edtLeftPX = kvld::NewEccentricBox(*this, "edtLeftPX", "左偏心距：", 12, 12, kBoxLength);
    edtRightPX = kvld::NewEccentricBox(*this, "edtRightPX", "右偏心距：", 12, 40, kBoxLength);
    edtUpPx = kvld::NewEccentricBox(*this, "edtUpPx", "上偏心距：", 12, 68, kBoxLength);
    edtDownPx = kvld::NewEccentricBox(*this, "edtDownPx", "下偏心距：", 12, 96, kBoxLength);
    const auto tool = [this](const char* Name, const char* Text, const char* Hint, int Left,
                             void (TLogic::*Action)()) {
        auto* button = new QToolButton(this);
        button->setObjectName(Name);
        button->setText(Text);
        button->setToolTip(Hint);
        button->setGeometry(Left, 126, 58, 22);
        connect(button, &QToolButton::clicked, this, [this, Action] { Run([this, Action] { (FLogic.*Action)(); }); });
        return button;
    };
    rztbtnlraverage = tool("rztbtnlraverage", "左右对分", "左右偏心距平分", 8, &TLogic::HalveLeftRight);
    rztbtnlrchange = tool("rztbtnlrchange", "左右对换", "左右偏心距对换", 70, &TLogic::SwapLeftRight);
    rztbtnudaverage = tool("rztbtnudaverage", "上下对分", "上下偏心距平分", 132, &TLogic::HalveUpDown);
    rztbtnudchange = tool("rztbtnudchange", "⇅", "上下偏心距对换", 194, &TLogic::SwapUpDown);
    btn1 = new QPushButton("应用", this);
    btn1->setObjectName("btn1");
    btn1->setGeometry(90, 162, 75, 26);
    btnExit = new QPushButton("关闭", this);
    btnExit->setObjectName("btnExit");
    btnExit->setGeometry(175, 162, 75, 26);

    for (const TLogic::TBox box : {TLogic::bxLeft, TLogic::bxRight, TLogic::bxUp, TLogic::bxDown}) {
        connect(Box(box), &QLineEdit::textEdited, this, [this, box](const QString& Text) {
            FLogic.KeyPressed(box);
            Run([this, box, Text] { FLogic.BoxChanged(box, Text.toStdString()); });
        });
        connect(Box(box), &QLineEdit::returnPressed, this, [this] { Run([this] { FLogic.Apply(); }); });
    }
    connect(btn1, &QPushButton::clicked, this, [this] { Run([this] { FLogic.Apply(); }); });
    connect(btnExit, &QPushButton::clicked, this, &QDialog::hide);

    FGate.Bind(*this, FLogic, &FLogic, [this] { RefreshBoxes(); });
}

QLineEdit* TfrmAreaComPxEdit::Box(TLogic::TBox Box) const
{
    switch (Box) {
    case TLogic::bxLeft: return edtLeftPX;
    case TLogic::bxRight: return edtRightPX;
    case TLogic::bxUp: return edtUpPx;
    case TLogic::bxDown: break;
    }
    return edtDownPx;
}

void TfrmAreaComPxEdit::Run(const std::function<void()>& Action)
{
    if (FRefreshing)
        return;
    Action();
    RefreshBoxes();
}

void TfrmAreaComPxEdit::RefreshBoxes()
{
    FRefreshing = true;
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    for (const TLogic::TBox box : {TLogic::bxLeft, TLogic::bxRight, TLogic::bxUp, TLogic::bxDown})
        if (Box(box)->text().toStdString() != FLogic.Text(box))
            Box(box)->setText(QString::fromStdString(FLogic.Text(box)));
    FRefreshing = false;
}

void TfrmAreaComPxEdit::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FLogic.Refresh();
}

bool TfrmAreaComPxEdit::ShowForShape(TCaDigitizerShape& Shape, int Left, int Top)
{
    if (!TLogic::CanEditShape(&Shape)) {
        hide();
        return false;
    }
    SetScreenPosition(Left, Top);
    return FGate.ShowAfter(*this, [this] {
        FLogic.Refresh();
        return true;
    });
}
