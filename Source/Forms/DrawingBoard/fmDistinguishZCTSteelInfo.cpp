/*
 * Shows and edits the texts of one pile cap for the recognition by point. The handlers follow one
 * cycle: ReadTexts copies the boxes into FLogic.Texts, FLogic decides, and ShowTexts writes the
 * result back, so the boxes and the logic agree after each check. OK and Cancel only report to
 * FCommand, which may be unset. The chosen steel layout decides whether the board or the girder
 * group is visible.
 */
#include "Forms/DrawingBoard/fmDistinguishZCTSteelInfo.h"

#include "Forms/Common/fmSelectLimbs.h"
#include "Platform/Core/kvldNotifier.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

using TLogic = kvld::TDistinguishZCTSteelInfo;

// Passes the length along, because a string_view need not end in a null character.
QString Q(std::string_view Text) { return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())); }

} // namespace

TfrmDistinguishZCTSteelInfo::TfrmDistinguishZCTSteelInfo(QWidget* Parent)
    : QWidget(Parent, Qt::Tool), OnChooseLimbLayout(&kvld::ChooseLimbLayout)
{
    setObjectName("frmDistinguishZCTSteelInfo");
    setWindowTitle("点选识别桩承台");
    auto* layout = new QVBoxLayout(this);
    // Makes a titleless group with its own form layout and stacks it below the previous one, so
    // the calls below fix the order on screen.
    const auto group = [this, layout](const char* Name) {
        auto* made = new QGroupBox(this);
        made->setObjectName(Name);
        layout->addWidget(made);
        return std::pair{made, new QFormLayout(made)};
    };
    auto [common, commonRows] = group("grpCommon");
    auto [board, boardRows] = group("grpBoard");
    auto [girder, girderRows] = group("grpGirder");
    grpCommon = common;
    grpBoard = board;
    grpGirder = girder;

    edtName = new QLineEdit(grpCommon);
    edtName->setObjectName("edtName");
    commonRows->addRow("名  称：", edtName);
    struct TRow {
        TBox Box;
        const char* Name;
        const char* Caption;
        QGroupBox* Group;
        QFormLayout* Rows;
    };
    // The table order is the order of the rows within each group. The bxCount entry stands for the
    // steel layout box, which has no TBox value of its own.
    const TRow rows[] = {
        {TBox::bxDing, "ComBoxDing", "顶标高(mm)：", grpCommon, commonRows},
        {TBox::bxHeight, "ComBoxHeight", "高度(mm):", grpCommon, commonRows},
        {TBox::bxCount, "ComBoxReinforcement", "配筋形式：", grpCommon, commonRows},
        {TBox::bxSideBar, "ComBoxSideBar", "侧面钢筋:", grpCommon, commonRows},
        {TBox::bxCrosswise, "ComBoxCrosswise", "横向受力筋:", grpBoard, boardRows},
        {TBox::bxLengthwise, "ComBoxLengthwise", "纵向受力筋:", grpBoard, boardRows},
        {TBox::bxTop, "ComBoxTop", "上部受力筋:", grpGirder, girderRows},
        {TBox::bxBottom, "ComBoxBottom", "下部受力筋:", grpGirder, girderRows},
        {TBox::bxHoop, "ComBoxHoop", "箍  筋:", grpGirder, girderRows},
        {TBox::bxTieBar, "ComBoxTieBar", "拉  筋:", grpGirder, girderRows},
    };
    for (const TRow& row : rows) {
        auto* combo = new QComboBox(row.Group);
        combo->setObjectName(row.Name);
        row.Rows->addRow(row.Caption, combo);
        // bxCount is also the size of FCombos, so storing this box under it would write one past
        // the end; it goes to its own member instead. It stays uneditable and offers just the
        // three layouts.
        if (row.Box == TBox::bxCount) {
            ComBoxReinforcement = combo;
            for (std::string_view layout : {kvld::kBoardLayout, kvld::kRingLayout, kvld::kGirderLayout})
                combo->addItem(Q(layout));
            continue;
        }
        combo->setEditable(true);
        // Enter in the box must not add the typed text to the list, which ShowTexts fills from
        // FLogic.
        combo->setInsertPolicy(QComboBox::NoInsert);
        FCombos[row.Box] = combo;
        // A copy for the lambdas, which outlive the local table that row refers to.
        const TBox box = row.Box;
        // textEdited comes from typing only, not from setEditText. LastEdited therefore names the
        // box the user last typed in, which is where ValidateInput puts the focus.
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, box] { FLogic.LastEdited = box; });
        // Emitted on Enter as well as when the focus leaves, so both run the exit check.
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, box] { BoxExit(box); });
    }
    ComBoxDing = FCombos[TBox::bxDing];
    ComBoxHeight = FCombos[TBox::bxHeight];
    ComBoxSideBar = FCombos[TBox::bxSideBar];
    ComBoxCrosswise = FCombos[TBox::bxCrosswise];
    ComBoxLengthwise = FCombos[TBox::bxLengthwise];
    ComBoxTop = FCombos[TBox::bxTop];
    ComBoxBottom = FCombos[TBox::bxBottom];
    ComBoxHoop = FCombos[TBox::bxHoop];
    ComBoxTieBar = FCombos[TBox::bxTieBar];

    btnNum = new QLineEdit(grpGirder);
    btnNum->setObjectName("btnNum");
    girderRows->addRow("肢  数:", btnNum);
    QAction* choose = btnNum->addAction(QIcon(), QLineEdit::TrailingPosition);
    choose->setText("...");
    connect(choose, &QAction::triggered, this, [this] { btnNumButtonClick(); });
    connect(btnNum, &QLineEdit::textEdited, this, [this] { FLogic.LastEdited = TBox::bxNum; });
    connect(btnNum, &QLineEdit::editingFinished, this, [this] { btnNumExit(); });

    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton("确定", this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    // The first fill happens before the layout box is connected, so it cannot start the exit
    // checks of ComBoxReinforcementChange.
    ShowTexts();
    grpGirder->hide();
    adjustSize();
    connect(ComBoxReinforcement, &QComboBox::currentTextChanged, this, [this] { ComBoxReinforcementChange(); });
}

