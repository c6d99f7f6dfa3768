#include "Forms/Properties/fmComLineAreaPxSet.h"

#include "Forms/Properties/fmEccentricBoxes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using TLogic = kvld::TComLineAreaPxSet;

namespace {

constexpr int kBoxLength = 11;

} // namespace

TfrmComLineAreaPxSet::TfrmComLineAreaPxSet(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmComLineAreaPxSet");
    setWindowTitle("线式面偏心距设置");
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(260, 140);
    edtLeftPX = kvld::NewEccentricBox(*this, "edtLeftPX", "左偏心距：", 12, 12, kBoxLength);
    edtRightPX = kvld::NewEccentricBox(*this, "edtRightPX", "右偏心距：", 12, 40, kBoxLength);
    const auto tool = [this](const char* Name, const char* Text, const char* Hint, int Left, void (TLogic::*Action)()) {
        auto* button = new QToolButton(this);
        button->setObjectName(Name);
        button->setText(Text);
        button->setToolTip(Hint);
        button->setGeometry(Left, 70, 70, 22);
        connect(button, &QToolButton::clicked, this, [this, Action] { Run([this, Action] { (FLogic.*Action)(); }); });
        return button;
    };
    rztbtnlraverage = tool("rztbtnlraverage", "左右对分", "左右偏心距平分", 12, &TLogic::Halve);
    rztbtnlrchange = tool("rztbtnlrchange", "⇄", "左右偏心距对换", 88, &TLogic::Swap);
    btn1 = new QPushButton("应用", this);
    btn1->setObjectName("btn1");
    btn1->setGeometry(90, 104, 75, 26);
    btn2 = new QPushButton("关闭", this);
    btn2->setObjectName("btn2");
    btn2->setGeometry(175, 104, 75, 26);

    for (const TLogic::TBox box : {TLogic::bxLeft, TLogic::bxRight}) {
        QLineEdit* edit = box == TLogic::bxLeft ? edtLeftPX : edtRightPX;
        connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& Text) {
            FLogic.KeyPressed();
            Run([this, box, Text] { FLogic.BoxChanged(box, Text.toStdString()); });
        });
        connect(edit, &QLineEdit::returnPressed, this, [this] { Run([this] { FLogic.Apply(); }); });
    }
    connect(btn1, &QPushButton::clicked, this, [this] { Run([this] { FLogic.Apply(); }); });
    connect(btn2, &QPushButton::clicked, this, &QDialog::hide);

    FGate.Bind(*this, FLogic, &FLogic, [this] { RefreshBoxes(); });
}

void TfrmComLineAreaPxSet::Run(const std::function<void()>& Action)
{
    if (FRefreshing)
        return;
    Action();
    RefreshBoxes();
}

void TfrmComLineAreaPxSet::RefreshBoxes()
{
    FRefreshing = true;
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    for (const TLogic::TBox box : {TLogic::bxLeft, TLogic::bxRight}) {
        QLineEdit* edit = box == TLogic::bxLeft ? edtLeftPX : edtRightPX;
        if (edit->text().toStdString() != FLogic.Text(box))
            edit->setText(QString::fromStdString(FLogic.Text(box)));
    }
    FRefreshing = false;
}

bool TfrmComLineAreaPxSet::ShowForSelection(int Left, int Top)
{
    SetScreenPosition(Left, Top);
    return FGate.ShowAfter(*this, [this] { return FLogic.Refresh(); });
}

void TfrmComLineAreaPxSet::CloseDialog()
{
    FLogic.Forget();
    hide();
}
