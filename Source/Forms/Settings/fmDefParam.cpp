/*
 * Builds the default-parameter dialog from FLogic and gives the edits back to it. Setup loads the
 * logic and then creates the tabs, the grid pages first and the fixed pages after them. Grid
 * cells, axis colours, axis numbers and the label and note styles reach the logic as soon as they
 * are edited, while the other fixed controls are gathered by ReadFixedPages. OK runs that
 * gathering and closes the dialog only when the logic confirms. Setup must have succeeded before
 * OK is handled, because the gathering reads widgets that the page builders create.
 */
#include "Forms/Settings/fmDefParam.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/BoardDialogs/fmEditNote.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/kvldVirtualKeys.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kValueColumn = 2;
// Values of GetButtonStyle that matter here: an ellipsis row opens a dialog on double click, a
// drop-down row gets a combo box.
constexpr int kEllipsisStyle = 3;
constexpr int kDropDownStyle = 4;
// A stored shortcut has its virtual key in the low byte and the modifiers in these high bits, so
// Ctrl+S is 0x4000 + 0x53 = 0x4053.
constexpr std::uint16_t kShiftFlag = 0x2000;
constexpr std::uint16_t kCtrlFlag = 0x4000;
constexpr std::uint16_t kAltFlag = 0x8000;

QKeySequence SequenceOfCode(std::uint16_t Code)
{
    const int key = kvld::QtKeyOfVirtualKey(static_cast<std::uint8_t>(Code & 0xFF));
    // A code of 0 means no shortcut, and a key without a Qt counterpart is shown as none too.
    if (Code == 0 || key == 0)
        return {};
    int modifiers = 0;
    if (Code & kShiftFlag)
        modifiers |= Qt::ShiftModifier;
    if (Code & kCtrlFlag)
        modifiers |= Qt::ControlModifier;
    if (Code & kAltFlag)
        modifiers |= Qt::AltModifier;
    return QKeySequence(key | modifiers);
}

// The reverse of SequenceOfCode. The key table is only available from virtual key to Qt key, so it
// is searched from 1 to 255 and the lowest match wins.
std::uint16_t CodeOfSequence(const QKeySequence& Sequence)
{
    if (Sequence.isEmpty())
        return 0;
    // A sequence can hold several key strokes; the stored code has room for one, so the first is
    // taken.
    const QKeyCombination combination = Sequence[0];
    std::uint16_t code = 0;
    for (int virtualKey = 1; virtualKey < 256 && code == 0; ++virtualKey)
        if (kvld::QtKeyOfVirtualKey(static_cast<std::uint8_t>(virtualKey)) == combination.key())
            code = static_cast<std::uint16_t>(virtualKey);
    // A key that no virtual key maps to is stored as no shortcut, without its modifiers; bare
    // modifier bits would name no key.
    if (code == 0)
        return 0;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ShiftModifier)
        code |= kShiftFlag;
    if (modifiers & Qt::ControlModifier)
        code |= kCtrlFlag;
    if (modifiers & Qt::AltModifier)
        code |= kAltFlag;
    return code;
}

QSlider* MakeSlider(QWidget* Parent, int Min, int Max, int Value)
{
    auto* slider = new QSlider(Qt::Horizontal, Parent);
    // The range has to be set before the value: a new slider runs from 0 to 99, so 160 for a range
    // of 24 to 200 would be cut to 99.
    slider->setRange(Min, Max);
    slider->setValue(Value);
    return slider;
}

bool ProjectOpen()
{
    // A missing application context counts as no open project.
    const kvld::TAppContext* context = kvld::AppContext();
    return context && context->GetDocument();
}

} // namespace