// Null for bxCount and above, which keeps the array index in range. Callers must test the result.
QComboBox* TfrmDistinguishZCTSteelInfo::Combo(TBox Box) const { return Box < TBox::bxCount ? FCombos[Box] : nullptr; }

QWidget* TfrmDistinguishZCTSteelInfo::BoxWidget(TBox Box) const
{
    return Box == TBox::bxNum ? static_cast<QWidget*>(btnNum) : Combo(Box);
}

void TfrmDistinguishZCTSteelInfo::ShowTexts()
{
    // Without the blocker a changed layout would run ComBoxReinforcementChange, which reads the
    // boxes back into FLogic while they are only partly filled.
    const QSignalBlocker blockLayout(ComBoxReinforcement);
    edtName->setText(Q(FLogic.Texts.Name));
    // The box is not editable, so a text that is none of its entries leaves the selection
    // unchanged.
    ComBoxReinforcement->setCurrentText(Q(FLogic.Texts.Reinforcement));
    for (int i = 0; i < TLogic::bxCount; ++i) {
        QComboBox* combo = FCombos[i];
        if (!combo)
            continue;
        const auto box = static_cast<TBox>(i);
        const QSignalBlocker block(combo);
        combo->clear();
        for (const std::string& item : FLogic.ItemsOf(box))
            combo->addItem(Q(item));
        // Has to follow the items: clear() empties the edit text, and the first item added to an
        // empty box becomes the current one and puts its own text there.
        combo->setEditText(Q(FLogic.TextOf(box)));
    }
    btnNum->setText(Q(FLogic.Texts.Num));
    ComBoxTieBar->setEnabled(FLogic.TieBarEnabled);
    const bool girder = FLogic.ShowsGirderBoxes();
    grpGirder->setVisible(girder);
    grpBoard->setVisible(!girder);
}

// The reverse of ShowTexts, run before each decision of FLogic. It copies the texts unchecked, and
// also whether the hoop box is enabled.
void TfrmDistinguishZCTSteelInfo::ReadTexts()
{
    FLogic.Texts.Name = edtName->text().toStdString();
    FLogic.Texts.Reinforcement = ComBoxReinforcement->currentText().toStdString();
    for (int i = 0; i < TLogic::bxCount; ++i)
        if (QComboBox* combo = FCombos[i])
            FLogic.TextOf(static_cast<TBox>(i)) = combo->currentText().toStdString();
    FLogic.Texts.Num = btnNum->text().toStdString();
    FLogic.Texts.HoopEnabled = ComBoxHoop->isEnabled();
}

