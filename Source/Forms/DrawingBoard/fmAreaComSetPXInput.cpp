/*
 * Lays out the small panel for a section's four offsets and its angle, and keeps it in step with
 * FLogic, which holds the values. Edits and buttons that change values go through Run, which calls
 * the logic and then Refresh, so the boxes show the logic's state after success and failure alike.
 * Refresh also moves the offset boxes to the slots the logic gives them. Folding is separate: the
 * logic holds the state and ApplyCollapsed turns it into a window height.
 */
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using TLogic = kvld::TAreaComSetPXInput;

// The strip left when the panel is folded. The title and its two buttons end above it, and the
// first box starts below it at 36.
constexpr int HeaderHeight = 28;

} // namespace

TfrmAreaComSetPXInput::TfrmAreaComSetPXInput(QWidget* Parent) : TfrmAutoHide(Parent)
{
    setObjectName("frmAreaComSetPXInput");
    setWindowTitle("偏心距设置");
    // Without a frame there is no system title bar, so the label and the two buttons above the
    // boxes take its place.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(230, 250);
    lblTitle = new QLabel("偏心距设置", this);
    lblTitle->setGeometry(6, 6, 160, 16);
    // Signs stand for the header's two pictures.
    btnCollapse = new QToolButton(this);
    btnCollapse->setObjectName("btnCollapse");
    btnCollapse->setGeometry(180, 4, 20, 20);
    btnClose = new QToolButton(this);
    btnClose->setObjectName("btnClose");
    btnClose->setGeometry(204, 4, 20, 20);
    btnClose->setText("×");
    const auto addEdit = [this](const char* Name, const char* Caption, QPoint At, const char* Unit) {
        auto* label = new QLabel(Caption, this);
        label->move(At.x() - 70, At.y() + 3);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(Name);
        edit->setGeometry(At.x(), At.y(), 70, 21);
        (new QLabel(Unit, this))->move(At.x() + 74, At.y() + 3);
        return edit;
    };
    // Indexed by TSlot, 28 apart. Refresh uses the same positions later to rearrange the boxes.
    FSlotPositions = {QPoint(80, 36), QPoint(80, 64), QPoint(80, 92), QPoint(80, 120)};
    edtUpPx = addEdit("edtUpPx", "上偏心距：", FSlotPositions[TLogic::slUpper], "mm");
    edtDownPx = addEdit("edtDownPx", "下偏心距：", FSlotPositions[TLogic::slLower], "mm");
    edtLeftPx = addEdit("edtLeftPx", "左偏心距：", FSlotPositions[TLogic::slLeft], "mm");
    edtRightPx = addEdit("edtRightPx", "右偏心距：", FSlotPositions[TLogic::slRight], "mm");
    edtAngle = addEdit("edtAngle", "偏转角度：", QPoint(80, 148), "。");
    const std::array<std::pair<const char*, const char*>, 4> tools{{{"左右对分", "左右偏心距平分"},
                                                                     {"左右对换", "左右偏心距对换"},
                                                                     {"上下对分", "上下偏心距平分"},
                                                                     {"上下对换", "上下偏心距对换"}}};
    // Paired with tools by index, so both arrays must keep the same order, or a button would run
    // another button's action.
    const std::array<void (TLogic::*)(), 4> actions{&TLogic::SplitLeftRight, &TLogic::SwapLeftRight,
                                                    &TLogic::SplitUpDown, &TLogic::SwapUpDown};
    for (std::size_t i = 0; i < tools.size(); ++i) {
        ToolButtons[i] = new QToolButton(this);
        ToolButtons[i]->setText(tools[i].first);
        ToolButtons[i]->setToolTip(tools[i].second);
        // The buttons start at 6, 61, 116 and 171. With a width of 53 the last one ends at 224,
        // inside the panel's 230.
        ToolButtons[i]->setGeometry(6 + static_cast<int>(i) * 55, 176, 53, 22);
        connect(ToolButtons[i], &QToolButton::clicked, this, [this, action = actions[i]] {
            Run([this, action] { (FLogic.*action)(); });
        });
    }
    chkIsWithWallWidth = new QCheckBox("手动布置随砖墙厚", this);
    // Set before the signal is connected, so this initial tick is not reported to the logic.
    chkIsWithWallWidth->setChecked(true);
    chkIsWithWallWidth->move(6, 202);
    btnOK = new QPushButton("确定", this);
    btnOK->setGeometry(60, 222, 75, 24);
    btnReset = new QPushButton("重置", this);
    btnReset->setGeometry(145, 222, 75, 24);
    // Must be taken while the panel has its full height: 250 less 28 gives 222, and ApplyCollapsed
    // adds the 28 again when unfolding.
    FExpandedHeight = height() - HeaderHeight;

    // textEdited comes only from the user's typing, not from setText, so the texts that Refresh
    // writes do not return to the logic as edits.
    for (const TLogic::TSide side : {TLogic::sdUp, TLogic::sdDown, TLogic::sdLeft, TLogic::sdRight})
        connect(Edit(side), &QLineEdit::textEdited, this, [this, side](const QString& Text) {
            Run([this, side, Text] { FLogic.EditChanged(side, Text.toStdString()); });
        });
    connect(edtAngle, &QLineEdit::textEdited, this,
            [this](const QString& Text) { Run([this, Text] { FLogic.AngleChanged(Text.toStdString()); }); });
    connect(chkIsWithWallWidth, &QCheckBox::toggled, this, [this](bool On) { FLogic.SetWithWallWidth(On); });
    // A text that is no number fails in the logic and leaves the section alone.
    connect(btnOK, &QPushButton::clicked, this, [this] { Run([this] { FLogic.btnOKClick(); }); });
    connect(btnReset, &QPushButton::clicked, this, [this] { Run([this] { FLogic.btnResetClick(); }); });
    connect(btnCollapse, &QToolButton::clicked, this, [this] {
        FLogic.ToggleCollapsed();
        ApplyCollapsed();
    });
    // The fold state is applied again after Close, so the height and the button's sign match the
    // logic when the panel is next shown.
    connect(btnClose, &QToolButton::clicked, this, [this] {
        FLogic.Close();
        ApplyCollapsed();
        hide();
    });
    Refresh();
}