TfrmDefParam::TfrmDefParam(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmDefParam");
    setWindowTitle("默认参数维护");
    resize(680, 520);
    auto* layout = new QVBoxLayout(this);
    pgcParams = new QTabWidget(this);
    layout->addWidget(pgcParams);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns false before any tab is made when the logic refuses the file. Call it once per dialog,
// since each successful call appends a full set of tabs.
bool TfrmDefParam::Setup(const std::filesystem::path& FileName)
{
    if (!FLogic.Setup(FileName, GetDrawSetting()))
        return false;
    FLogic.SetProjectOpen(ProjectOpen());
    setWindowTitle(kvld::ToQString(FLogic.GetCaption()));
    // The grid pages come first so that a page's number is also its tab index and its index in
    // Grids; btnOKClick relies on tab numbers when it shows a page.
    for (int page = 0; page < static_cast<int>(FLogic.GetPages().size()); ++page)
        AddGridPage(page);
    AddShortcutPage();
    AddGraphicPage();
    AddSnapPage();
    AddAxisNetPage();
    return true;
}

void TfrmDefParam::AddGridPage(int Page)
{
    const auto& info = FLogic.GetPages()[static_cast<std::size_t>(Page)];
    auto* grid = new QTableWidget(0, 3, pgcParams);
    grid->setHorizontalHeaderLabels({"序号", "名称", "内容"});
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(16);
    grid->setColumnWidth(0, 40);
    grid->setColumnWidth(1, 200);
    grid->setColumnWidth(2, 350);
    Grids.push_back(grid);
    const int tab = pgcParams->addTab(grid, kvld::ToQString(info.FCaption));
    // An invisible page still gets its tab and grid, so the numbers of the pages after it do not
    // shift.
    pgcParams->setTabVisible(tab, info.FVisible);
    FillGrid(Page);
    // itemChanged also fires when the program fills cells; FFilling tells those changes from the
    // user's, which would otherwise loop through CellEdited back into FillGrid.
    connect(grid, &QTableWidget::itemChanged, this, [this, Page](QTableWidgetItem* Item) {
        if (!FFilling && Item->column() == kValueColumn)
            CellEdited(Page, Item->row(), Item->text());
    });
    // Only the value column of an ellipsis row reacts; a double click elsewhere keeps its usual
    // effect.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, Page](int Row, int Column) {
        if (Column == kValueColumn && FLogic.GetButtonStyle(Page, Row) == kEllipsisStyle)
            EllipsisClicked(Page, Row);
    });
}

// Rebuilds the rows of one page from the logic, so the grid holds no state of its own. FFilling
// stays set throughout, and an early return added here would have to clear it.
void TfrmDefParam::FillGrid(int Page)
{
    QTableWidget* grid = Grids[static_cast<std::size_t>(Page)];
    FFilling = true;
    grid->setRowCount(FLogic.GetRowCount(Page));
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(kvld::ToQString(FLogic.GetCellText(Page, row, column)));
            // Table items are editable by default; naming only these two flags takes editing away
            // from the number and name columns and from read-only values.
            if (column < kValueColumn || FLogic.IsReadOnly(Page, row))
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column == 0)
                item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(row, column, item);
        }
        const std::vector<std::string> list = FLogic.GetPickList(Page, row);
        // A drop-down row gets its box even when its list is empty; other rows get one only if
        // there is something to pick.
        if (list.empty() && FLogic.GetButtonStyle(Page, row) != kDropDownStyle)
            continue;
        auto* box = new QComboBox(grid);
        box->setMaxVisibleItems(20);
        for (const std::string& caption : list)
            box->addItem(kvld::ToQString(caption));
        box->setCurrentText(grid->item(row, kValueColumn)->text());
        grid->setCellWidget(row, kValueColumn, box);
        // textActivated fires only for a choice made by the user, not for the setCurrentText
        // above. Page and row are captured by value because the handler outlives this loop.
        connect(box, &QComboBox::textActivated, this, [this, Page, row](const QString& Text) {
            if (!FFilling)
                CellEdited(Page, row, Text);
        });
    }
    FFilling = false;
}

// The one way by which typed text, combo choices and dialog results reach the logic. Chosen is
// passed as true for a path picked in a dialog.
void TfrmDefParam::CellEdited(int Page, int Row, const QString& Text, bool Chosen)
{
    FLogic.SetValue(Page, Row, Text.toStdString(), Chosen);
    // Refused edits show the old value again; the master switch changes others.
    FillGrid(Page);
    // The slider belongs to the graphic page, which is built after the grids. While clarity is
    // disabled it is moved to its maximum, 20, the end labelled "模糊".
    if (tbCadZoomFactor) {
        tbCadZoomFactor->setEnabled(FLogic.IsCadClarityEnabled());
        if (!FLogic.IsCadClarityEnabled())
            tbCadZoomFactor->setValue(tbCadZoomFactor->maximum());
    }
}

