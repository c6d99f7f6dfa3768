/*
 * Edits the floor text of a sheet in a window that does not block the rest of the program. The
 * logic object holds the page name and the text; ShowLogic copies them into the widgets after each
 * change of sheet, and actOKExecute writes the edited text back before confirming.
 */
#include "Forms/Sheets/fmModPageFloor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmModPageFloor::TfrmModPageFloor(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("修改图纸楼层");
    setModal(false);
    lblPageName = new QLabel("图纸名称", this);
    edtFloor = new QLineEdit(this);
    btnOK = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    btnOK->setDefault(true);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("图纸:", this), 0, 0);
    grid->addWidget(lblPageName, 0, 1);
    grid->addWidget(new QLabel("楼层:", this), 1, 0);
    grid->addWidget(edtFloor, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(grid);
    panel->addLayout(buttons);
    // Lower-case Latin letters are typed as capitals.
    connect(edtFloor, &QLineEdit::textEdited, this, [this](const QString& Text) {
        // FloorKey gets the UTF-8 text byte by byte, so it has to leave the bytes of non-Latin
        // characters unchanged.
        std::string text = Text.toStdString();
        for (char& c : text)
            c = kvld::TModPageFloor::FloorKey(c);
        if (QString::fromStdString(text) != Text) {
            // setText puts the cursor at the end, so its place is restored: "b" typed inside "1F"
            // gives "1bF" with the cursor at 2, then "1BF" with the cursor again at 2. setText
            // does not emit textEdited, so the handler does not call itself.
            const int cursor = edtFloor->cursorPosition();
            edtFloor->setText(QString::fromStdString(text));
            edtFloor->setCursorPosition(cursor);
        }
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { actOKExecute(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmModPageFloor::ShowLogic()
{
    lblPageName->setText(QString::fromStdString(FLogic.GetPageName()));
    edtFloor->setText(QString::fromStdString(FLogic.GetFloorText()));
}

void TfrmModPageFloor::SetSheet(TCaBluePrint* Sheet)
{
    FLogic.SetSheet(Sheet);
    ShowLogic();
}

void TfrmModPageFloor::Clear()
{
    FLogic.Clear();
    ShowLogic();
}

void TfrmModPageFloor::RefreshView()
{
    FLogic.RefreshView();
    ShowLogic();
}

void TfrmModPageFloor::actOKExecute()
{
    FLogic.SetFloorText(edtFloor->text().toStdString());
    if (FLogic.OK()) {
        if (FLogic.GetModalResult() == 1)
            setResult(QDialog::Accepted);
        // Hiding, unlike accept, emits neither accepted nor finished; the outcome is only in the
        // result code.
        hide();
    } else if (FLogic.FocusFloorEdit()) {
        edtFloor->setFocus();
    }
}

void TfrmModPageFloor::enterEvent(QEnterEvent* Event)
{
    // Text is selected only when the focus was elsewhere, so the pointer coming back during typing
    // does not select what was typed.
    if (!edtFloor->hasFocus()) {
        edtFloor->setFocus();
        edtFloor->selectAll();
    }
    QDialog::enterEvent(Event);
}
