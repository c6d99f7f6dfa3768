/*
 * Edits a placed note, or the template of one, in a modal dialog: a folding format panel on top,
 * the parameter frame below it, OK and Cancel at the bottom. A caller loads the component or
 * template, binds the note shape if there is one, and then runs the dialog. Loading goes through
 * FLogic, which is built on the frame's own logic, so the frame just has to redraw afterwards.
 * Between BindNoteShape, which fills the controls, and Format, which reads them back for Apply,
 * the format lives in the controls alone.
 */
#include "Forms/Properties/fmNoteCompPropShow.h"

#include "Forms/BoardDialogs/kvldColorButton.h"
#include "Forms/Properties/fmNoteCompProperties.h"

#include "BusiModel/LineArea/unCaNoteShapeData.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Least height of the open panel. The dialog is fixed at 575 pixels, so opening the panel leaves
// at most 575 - 241 = 334 for the toggle button, the parameter frame and the OK bar together.
constexpr int kFormatHeight = 241;

// Splits the memo at its line breaks. An empty memo gives no lines, where split alone would give
// one empty line; "a" followed by a break gives "a" and an empty line, so a trailing break is
// kept.
std::vector<std::string> Lines(const QPlainTextEdit& Memo)
{
    std::vector<std::string> lines;
    const QString text = Memo.toPlainText();
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

// Counterpart of Lines: breaks go between the lines, with none after the last, so two lines come
// back as two. A list holding a single empty line leaves the memo empty and is read back as no
// lines.
void SetLines(QPlainTextEdit& Memo, const std::vector<std::string>& Lines)
{
    QStringList lines;
    for (const std::string& line : Lines)
        lines.append(QString::fromStdString(line));
    Memo.setPlainText(lines.join('\n'));
}

} // namespace