// The row's key selects the dialog: a folder for the two directory settings, a file for the skin.
// With another key nothing is chosen and nothing changes.
void TfrmDefParam::EllipsisClicked(int Page, int Row)
{
    const std::string key = FLogic.GetKey(Page, Row);
    const QString current = kvld::ToQString(FLogic.GetCellText(Page, Row, kValueColumn));
    QString chosen;
    if (key == "DefSavePath")
        chosen = QFileDialog::getExistingDirectory(this, "选择默认保存路径", current);
    else if (key == "AutoBackUpDirectory")
        chosen = QFileDialog::getExistingDirectory(this, "请选择目录", current);
    else if (key == "DefSkinFileName")
        chosen = QFileDialog::getOpenFileName(this, {}, current, "*.skn");
    // A cancelled dialog returns an empty text, which must not overwrite the stored path.
    if (chosen.isEmpty())
        return;
    CellEdited(Page, Row, chosen, true);
}

void TfrmDefParam::AddShortcutPage()
{
    auto* page = new QWidget(pgcParams);
    auto* grid = new QGridLayout(page);
    const auto& boxes = kvld::ShortcutBoxes();
    // Hidden boxes are created as well, so that HotKeys[i] always belongs to FShortcuts[i]. A box
    // beyond the stored shortcuts starts empty.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* label = new QLabel(boxes[i].FLabel, page);
        auto* edit = new QKeySequenceEdit(page);
        edit->setKeySequence(SequenceOfCode(i < FLogic.Fixed().FShortcuts.size() ? FLogic.Fixed().FShortcuts[i] : 0));
        label->setVisible(boxes[i].FVisible);
        edit->setVisible(boxes[i].FVisible);
        // Two boxes share a line, each taking a label and an edit column: box 5 goes to row 2,
        // with its label in column 2 and its edit in column 3.
        const int row = static_cast<int>(i) / 2;
        const int column = static_cast<int>(i) % 2 * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        HotKeys.push_back(edit);
    }
    pgcParams->addTab(page, "快捷键");
}