bool TfrmDistinguishZCTSteelInfo::PointerOnCancel()
{
    // widgetAt gives null when the pointer is over no window of this program. A press on Cancel
    // first takes the focus from the box being edited, so its exit check runs before the click
    // arrives; this is how the check can tell.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    return under && under->objectName() == "btnCancel";
}

void TfrmDistinguishZCTSteelInfo::BoxExit(TBox Box)
{
    ReadTexts();
    const TLogic::TOutcome outcome = FLogic.Exit(Box, PointerOnCancel());
    // Shown even after a refusal, so that what Exit changed in the texts reaches the boxes.
    ShowTexts();
    // A refusal without a message ends quietly and leaves the focus where it went.
    if (outcome.Accepted || outcome.Message.empty())
        return;
    kvld::ShowInformation(outcome.Message);
    show();
    if (QWidget* widget = BoxWidget(Box))
        widget->setFocus();
}

// True lets btnOKClick go on. Otherwise the form stays open with the focus on the name, if that is
// what is missing, or else on the box last typed in.
bool TfrmDistinguishZCTSteelInfo::ValidateInput()
{
    ReadTexts();
    bool nameMissing = false;
    const TLogic::TOutcome outcome = FLogic.ValidateInput(PointerOnCancel(), nameMissing);
    ShowTexts();
    if (outcome.Accepted)
        return true;
    if (!outcome.Message.empty())
        kvld::ShowInformation(outcome.Message);
    show();
    if (QWidget* widget = nameMissing ? edtName : BoxWidget(FLogic.LastEdited))
        widget->setFocus();
    return false;
}

// Swaps the two bar groups and lets the window fit the one now visible.
void TfrmDistinguishZCTSteelInfo::ComBoxReinforcementChange()
{
    ReadTexts();
    const bool girder = FLogic.ShowsGirderBoxes();
    grpGirder->setVisible(girder);
    grpBoard->setVisible(!girder);
    adjustSize();
    // The ring layout checks its bars under their ring names.
    if (FLogic.Texts.Reinforcement == kvld::kRingLayout) {
        // Both checks run, whatever the first one finds. Each reads and shows the texts again, so
        // the second starts from the result of the first.
        BoxExit(TBox::bxCrosswise);
        BoxExit(TBox::bxLengthwise);
    }
}

void TfrmDistinguishZCTSteelInfo::btnNumButtonClick()
{
    ReadTexts();
    // Withdrawn before the dialog opens: when it is cancelled no layout counts as chosen, although
    // HoopLayoutNo keeps its former value.
    FLogic.Texts.HoopLayoutChosen = false;
    // Layout 1 is the one preselected in the dialog. If the user accepts 3, HoopLayoutNo becomes
    // "3".
    int number = 1;
    if (!OnChooseLimbLayout || !OnChooseLimbLayout(FLogic.Texts.Num, number))
        return;
    FLogic.Texts.HoopLayoutNo = std::to_string(number);
    FLogic.Texts.HoopLayoutChosen = !FLogic.Texts.HoopLayoutNo.empty();
}

void TfrmDistinguishZCTSteelInfo::btnOKClick()
{
    if (!ValidateInput())
        return;
    // The command is told while the form is still visible and its texts are those just validated;
    // only then does it hide.
    if (FCommand)
        FCommand->FormConfirmed();
    hide();
}

// Nothing is validated or read here, and unlike btnOKClick the form does not hide itself; it only
// tells the command.
void TfrmDistinguishZCTSteelInfo::btnCancelClick()
{
    if (FCommand)
        FCommand->FormCancelled();
}

void TfrmDistinguishZCTSteelInfo::showEvent(QShowEvent* Event)
{
    // A limb layout chosen during an earlier showing does not count for the next one.
    FLogic.Texts.HoopLayoutChosen = false;
    QWidget::showEvent(Event);
}