// FFrame is declared before FLogic and so is created first; FLogic takes the frame's logic in its
// constructor. Swapping the two members in the class would make it read an unset pointer.
TfrmNoteCompPropShow::TfrmNoteCompPropShow(QWidget* Parent, bool TemplateVariant)
    : QDialog(Parent),
      FFrame(TemplateVariant ? new TfrmNoteTempProperties(this) : new TfrmNoteCompProperties(this)),
      FLogic(FFrame->Logic())
{
    setObjectName("frmNoteCompPropShow");
    setWindowTitle(QString::fromUtf8("便签构件属性"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    btnFormat = new QToolButton(this);
    btnFormat->setObjectName("btnFormat");
    btnFormat->setCheckable(true);
    btnFormat->setArrowType(Qt::RightArrow);
    btnFormat->setText(QString::fromUtf8("便签格式"));
    btnFormat->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(btnFormat);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName("splFormat");
    split->setChildrenCollapsible(false);
    // With the splitter as parent, the panel becomes its upper pane at once. Adding FFrame later
    // puts it below and moves its ownership from the dialog to the splitter.
    pnlFormat = new QWidget(split);
    pnlFormat->setObjectName("pnlFormat");
    BuildFormatPanel();
    split->addWidget(FFrame);
    layout->addWidget(split, 1);
    // setSizes does not emit splitterMoved, so the handler does not call itself. In a splitter 400
    // pixels high the sizes become 31 and 369.
    connect(split, &QSplitter::splitterMoved, this, [split](int Pos, int) {
        // The panel never shrinks to 30 pixels or less.
        if (Pos <= 30)
            split->setSizes({31, split->height() - 31});
    });
    connect(btnFormat, &QToolButton::toggled, this, [this](bool On) { SetFormatExpanded(On); });

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 6, 8, 6);
    auto* floors = new QCheckBox(QString::fromUtf8("是否与楼层数关联"), this);
    auto* high = new QCheckBox(QString::fromUtf8("是否超高"), this);
    floors->setVisible(false);
    high->setVisible(false);
    bar->addWidget(floors);
    bar->addWidget(high);
    bar->addStretch();
    btnOk = new QPushButton(QString::fromUtf8("确定"), this);
    btnOk->setObjectName("btnOk");
    btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
    btnCancel->setObjectName("btnCancel");
    bar->addWidget(btnOk);
    bar->addWidget(btnCancel);
    layout->addLayout(bar);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FLogic.OnConfirm = [](const std::string& Text) {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
    };
    setFixedSize(694, 575);
    // The button starts unchecked and toggled fires just on a change, so the closed state has to
    // be set by hand once.
    SetFormatExpanded(false);
    // A template has no note shape to format.
    btnFormat->setVisible(!TemplateVariant);
}

// Runs while the frame and both logics still exist: FLogic is destroyed after this body, and the
// frame, as a child widget, later still in the base destructor.
TfrmNoteCompPropShow::~TfrmNoteCompPropShow() { FFrame->ReleaseAll(); }

// Needs pnlFormat to exist. The signals are connected last, so setting ranges and defaults starts
// no preview while controls are still being created.
void TfrmNoteCompPropShow::BuildFormatPanel()
{
    auto* row = new QHBoxLayout(pnlFormat);
    row->setContentsMargins(0, 0, 0, 0);
    // Holds the quantity lines. It is hidden, yet BindNoteShape fills it and Format reads it, so
    // those lines travel through the dialog with the rest of the format.
    mmReadOnlyText = new QPlainTextEdit(pnlFormat);
    mmReadOnlyText->setObjectName("mmReadOnlyText");
    mmReadOnlyText->setReadOnly(true);
    mmReadOnlyText->setFixedWidth(194);
    mmReadOnlyText->setVisible(false);
    mmNoteText = new QPlainTextEdit(pnlFormat);
    mmNoteText->setObjectName("mmNoteText");
    row->addWidget(mmReadOnlyText);
    row->addWidget(mmNoteText, 1);
    auto* font = new QWidget(pnlFormat);
    font->setFixedWidth(197);
    auto* grid = new QGridLayout(font);
    const auto label = [&](const char* Text, int Row) { grid->addWidget(new QLabel(QString::fromUtf8(Text), font), Row, 0); };
    cbbFontName = new QFontComboBox(font);
    cbbFontName->setObjectName("cbbFontName");
    edtFontSize = new QDoubleSpinBox(font);
    edtFontSize->setObjectName("edtFontSize");
    // The box starts at 0, so the lower bound moves it to 1. A stored size outside the range is
    // pulled to the nearer end: 0 loads as 1, and Format then returns 1.
    edtFontSize->setRange(1, 500);
    edtFontSize->setDecimals(1);
    ceFontColor = new kvld::TColorButton(font);
    ceFontColor->setObjectName("ceFontColor");
    edtBorderColor = new kvld::TColorButton(font);
    edtBorderColor->setObjectName("edtBorderColor");
    rzTransparency = new QSlider(Qt::Horizontal, font);
    rzTransparency->setObjectName("rzTransparency");
    rzTransparency->setRange(0, 255);
    label("字体：", 0);
    grid->addWidget(cbbFontName, 0, 1);
    label("大小：", 1);
    grid->addWidget(edtFontSize, 1, 1);
    label("字体颜色：", 2);
    grid->addWidget(ceFontColor, 2, 1);
    label("边框颜色：", 3);
    grid->addWidget(edtBorderColor, 3, 1);
    label("透明度：", 4);
    grid->addWidget(rzTransparency, 4, 1);
    auto* align = new QHBoxLayout;
    auto* group = new QButtonGroup(font);
    group->setExclusive(true);
    // Holds the address of each button member with its object name and caption, so that one loop
    // can fill the three members.
    const std::pair<QToolButton**, std::pair<const char*, const char*>> buttons[] = {
        {&btnAlignLeft, {"btnAlignLeft", "左"}},
        {&btnAlignCenter, {"btnAlignCenter", "中"}},
        {&btnAlignRight, {"btnAlignRight", "右"}}};
    for (const auto& [button, names] : buttons) {
        *button = new QToolButton(font);
        (*button)->setObjectName(names.first);
        (*button)->setText(QString::fromUtf8(names.second));
        (*button)->setCheckable(true);
        group->addButton(*button);
        align->addWidget(*button);
    }
    // The exclusive group needs one checked button to start with; a click then moves the check but
    // cannot clear it. Format would read a group with none checked as centred.
    btnAlignLeft->setChecked(true);
    grid->addLayout(align, 5, 0, 1, 2);
    chkAutoSize = new QCheckBox(QString::fromUtf8("自动大小"), font);
    chkAutoSize->setObjectName("chkAutoSize");
    // Hidden, but it carries the AutoSize flag from BindNoteShape to Format.
    chkAutoSize->setVisible(false);
    grid->addWidget(chkAutoSize, 6, 0, 1, 2);
    row->addWidget(font);
    // The memos preview the font at once; border and transparency wait for OK.
    connect(cbbFontName, &QFontComboBox::currentFontChanged, this, [this] { ApplyFontToMemos(); });
    connect(edtFontSize, &QDoubleSpinBox::valueChanged, this, [this] { ApplyFontToMemos(); });
    connect(group, &QButtonGroup::buttonClicked, this, [this] {
        // This replaces the whole option. A QTextOption made from an alignment wraps at words, so
        // the wrap mode set in BindNoteShape stays in force.
        mmNoteText->document()->setDefaultTextOption(QTextOption(btnAlignLeft->isChecked()    ? Qt::AlignLeft
                                                                 : btnAlignRight->isChecked() ? Qt::AlignRight
                                                                                              : Qt::AlignHCenter));
    });
}

void TfrmNoteCompPropShow::ApplyFontToMemos()
{
    QFont font = cbbFontName->currentFont();
    // Qt wants a point size above 0; this bound holds even if the range of the box is changed.
    font.setPointSizeF(std::max(1.0, edtFontSize->value()));
    const QColor colour = QColor::fromRgba(ceFontColor->GetColor());
    for (QPlainTextEdit* memo : {mmNoteText, mmReadOnlyText}) {
        memo->setFont(font);
        // The palette is copied, changed and set back, which leaves the memo's other colours as
        // they were.
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Text, colour);
        memo->setPalette(palette);
    }
}