// The sliders are made from a table, so a new one needs only a row with its range and field. The
// remaining controls are laid out by hand below.
void TfrmDefParam::AddGraphicPage()
{
    struct TSliderSpec {
        const char* FLabel;
        int FMin;
        int FMax;
        // The field the slider starts from and, through FSliders, the one ReadFixedPages writes
        // its position back to.
        int kvld::TDefParamFixedPages::*FField;
        bool FVisible;
        // "恢复默认" sets this position; -1 for no such button.
        int FDefault;
        // Where to keep the slider for later use by the dialog; null when only FSliders needs it.
        QSlider** FKept;
        // The words at the slider's two ends (none when null) and its tick spacing (0: none).
        const char* FLow;
        const char* FHigh;
        int FTicks;
    };
    using F = kvld::TDefParamFixedPages;
    const TSliderSpec entries[] = {
        {"默认面积的透明度：", 0, 255, &F::FAreaTransparency, true, -1, &tbAreaTransparency, nullptr, nullptr, 0},
        {"默认线的透明度：", 0, 255, &F::FLineTransparency, true, -1, nullptr, nullptr, nullptr, 0},
        {"默认线段的透明度：", 0, 255, &F::FSegmentTransparency, false, -1, nullptr, nullptr, nullptr, 0},
        {"默认点的透明度：", 0, 255, &F::FPointTransparency, true, -1, nullptr, nullptr, nullptr, 0},
        {"点大小：", 1, 20, &F::FPointSize, true, -1, nullptr, nullptr, nullptr, 0},
        {"图标放大：", 24, 200, &F::FIconZoomIn, true, 160, nullptr, nullptr, nullptr, 0},
        {"图标缩小：", 4, 24, &F::FIconZoomOut, true, 8, nullptr, nullptr, nullptr, 0},
        {"顶点大小：", 2, 30, &F::FNodeSize, true, -1, nullptr, nullptr, nullptr, 0},
        {"图纸分配的内存空间：", 10, 100, &F::FMemoryPercent, true, 80, &tbMemory, nullptr, nullptr, 10},
        {"线宽度：", 3, 20, &F::FLineWidth, true, -1, nullptr, nullptr, nullptr, 0},
        {"CAD图纸放大比例上限：", 16, 256, &F::FCadScaleMax, true, -1, nullptr, nullptr, nullptr, 8},
        {"CAD图纸清晰度：", 10, 20, &F::FCadZoomFactor, true, -1, &tbCadZoomFactor, "清晰", "模糊", 0},
        {"滚轮缩放敏感度：", 105, 200, &F::FWheelZoomPercent, true, 110, nullptr, "不敏感", "敏感", 5},
    };
    auto* page = new QWidget(pgcParams);
    auto* form = new QFormLayout(page);
    const kvld::TDefParamFixedPages& fixed = FLogic.Fixed();
    // The shadow components' transparency is shown but edits no setting.
    form->addRow("影子构件透明度：", MakeSlider(page, 0, 255, 57));
    for (const TSliderSpec& entry : entries) {
        // A stored value outside the range is cut to its nearest end and written back so on OK: a
        // point size of 25 shows, and returns, as 20.
        auto* slider = MakeSlider(page, entry.FMin, entry.FMax, fixed.*entry.FField);
        if (entry.FTicks > 0) {
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setTickInterval(entry.FTicks);
        }
        auto* row = new QHBoxLayout;
        if (entry.FLow)
            row->addWidget(new QLabel(entry.FLow, page));
        row->addWidget(slider);
        if (entry.FHigh)
            row->addWidget(new QLabel(entry.FHigh, page));
        if (entry.FDefault >= 0) {
            auto* restore = new QPushButton("恢复默认", page);
            const int position = entry.FDefault;
            // Only the slider moves; the field follows when the fixed pages are read.
            connect(restore, &QPushButton::clicked, slider, [slider, position] { slider->setValue(position); });
            row->addWidget(restore);
        }
        auto* label = new QLabel(entry.FLabel, page);
        form->addRow(label, row);
        label->setVisible(entry.FVisible);
        slider->setVisible(entry.FVisible);
        // Hidden sliders are registered too and carry their values through unchanged when these
        // lie within the range.
        FSliders.emplace_back(slider, entry.FField);
        if (entry.FKept)
            *entry.FKept = slider;
    }
    // Never shown, but ReadFixedPages reads it, so the box carries the loaded setting through to
    // OK.
    chkAutoLabelArea = new QCheckBox("自动标签面积", page);
    chkAutoLabelArea->setChecked(fixed.FAutoLabelArea);
    chkAutoLabelArea->setVisible(false);
    form->addRow(chkAutoLabelArea);
    lblMemory = new QLabel(kvld::ToQString(kvld::MemoryLabelText(fixed.FMemoryPercent)), page);
    form->addRow(lblMemory);
    // tbMemory and tbCadZoomFactor are filled in by the loop above, so this code has to stay after
    // it.
    connect(tbMemory, &QSlider::valueChanged, this,
            [this](int Value) { lblMemory->setText(kvld::ToQString(kvld::MemoryLabelText(Value))); });
    tbCadZoomFactor->setEnabled(FLogic.IsCadClarityEnabled());
    rbWhite = new QRadioButton("白色", page);
    auto* rbBlack = new QRadioButton("黑色", page);
    (fixed.FWhiteBackground ? rbWhite : rbBlack)->setChecked(true);
    auto* background = new QHBoxLayout;
    background->addWidget(rbWhite);
    background->addWidget(rbBlack);
    form->addRow("CAD图纸背景色：", background);
    // Radio buttons with the same parent exclude one another. The mode pair needs a parent of its
    // own, or choosing a mode would clear the background colour chosen above.
    auto* modeGroup = new QWidget(page);
    auto* mode = new QHBoxLayout(modeGroup);
    rbBlackWhite = new QRadioButton("黑白", modeGroup);
    auto* rbColour = new QRadioButton("彩色", modeGroup);
    (fixed.FBlackWhiteMode ? rbBlackWhite : rbColour)->setChecked(true);
    mode->addWidget(rbBlackWhite);
    mode->addWidget(rbColour);
    form->addRow("CAD图纸模式：", modeGroup);
    chkAutoTransCAD = new QCheckBox("自动转换CAD图纸钢筋符号(需重启软件)", page);
    chkAutoTransCAD->setChecked(fixed.FAutoTransCADSpecialChar);
    form->addRow(chkAutoTransCAD);
    btnLabelStyle = new QPushButton("默认标签设置", page);
    btnNoteStyle = new QPushButton("默认便签设置", page);
    connect(btnLabelStyle, &QPushButton::clicked, this, [this] { EditDefaultStyle(false); });
    connect(btnNoteStyle, &QPushButton::clicked, this, [this] { EditDefaultStyle(true); });
    auto* styles = new QHBoxLayout;
    styles->addWidget(btnLabelStyle);
    styles->addWidget(btnNoteStyle);
    form->addRow(styles);
    pgcParams->addTab(page, "图形");
}

