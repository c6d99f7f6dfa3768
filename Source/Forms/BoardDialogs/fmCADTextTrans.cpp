/*
 * Shows and edits the input of the translate command in a modeless tool window. Each edit goes to
 * the command's input object, and Refresh then reads the fields back, so whatever the input has
 * changed appears at once. The view class further down adapts the window to the interface the
 * command calls, and the installer registers the factory that makes it. Closing the window is
 * reported to the command, hiding it is not.
 */
#include "Forms/BoardDialogs/fmCADTextTrans.h"

#include "BusiModel/Commands/CadRecognition/unCaCADTextTransCommand.h"
#include "Forms/BoardDialogs/kvldBoardFormOf.h"
#include "Forms/DrawingBoard/fmImage.h"

#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

TfrmCADTextTrans::TfrmCADTextTrans(TCaCADTextTransCommand& Command, QWidget* Parent)
    : QWidget(Parent, Qt::Tool), FCommand(Command)
{
    setObjectName("frmCADTextTrans");
    setWindowTitle("转换钢筋级别符号");
    auto* grid = new QGridLayout(this);
    edtSteel = new QLineEdit(this);
    edtSteel->setObjectName("edtSteel");
    edtSteelOld = new QLineEdit(this);
    edtSteelOld->setObjectName("edtSteelOld");
    cbbSteelNew = new QComboBox(this);
    cbbSteelNew->setObjectName("cbbSteelNew");
    // Filled before the signals are connected, so the index change caused by the first item
    // reaches no slot. The item order has to stay that of Grades(), as the index is passed on as
    // it is.
    for (const kvld::TSteelGrade& grade : kvld::TCADTextTransInput::Grades())
        cbbSteelNew->addItem(QString::fromUtf8(grade.Item.data(), static_cast<int>(grade.Item.size())));
    grid->addWidget(new QLabel("待转换钢筋描述", this), 0, 0);
    grid->addWidget(edtSteel, 0, 1);
    grid->addWidget(new QLabel("钢筋级别特征码", this), 1, 0);
    grid->addWidget(edtSteelOld, 1, 1);
    grid->addWidget(new QLabel("表示的钢筋级别", this), 2, 0);
    grid->addWidget(cbbSteelNew, 2, 1);
    auto* buttons = new QHBoxLayout;
    btnChange = new QPushButton("转化", this);
    btnChange->setObjectName("btnChange");
    btnCancel = new QPushButton("结束", this);
    btnCancel->setObjectName("btnCancel");
    buttons->addStretch();
    buttons->addWidget(btnChange);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // textEdited is raised by typing and not by setText(), whereas currentIndexChanged also
    // follows setCurrentIndex(); hence the guard in cbbSteelNewChange.
    connect(edtSteel, &QLineEdit::textEdited, this, &TfrmCADTextTrans::edtSteelChange);
    connect(edtSteelOld, &QLineEdit::textEdited, this, &TfrmCADTextTrans::edtSteelOldChange);
    connect(cbbSteelNew, &QComboBox::currentIndexChanged, this, &TfrmCADTextTrans::cbbSteelNewChange);
    connect(btnChange, &QPushButton::clicked, this, &TfrmCADTextTrans::btnChangeClick);
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
    Refresh();
}

void TfrmCADTextTrans::Refresh()
{
    const kvld::TCADTextTransInput& input = FCommand.GetInput();
    FRefreshing = true;
    const QSignalBlocker blockSteel(edtSteel);
    const QSignalBlocker blockOld(edtSteelOld);
    const QSignalBlocker blockNew(cbbSteelNew);
    // Setting an equal text would still move the cursor to the end, which would disturb typing in
    // the middle of a field.
    if (edtSteel->text().toStdString() != input.GetSteel())
        edtSteel->setText(QString::fromStdString(input.GetSteel()));
    if (edtSteelOld->text().toStdString() != input.GetSteelOld())
        edtSteelOld->setText(QString::fromStdString(input.GetSteelOld()));
    cbbSteelNew->setCurrentIndex(input.GetGradeIndex());
    btnChange->setEnabled(input.GetChangeEnabled());
    FRefreshing = false;
}

void TfrmCADTextTrans::edtSteelChange(const QString& Text)
{
    FCommand.GetInput().SteelChanged(Text.toStdString());
    Refresh();
}

void TfrmCADTextTrans::edtSteelOldChange(const QString& Text)
{
    FCommand.GetInput().SteelOldChanged(Text.toStdString());
    Refresh();
}

void TfrmCADTextTrans::cbbSteelNewChange(int Index)
{
    if (FRefreshing)
        return;
    FCommand.GetInput().SteelNewChanged(Index);
    Refresh();
}

void TfrmCADTextTrans::btnChangeClick()
{
    // The drawing is refreshed after the translation so that it can show the outcome. The window
    // is not closed here.
    FCommand.Execute();
    FCommand.RefreshDrawing();
}

// Reached by the title bar's close button as well as by btnCancel, whose click calls close(). The
// command is told last, since the closing ends it and nothing of the window is used afterwards.
void TfrmCADTextTrans::closeEvent(QCloseEvent* Event)
{
    QWidget::closeEvent(Event);
    FCommand.WindowClosed();
}

namespace {

// The window lives with the board's top-level window once attached; the
// command only points at it.
class TCADTextTransView : public ICaCADTextTransView {
public:
    explicit TCADTextTransView(TCaCADTextTransCommand& Command) : FForm(new TfrmCADTextTrans(Command)) {}
    ~TCADTextTransView() override
    {
        // FForm is null when a parent window took the form down first; without an application
        // object no widget is deleted.
        if (QApplication::instance())
            delete FForm.data();
    }

    void AttachTo(IImageForm* View) override
    {
        if (!FForm)
            return;
        if (TfrmImage* form = kvld::BoardFormOf(View)) {
            // Reparenting hides the window, so it is done only when the top-level window differs;
            // a later Show() is then needed.
            if (FForm->parentWidget() != form->window())
                FForm->setParent(form->window(), Qt::Tool);
            FAnchor = form->Image;
        }
    }
    void Refresh() override
    {
        if (FForm)
            FForm->Refresh();
    }
    void Show() override
    {
        // A window already visible is left where it is, so repeated calls do not move it.
        if (!FForm || FForm->isVisible())
            return;
        // First shown over the plan's top-left corner, later where the user left it.
        if (!FPlaced && FAnchor) {
            FForm->move(FAnchor->mapToGlobal(QPoint(5, 5)));
            // Stays set across Hide(). Without an anchor the flag remains false, and placing is
            // tried again at the next Show().
            FPlaced = true;
        }
        FForm->show();
    }
    void Hide() override
    {
        if (FForm)
            FForm->hide();
    }

private:
    QPointer<TfrmCADTextTrans> FForm;
    // Null until AttachTo finds a board, and again once that image widget is destroyed.
    QPointer<QWidget> FAnchor;
    bool FPlaced = false;
};

} // namespace

void kvld::InstallCADTextTransView()
{
    TCaCADTextTransCommand::SetViewFactory([](TCaCADTextTransCommand& Command) {
        return std::unique_ptr<ICaCADTextTransView>(std::make_unique<TCADTextTransView>(Command));
    });
}