// Sets the panel and the arrow, not the checked state of btnFormat. A click arrives here through
// toggled; a direct call leaves the check as it was.
void TfrmNoteCompPropShow::SetFormatExpanded(bool Expanded)
{
    btnFormat->setArrowType(Expanded ? Qt::DownArrow : Qt::RightArrow);
    pnlFormat->setVisible(Expanded);
    if (Expanded)
        pnlFormat->setMinimumHeight(kFormatHeight);
    else
        pnlFormat->setMinimumHeight(0);
}

// The load goes through FLogic and not through the frame's BindComponent, so the frame must be
// told to show the result. After a failure it is not redrawn.
bool TfrmNoteCompPropShow::LoadComponent(TCaComponent* Component, TCaProject* Project, std::uint8_t Mode)
{
    const bool loaded = FLogic.LoadComponent(Component, Project, Mode);
    if (loaded)
        FFrame->ShowBound();
    return loaded;
}

bool TfrmNoteCompPropShow::LoadTemplate(TCaTemplateComponent* Template, TCaProject* Project, std::uint8_t Mode)
{
    const bool loaded = FLogic.LoadTemplate(Template, Project, Mode);
    if (loaded)
        FFrame->ShowBound();
    return loaded;
}

// Fills the format controls from the note's data; ShowNoteComponentDialog calls it after a
// successful load. False means that the logic refused the shape, and the controls are untouched.
bool TfrmNoteCompPropShow::BindNoteShape(TCaBaseShape* Shape)
{
    if (!FLogic.BindNoteShape(Shape))
        return false;
    // The result of NoteDataOf is dereferenced without a test, so this has to stay behind the
    // successful bind above.
    const kvld::TNoteFormat format = kvld::ReadNoteFormat(*kvld::NoteDataOf(Shape));
    mmNoteText->setWordWrapMode(QTextOption::WordWrap);
    // Without a stored name the box keeps its present font, and Format returns the name of that
    // one.
    if (!format.FontName.empty())
        cbbFontName->setCurrentFont(QFont(QString::fromStdString(format.FontName)));
    edtFontSize->setValue(format.FontSize);
    // The note and the colour buttons use different colour formats: Color32 converts on the way
    // in, WinColor on the way out in Format.
    ceFontColor->SetColor(kvld::Color32(format.FontColour));
    edtBorderColor->SetColor(kvld::Color32(format.BorderButton));
    rzTransparency->setValue(format.Track);
    (format.Alignment == 0 ? btnAlignLeft : format.Alignment == 1 ? btnAlignRight : btnAlignCenter)->setChecked(true);
    chkAutoSize->setChecked(format.AutoSize);
    if (!format.NoteLines.empty())
        SetLines(*mmNoteText, format.NoteLines);
    if (!format.QuantityLines.empty())
        SetLines(*mmReadOnlyText, format.QuantityLines);
    // Needed although the font and size boxes call it on a change: they are silent when the loaded
    // value equals the present one, and they run before the colour is loaded.
    ApplyFontToMemos();
    mmReadOnlyText->setVisible(false);
    return true;
}