void TfrmDefParam::EditDefaultStyle(bool IsNote)
{
    TfrmEditNote dialog(this);
    dialog.setWindowTitle(IsNote ? "默认便签设置" : "默认标签设置");
    // A label's text is what it labels: only a note's sample text is typed here.
    dialog.cbAutoSize->setVisible(IsNote);
    dialog.cbAutoCenter->hide();
    dialog.mmNoteText->setReadOnly(!IsNote);
    // A reference into the logic's data, so accepting the dialog changes the style there at once;
    // cancelling it leaves the style alone.
    kvld::TEditNote& style = IsNote ? FLogic.Fixed().FNoteStyle : FLogic.Fixed().FLabelStyle;
    dialog.ShowValues(style);
    if (dialog.exec() == QDialog::Accepted)
        style = dialog.Values();
}

void TfrmDefParam::AddSnapPage()
{
    auto* page = new QWidget(pgcParams);
    auto* layout = new QVBoxLayout(page);
    for (const char* caption : kvld::SnapCaptions()) {
        auto* box = new QCheckBox(caption, page);
        layout->addWidget(box);
        Snaps.push_back(box);
    }
    auto* buttons = new QHBoxLayout;
    // Makes one button for a whole-list operation of the logic, given as a member pointer. Step is
    // captured by value because the click comes long after this lambda has gone.
    const auto addButton = [&](const char* Caption, void (kvld::TDefParam::*Step)()) {
        auto* button = new QPushButton(Caption, page);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, Step] {
            // The operation works on the logic's flags, not on the boxes. Boxes ticked since the
            // last reading would be lost or inverted from an old state without this.
            ReadFixedPages();
            (FLogic.*Step)();
            ShowSnaps();
        });
    };
    addButton("全选", &kvld::TDefParam::SelectAllSnaps);
    addButton("反选", &kvld::TDefParam::InvertSnaps);
    addButton("全不选", &kvld::TDefParam::ClearSnaps);
    layout->addLayout(buttons);
    pgcParams->addTab(page, "自动捕捉");
    ShowSnaps();
}

void TfrmDefParam::AddAxisNetPage()
{
    auto* page = new QWidget(pgcParams);
    auto* form = new QFormLayout(page);
    const kvld::TDefParamFixedPages& fixed = FLogic.Fixed();
    auto* sides = new QGroupBox("轴号标注", page);
    auto* sidesLayout = new QHBoxLayout(sides);
    int bit = 0;
    for (const char* caption : {"标注下开间", "标注左进深", "标注上开间", "标注右进深"}) {
        auto* box = new QCheckBox(caption, sides);
        // The lowest bit belongs to the first box. A value of 5, binary 0101, ticks the first and
        // third, "标注下开间" and "标注上开间".
        box->setChecked(fixed.FShowNoSet >> bit++ & 1u);
        sidesLayout->addWidget(box);
        LabelSides.push_back(box);
    }
    form->addRow(sides);
    const auto styleBox = [&](const std::string& Current) {
        auto* box = new QComboBox(page);
        box->addItems({"实线", "虚线", "点划线"});
        box->setCurrentText(kvld::ToQString(Current));
        return box;
    };
    cbbAxisLineStyle = styleBox(fixed.FAxisLineStyle);
    cbbRemarkLineStyle = styleBox(fixed.FRemarkLineStyle);
    form->addRow("轴网线形：", cbbAxisLineStyle);
    form->addRow("标注线形：", cbbRemarkLineStyle);
    // ReadFixedPages does not read these two edits; their text goes to the logic with each change
    // typed. Distance tells the logic which of the two fields it is.
    const auto numberEdit = [&](double Value, bool Distance) {
        auto* edit = new QLineEdit(kvld::ToQString(kvld::FloatToStr(Value)), page);
        // textEdited is not emitted by setText, so the correction below does not call this handler
        // again.
        connect(edit, &QLineEdit::textEdited, this, [this, edit, Distance](const QString& Text) {
            // Letters typed are dropped.
            QString text = Text;
            text.remove(QRegularExpression("[A-Za-z]"));
            // The logic answers with the text to display, which may differ from what was typed.
            // For "1a2" it is given "12".
            const QString shown = kvld::ToQString(FLogic.AxisNetFieldChanged(Distance, text.toStdString()));
            // Setting the text moves the cursor to the end, so it is done only when something has
            // to be corrected.
            if (shown != Text)
                edit->setText(shown);
        });
        return edit;
    };
    // The button shows its field as its background and writes a picked colour straight to the
    // logic; ReadFixedPages has no part in it.
    const auto colourButton = [&](const char* Caption, std::int32_t kvld::TDefParamFixedPages::*Field, bool Visible) {
        auto* button = new QPushButton(page);
        button->setFixedWidth(60);
        // Reads the field afresh on each call, so the same lambda serves the first display and the
        // one after a pick. It is copied into the click handler.
        const auto show = [this, button, Field] {
            const QColor colour = kvld::WinColorToQColor(FLogic.Fixed().*Field);
            button->setStyleSheet(QString("background-color: %1").arg(colour.name()));
        };
        show();
        connect(button, &QPushButton::clicked, this, [this, button, Field, show] {
            const QColor chosen = QColorDialog::getColor(kvld::WinColorToQColor(FLogic.Fixed().*Field), button);
            // Cancelling the colour dialog returns an invalid colour, and the field keeps its
            // value.
            if (!chosen.isValid())
                return;
            FLogic.Fixed().*Field = kvld::QColorToWinColor(chosen);
            show();
        });
        auto* label = new QLabel(Caption, page);
        form->addRow(label, button);
        label->setVisible(Visible);
        button->setVisible(Visible);
        return button;
    };
    btnAxisColor = colourButton("轴网颜色：", &kvld::TDefParamFixedPages::FAxisColor, true);
    btnRemarkColor = colourButton("标注颜色：", &kvld::TDefParamFixedPages::FRemarkColor, true);
    // Built but hidden, so the locked colour cannot be changed from this page.
    btnLockedColor = colourButton("锁定颜色：", &kvld::TDefParamFixedPages::FLockedColor, false);
    edtArrowSize = numberEdit(fixed.FArrowSize, false);
    edtAxisMarkDistance = numberEdit(fixed.FAxisMarkDistance, true);
    form->addRow("箭头大小：", edtArrowSize);
    form->addRow("轴线与尺寸标注距离：", edtAxisMarkDistance);
    pgcParams->addTab(page, "轴网样式");
}