// The right side leaves the switch and shares the final return, which gives every path a result.
QLineEdit* TfrmAreaComSetPXInput::Edit(TLogic::TSide Side) const
{
    switch (Side) {
    case TLogic::sdUp: return edtUpPx;
    case TLogic::sdDown: return edtDownPx;
    case TLogic::sdLeft: return edtLeftPx;
    case TLogic::sdRight: break;
    }
    return edtRightPx;
}

// Exceptions derived from std::exception stop here and do not travel into Qt's event handling.
// Refresh runs afterwards in both cases.
void TfrmAreaComSetPXInput::Run(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const std::exception&) {
        // The logic refused the text; the section is unchanged.
    }
    Refresh();
}

void TfrmAreaComSetPXInput::Refresh()
{
    // Stops a nested call, should one of the setters below lead back here.
    if (FRefreshing)
        return;
    FRefreshing = true;
    for (const TLogic::TSide side : {TLogic::sdUp, TLogic::sdDown, TLogic::sdLeft, TLogic::sdRight}) {
        QLineEdit* edit = Edit(side);
        const QString text = QString::fromStdString(FLogic.GetEditText(side));
        // Writing an equal text would move the cursor to the end while the user types in the
        // middle, so only a different text is set.
        if (edit->text() != text)
            edit->setText(text);
        edit->setEnabled(FLogic.IsEditsEnabled());
    }
    // The logic says which side belongs in a slot, and that side's box is moved there. Captions
    // and units stay where they were created.
    for (const TLogic::TSlot slot : {TLogic::slUpper, TLogic::slLower, TLogic::slLeft, TLogic::slRight})
        Edit(FLogic.SlotSide(slot))->move(FSlotPositions[slot]);
    const QString angle = QString::fromStdString(FLogic.GetAngleText());
    if (edtAngle->text() != angle)
        edtAngle->setText(angle);
    edtAngle->setEnabled(FLogic.IsEditsEnabled());
    for (QToolButton* button : ToolButtons)
        button->setEnabled(FLogic.IsEditsEnabled());
    chkIsWithWallWidth->setVisible(FLogic.IsWithWallWidthVisible());
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    lblTitle->setText(windowTitle());
    FRefreshing = false;
}

void TfrmAreaComSetPXInput::ApplyCollapsed()
{
    // The state is asked of the class and not of FLogic, so it is not bound to this one panel.
    // Folded the height is 28, unfolded 222 + 28 = 250, and the width stays.
    const bool collapsed = TLogic::IsPanelCollapsed();
    resize(width(), collapsed ? HeaderHeight : FExpandedHeight + HeaderHeight);
    btnCollapse->setToolTip(collapsed ? "展开窗体" : "缩合窗体");
    btnCollapse->setText(collapsed ? "▾" : "▴");
}

void TfrmAreaComSetPXInput::ShowPanel()
{
    FLogic.ShowPanel();
    show();
}

void TfrmAreaComSetPXInput::HidePanel()
{
    FLogic.HidePanel();
    hide();
}

// The boxes are refreshed even if the panel is already hidden, so it does not come back with the
// values from before the reset.
void TfrmAreaComSetPXInput::ResetAndHide()
{
    FLogic.ResetAndHide();
    Refresh();
    if (isVisible())
        hide();
}

// Boxes and height follow the logic whatever the result, and the result is passed on unchanged to
// the caller.
bool TfrmAreaComSetPXInput::EditDefinition(TObject* Definition)
{
    const bool result = FLogic.EditDefinition(Definition);
    Refresh();
    ApplyCollapsed();
    return result;
}

void TfrmAreaComSetPXInput::MoveTo(int Left, int Top)
{
    // The logic is given the position as well as the window, so a caller should move the panel
    // through here to keep the two equal.
    FLogic.MoveTo(Left, Top);
    move(Left, Top);
}