kvld::TNoteFormat TfrmNoteCompPropShow::Format() const
{
    kvld::TNoteFormat format;
    format.FontName = cbbFontName->currentFont().family().toStdString();
    format.FontSize = edtFontSize->value();
    format.FontColour = kvld::WinColor(ceFontColor->GetColor());
    format.BorderButton = kvld::WinColor(edtBorderColor->GetColor());
    format.Track = rzTransparency->value();
    // The codes do not follow the button order: 0 is left, 1 is right, 2 is centre. BindNoteShape
    // shows other values as centred too, so a stored 3 comes back as 2.
    format.Alignment = btnAlignLeft->isChecked() ? 0 : btnAlignRight->isChecked() && !btnAlignCenter->isChecked() ? 1 : 2;
    format.AutoSize = chkAutoSize->isChecked();
    format.NoteLines = Lines(*mmNoteText);
    format.QuantityLines = Lines(*mmReadOnlyText);
    return format;
}

void TfrmNoteCompPropShow::btnOkClick()
{
    // Ends an open cell edit before anything is applied. ShowNoteTemplateDialog binds no shape, so
    // for a template the format passed below holds the controls' defaults.
    FFrame->thgProperties().SetEditorMode(false);
    // The dialog is no observer of the project: every view hears of the change.
    if (FLogic.Apply(Format(), nullptr))
        accept();
}

void TfrmNoteCompPropShow::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The data was bound before the window appeared, so the grid is refreshed once it is shown.
    FFrame->thgProperties().RefreshView();
}

namespace kvld {

TLoadedDialogAnswer ShowNoteTemplateDialog(QWidget* Parent, TCaTemplateComponent& Template, TCaProject& Project)
{
    TfrmNoteTempPropShow dialog(Parent);
    if (!dialog.LoadTemplate(&Template, &Project, 1))
        return TLoadedDialogAnswer::NotLoaded;
    if (dialog.exec() == QDialog::Accepted)
        return TLoadedDialogAnswer::Ok;
    // Cancel, Esc and the window's close button all end here. It must run while the dialog lives,
    // since its destructor calls ReleaseAll.
    dialog.CancelChanges();
    return TLoadedDialogAnswer::Cancel;
}

TLoadedDialogAnswer ShowNoteComponentDialog(QWidget* Parent, TCaComponent& Component, TCaProject& Project,
                                            TCaBaseShape* Shape)
{
    TfrmNoteCompPropShow dialog(Parent);
    // The order matters: a failed load stops the test, so a shape is bound just when its component
    // is loaded.
    if (!dialog.LoadComponent(&Component, &Project, 0) || !dialog.BindNoteShape(Shape))
        return TLoadedDialogAnswer::NotLoaded;
    if (dialog.exec() == QDialog::Accepted)
        return TLoadedDialogAnswer::Ok;
    dialog.CancelChanges();
    return TLoadedDialogAnswer::Cancel;
}

} // namespace kvld