void TfrmDefParam::ShowSnaps()
{
    // Stops at the shorter of the two lists, so boxes without a stored flag stay as they are.
    const auto& snaps = FLogic.Fixed().FSnaps;
    for (std::size_t i = 0; i < Snaps.size() && i < snaps.size(); ++i)
        Snaps[i]->setChecked(snaps[i]);
}

// Copies the controls of all fixed pages into the logic's data, not just those of the visible tab.
// Every page must therefore exist, which holds once Setup has returned true.
void TfrmDefParam::ReadFixedPages()
{
    kvld::TDefParamFixedPages& fixed = FLogic.Fixed();
    for (std::size_t i = 0; i < HotKeys.size() && i < fixed.FShortcuts.size(); ++i)
        fixed.FShortcuts[i] = CodeOfSequence(HotKeys[i]->keySequence());
    for (const auto& [slider, field] : FSliders)
        fixed.*field = slider->value();
    fixed.FWhiteBackground = rbWhite->isChecked();
    fixed.FBlackWhiteMode = rbBlackWhite->isChecked();
    fixed.FAutoTransCADSpecialChar = chkAutoTransCAD->isChecked();
    fixed.FAutoLabelArea = chkAutoLabelArea->isChecked();
    for (std::size_t i = 0; i < Snaps.size() && i < fixed.FSnaps.size(); ++i)
        fixed.FSnaps[i] = Snaps[i]->isChecked();
    // Cleared first because the loop only sets bits: with the first and third box ticked it gives
    // 1 + 4 = 5.
    fixed.FShowNoSet = 0;
    for (std::size_t i = 0; i < LabelSides.size(); ++i)
        if (LabelSides[i]->isChecked())
            fixed.FShowNoSet |= static_cast<std::uint8_t>(1u << i);
    fixed.FAxisLineStyle = cbbAxisLineStyle->currentText().toStdString();
    fixed.FRemarkLineStyle = cbbRemarkLineStyle->currentText().toStdString();
}

void TfrmDefParam::btnOKClick()
{
    // Has to precede Confirm, which receives only the shortcut texts from the widgets and finds
    // the other fixed values in the logic.
    ReadFixedPages();
    std::vector<std::string> texts;
    // One text per box, hidden ones included, in the order of the shortcut boxes; an empty box
    // gives an empty text.
    for (const QKeySequenceEdit* edit : HotKeys)
        texts.push_back(edit->keySequence().toString().toStdString());
    // Stays -1 when Confirm names no tab to show.
    int show = -1;
    if (!FLogic.Confirm(GetDrawSetting(), texts, show)) {
        if (show >= 0)
            pgcParams->setCurrentIndex(show);
        // After a refusal the dialog stays open with the entries in place, so the user can correct
        // them and press OK again.
        return;
    }
    accept();
}
