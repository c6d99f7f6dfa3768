/*
 * Carries the settings of a label or note between a kvld::TEditNote and the widgets of an editing
 * dialog. ShowValues fills the widgets, the user changes them, and Values builds a fresh TEditNote
 * from what they hold at that moment, so nothing reaches the caller's object until the caller
 * copies it. The alignment has no field of its own: it lives in the three checkable buttons, and
 * SetAlignment keeps the memo's paragraphs in step with them.
 */
#include "Forms/BoardDialogs/fmEditNote.h"

#include "Forms/BoardDialogs/kvldColorButton.h"
#include "Forms/BoardDialogs/kvldDialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <tuple>

namespace {

// An alignment other than right or centre falls to left, the same fallback SetAlignment uses when
// it picks the button.
Qt::Alignment QtAlignment(int Alignment)
{
    switch (Alignment) {
    case kvld::TEditNote::kRight: return Qt::AlignRight;
    case kvld::TEditNote::kCentre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

} // namespace

TfrmEditNote::TfrmEditNote(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmEditNote");
    setWindowTitle("编辑标签");
    auto* grid = new QGridLayout(this);
    const auto row = [&](int Row, const char* Caption, QWidget* Field) {
        grid->addWidget(new QLabel(Caption, this), Row, 0);
        grid->addWidget(Field, Row, 1);
    };
    cbFontName = new QFontComboBox(this);
    seFontSize = new QSpinBox(this);
    // setValue clamps to this range, so a note with font size 0 shows 1 and comes back from Values
    // as 1.
    seFontSize->setRange(1, 999);
    cbFontColor = new kvld::TColorButton(this);
    cbColor = new kvld::TColorButton(this);
    tbTransparency = new QSlider(Qt::Horizontal, this);
    tbTransparency->setRange(0, 255);
    cbBorderColor = new kvld::TColorButton(this);
    row(0, "字体：", cbFontName);
    row(1, "大小：", seFontSize);
    row(2, "字体颜色：", cbFontColor);
    row(3, "颜色：", cbColor);
    row(4, "透明度：", tbTransparency);
    row(5, "边框颜色：", cbBorderColor);

    auto* alignments = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    for (auto [button, caption] : {std::pair{&btnAlignLeft, "左"}, {&btnAlignCenter, "中"}, {&btnAlignRight, "右"}}) {
        *button = new QToolButton(this);
        (*button)->setText(caption);
        (*button)->setCheckable(true);
        // The group is exclusive by default: checking one button releases the others, which lets
        // SetAlignment check one and leave the rest alone.
        group->addButton(*button);
        alignments->addWidget(*button);
        // By the time clicked arrives the new button is already checked, so GetAlignment reads the
        // new choice. The setChecked inside SetAlignment does not emit clicked, so this does not
        // call itself.
        connect(*button, &QToolButton::clicked, this, [this] { SetAlignment(GetAlignment()); });
    }
    cbAutoSize = new QCheckBox("自动大小", this);
    cbAutoCenter = new QCheckBox("自动居中", this);
    alignments->addWidget(cbAutoSize);
    alignments->addWidget(cbAutoCenter);
    alignments->addStretch();
    grid->addLayout(alignments, 6, 0, 1, 2);
    mmNoteText = new QPlainTextEdit(this);
    mmNoteText->setReadOnly(true);
    grid->addWidget(mmNoteText, 7, 0, 1, 2);

    std::tie(btnOK, btnCancel) = kvld::AddDialogButtons(*this, *grid, 8);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmEditNote::SetAlignment(int Alignment)
{
    QToolButton* pressed = Alignment == kvld::TEditNote::kRight    ? btnAlignRight
                           : Alignment == kvld::TEditNote::kCentre ? btnAlignCenter
                                                                    : btnAlignLeft;
    pressed->setChecked(true);
    // Every line of the memo takes the alignment.
    QTextCursor cursor(mmNoteText->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(QtAlignment(Alignment));
    // Merging changes the alignment alone and leaves the other paragraph properties as they were.
    cursor.mergeBlockFormat(format);
}

int TfrmEditNote::GetAlignment() const
{
    return kvld::TEditNote::AlignmentOf(btnAlignLeft->isChecked(), btnAlignRight->isChecked(),
                                        btnAlignCenter->isChecked());
}

void TfrmEditNote::ShowValues(const kvld::TEditNote& Values)
{
    cbFontName->setCurrentFont(QFont(QString::fromStdString(Values.FontName)));
    seFontSize->setValue(Values.FontSize);
    cbFontColor->SetColor(Values.FontColor);
    cbColor->SetColor(Values.Color);
    cbBorderColor->SetColor(Values.BorderColor);
    // The slider runs from 0 to 255 and holds a position, not the note's transparency;
    // TrackPosition converts on the way in and TransparencyAt on the way out.
    tbTransparency->setValue(kvld::TEditNote::TrackPosition(Values.Transparency));
    cbAutoSize->setChecked(Values.AutoSize);
    cbAutoCenter->setChecked(Values.AutoCenter);
    mmNoteText->setPlainText(QString::fromStdString(Values.GetText()));
    // Comes after setPlainText because the alignment is written to the paragraphs that exist at
    // that moment, and new text replaces them.
    SetAlignment(Values.Alignment);
}

kvld::TEditNote TfrmEditNote::Values() const
{
    kvld::TEditNote values;
    values.FontName = cbFontName->currentFont().family().toStdString();
    values.FontSize = seFontSize->value();
    values.FontColor = cbFontColor->GetColor();
    values.Color = cbColor->GetColor();
    values.BorderColor = cbBorderColor->GetColor();
    values.Transparency = kvld::TEditNote::TransparencyAt(tbTransparency->value());
    values.Alignment = GetAlignment();
    values.AutoSize = cbAutoSize->isChecked();
    values.AutoCenter = cbAutoCenter->isChecked();
    // The memo is read-only, so the user cannot alter the text that goes back here.
    values.SetText(mmNoteText->toPlainText().toStdString());
    return values;
}
