/*
 * Connects the scale widgets to a logic object that holds the value, the texts and the options.
 * Typing and ticking go to the logic at once, and Refresh brings its texts back into the widgets.
 * OK asks the logic to judge the input and closes only on its Ok result. LoadSheet is to be called
 * before showing, and its answer tells whether to show at all.
 */
#include "Forms/BoardDialogs/fmScale.h"

#include "Forms/Common/kvldExpressionKeys.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TfrmScale::TfrmScale(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmScale");
    setWindowTitle("比例尺");
    setFixedSize(305, 246);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setGeometry(8, 8, 274, 121);
    TabSheet1 = new QWidget;
    RzPageControl1->addTab(TabSheet1, "标准");
    lblUnits = new QLabel(TabSheet1);
    lblUnits->move(175, 35);
    lblHint = new QLabel("可以输入类似3+5的表达式", TabSheet1);
    lblHint->move(25, 62);
    // The edit box belongs to the dialog, not to the tab page, so its position is in dialog
    // coordinates. It must be created after the tab control to lie above it.
    edtNum = new QLineEdit(QString::fromStdString(FLogic.GetNumText()), this);
    edtNum->setGeometry(34, 60, 144, 20);
    edtNum->setPlaceholderText("可以输入类似3+5的表达式");
    lblNum = new QLabel(this);
    lblNum->setGeometry(8, 135, 274, 20);
    chkAllPages = new QCheckBox("应用比例到所有图纸", this);
    chkAllPages->move(8, 161);
    CheckBox1 = new QCheckBox("自动创建标尺线", this);
    CheckBox1->move(8, 182);
    CheckBox1->setChecked(true);
    btnOk = new QPushButton("确定", this);
    btnOk->setGeometry(124, 207, 75, 29);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(205, 207, 75, 29);
    // An auto-default button with the focus would take Enter as its own click. With this off,
    // Enter reaches keyPressEvent and means OK even when Cancel has the focus.
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    setTabOrder(edtNum, btnOk);
    setTabOrder(btnOk, btnCancel);
    edtNum->installEventFilter(this);
    connect(edtNum, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FLogic.edtNumChange(Text.toStdString());
        lblNum->setText(QString::fromStdString(FLogic.GetNumLabel()));
    });
    connect(chkAllPages, &QCheckBox::toggled, this, [this](bool On) { FLogic.SetApplyToAllSheets(On); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool On) { FLogic.SetAutoRuler(On); });
    connect(btnOk, &QPushButton::clicked, this, [this] { actOKExecute(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        FLogic.actCancelExecute();
        reject();
    });
}

bool TfrmScale::LoadSheet(TCaBluePrint* Sheet)
{
    const bool loaded = FLogic.LoadSheet(Sheet);
    Refresh();
    return loaded;
}

void TfrmScale::Refresh()
{
    // Setting the text moves the cursor and, if it differs, fires textChanged back into the logic,
    // so it is set only when the two really differ.
    if (edtNum->text().toStdString() != FLogic.GetNumText())
        edtNum->setText(QString::fromStdString(FLogic.GetNumText()));
    lblNum->setText(QString::fromStdString(FLogic.GetNumLabel()));
    lblUnits->setText(QString::fromStdString(FLogic.GetUnitText()));
}

void TfrmScale::actOKExecute()
{
    FLogic.actOKExecute();
    // The logic may have changed its texts while judging the input, so they are shown before the
    // outcome is acted on.
    Refresh();
    // Any other result keeps the dialog open, and the focus moves to the number only if the logic
    // asks for it.
    if (FLogic.GetResult() == kvld::TScaleDialog::TResult::Ok)
        accept();
    else if (FLogic.GetFocusNum())
        edtNum->setFocus();
}

void TfrmScale::keyPressEvent(QKeyEvent* Event)
{
    // Handled here and not passed on, so that the base class does not act on Enter as well.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        actOKExecute();
        return;
    }
    QDialog::keyPressEvent(Event);
}

bool TfrmScale::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtNum && kvld::IsExpressionLetterKey(Event))
        return true;
    return QDialog::eventFilter(Watched, Event);
}
