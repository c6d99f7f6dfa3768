/*
 * Builds the form for automatic structural columns, moves its settings in and out, and checks
 * entries at two moments. The door and window width and both steel texts are checked when their
 * fields finish editing; the spacing waits for OK. A refused width falls back to FAcceptedWidth,
 * which Show and each accepted edit keep up to date, while refused steel or spacing text stays for
 * the user to correct. Read copies the widgets as they stand.
 */
#include "Forms/Placement/fmAutoGenConstructPillar.h"

#include "Forms/Common/kvldModalSettings.h"
#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// Makes a field that turns typed letters into capitals at once. It listens to textEdited, which
// setText doesn't emit; with textChanged the handler would call itself again.
QLineEdit* UpperCaseField(QWidget* Parent)
{
    auto* field = new QLineEdit(Parent);
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& Text) {
        // setText moves the cursor to the end, so its place is saved and put back. Typing "c"
        // inside "4|20" gives "4C|20" and the next key still lands before the 20.
        const int at = field->cursorPosition();
        field->setText(Text.toUpper());
        field->setCursorPosition(at);
    });
    return field;
}

} // namespace

TfrmAutoGenConstructPillar::TfrmAutoGenConstructPillar(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("自动生成构造柱");
    auto* rules = new QGroupBox("布置位置（砖墙）", this);
    cbWallAndWall = new QCheckBox("纵横墙相交处", rules);
    cbBothSides = new QCheckBox("门窗洞口两侧，宽度≥", rules);
    edtWinDoorWidth = new QLineEdit(rules);
    cbSingleWall = new QCheckBox("孤墙端头", rules);
    cbDistance = new QCheckBox("间距（mm）", rules);
    edtDistance = new QLineEdit(rules);
    auto* rulesGrid = new QGridLayout(rules);
    rulesGrid->addWidget(cbWallAndWall, 0, 0, 1, 3);
    rulesGrid->addWidget(cbBothSides, 1, 0);
    rulesGrid->addWidget(edtWinDoorWidth, 1, 1);
    rulesGrid->addWidget(new QLabel("mm", rules), 1, 2);
    rulesGrid->addWidget(cbSingleWall, 2, 0, 1, 3);
    rulesGrid->addWidget(cbDistance, 3, 0);
    rulesGrid->addWidget(edtDistance, 3, 1);

    auto* pillar = new QGroupBox("构造柱属性", this);
    // A fixed text saying that the width follows the wall thickness. It is read-only, and neither
    // Show nor Read handles it.
    edtWidth = new QLineEdit("取墙厚", pillar);
    edtWidth->setReadOnly(true);
    edtHeight = new QLineEdit(pillar);
    // The validator keeps letters and signs out while typing. It is the only test this form
    // applies to the height.
    edtHeight->setValidator(new QIntValidator(0, 100000, edtHeight));
    edtLongSteel = UpperCaseField(pillar);
    edtHoopSteel = UpperCaseField(pillar);
    auto* pillarGrid = new QGridLayout(pillar);
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"截面宽(B)", edtWidth}, {"截面高(H)", edtHeight}, {"纵筋", edtLongSteel}, {"箍筋", edtHoopSteel}};
    // Advanced by the second addWidget only, so a caption and its field share a row: width on 0,
    // hoop on 3.
    int row = 0;
    for (const auto& [caption, field] : rows) {
        pillarGrid->addWidget(new QLabel(caption, pillar), row, 0);
        pillarGrid->addWidget(field, row++, 1);
    }

    cbAllFloor = new QCheckBox("整楼生成", this);
    cbCurBluePrint = new QCheckBox("当前图纸", this);
    btnOK = new QPushButton("确定", this);
    btnCancle = new QPushButton("取消", this);
    auto* note = new QLabel("注：当选择纵横墙相交处时，生成的构造柱截面宽和截面高均取同向墙厚，\n"
                            "而不取本界面右侧构造柱属性中的截面信息值。",
                            this);

    auto* groups = new QHBoxLayout;
    groups->addWidget(rules);
    groups->addWidget(pillar);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbAllFloor);
    buttons->addWidget(cbCurBluePrint);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancle);
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(groups);
    panel->addWidget(note);
    panel->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancle, &QPushButton::clicked, this, [this] { btnCancleClick(); });
    // The spacing field has no such connection: its text matters only while its box is ticked, so
    // btnOKClick checks it.
    connect(edtWinDoorWidth, &QLineEdit::editingFinished, this, [this] { edtWinDoorWidthRangeError(); });
    connect(edtLongSteel, &QLineEdit::editingFinished, this, [this] { edtLongSteelExit(); });
    connect(edtHoopSteel, &QLineEdit::editingFinished, this, [this] { edtHoopSteelExit(); });
    // Comes last because it fills widgets made above; it also gives FAcceptedWidth its first
    // value.
    Show(kvld::TAutoGenConstructPillarSettings{});
}

void TfrmAutoGenConstructPillar::Show(const kvld::TAutoGenConstructPillarSettings& Settings)
{
    cbWallAndWall->setChecked(Settings.WallAndWall);
    cbBothSides->setChecked(Settings.BothSides);
    edtWinDoorWidth->setText(Q(Settings.WinDoorWidth));
    // Has to change together with the field. Otherwise a refused width would bring back a value
    // from settings shown earlier.
    FAcceptedWidth = Settings.WinDoorWidth;
    cbSingleWall->setChecked(Settings.SingleWall);
    cbDistance->setChecked(Settings.Distance);
    edtDistance->setText(Q(Settings.DistanceText));
    edtHeight->setText(Q(Settings.Height));
    edtLongSteel->setText(Q(Settings.LongSteel));
    edtHoopSteel->setText(Q(Settings.HoopSteel));
    cbAllFloor->setChecked(Settings.AllFloor);
    cbCurBluePrint->setChecked(Settings.CurBluePrint);
}

// The width is taken from the field, not from FAcceptedWidth, so the two agree only once the edit
// has been checked.
void TfrmAutoGenConstructPillar::Read(kvld::TAutoGenConstructPillarSettings& Settings) const
{
    Settings.WallAndWall = cbWallAndWall->isChecked();
    Settings.BothSides = cbBothSides->isChecked();
    Settings.WinDoorWidth = edtWinDoorWidth->text().toStdString();
    Settings.SingleWall = cbSingleWall->isChecked();
    Settings.Distance = cbDistance->isChecked();
    Settings.DistanceText = edtDistance->text().toStdString();
    Settings.Height = edtHeight->text().toStdString();
    Settings.LongSteel = edtLongSteel->text().toStdString();
    Settings.HoopSteel = edtHoopSteel->text().toStdString();
    Settings.AllFloor = cbAllFloor->isChecked();
    Settings.CurBluePrint = cbCurBluePrint->isChecked();
}

void TfrmAutoGenConstructPillar::btnCancleClick() { reject(); }

void TfrmAutoGenConstructPillar::btnOKClick()
{
    std::string message;
    // An unticked spacing rule skips the check, so leftover text in its field can't block OK. When
    // ticked, a refusal returns before accept and the form stays open with the text selected.
    if (cbDistance->isChecked() &&
        !kvld::TAutoGenConstructPillarSettings::CheckDistance(edtDistance->text().toStdString(), message)) {
        kvld::ShowInformation(message);
        edtDistance->setFocus();
        edtDistance->selectAll();
        return;
    }
    accept();
}

// Answers whether the width passed. With "1500" accepted earlier, typing a text the check refuses
// shows the message, puts "1500" back and selects it for overtyping.
bool TfrmAutoGenConstructPillar::edtWinDoorWidthRangeError()
{
    std::string message;
    if (kvld::TAutoGenConstructPillarSettings::CheckWinDoorWidth(edtWinDoorWidth->text().toStdString(), message)) {
        // Remembered only after passing, so the fallback is never a refused text.
        FAcceptedWidth = edtWinDoorWidth->text().toStdString();
        return true;
    }
    kvld::ShowInformation(message);
    edtWinDoorWidth->setText(Q(FAcceptedWidth));
    edtWinDoorWidth->setFocus();
    edtWinDoorWidth->selectAll();
    return false;
}

// CheckSteel gets a local copy by reference and may rewrite it; the field takes the result only on
// acceptance. ParamName tells the check which steel parameter the text belongs to.
bool TfrmAutoGenConstructPillar::SteelExit(QLineEdit* Field, const char* ParamName)
{
    std::string text = Field->text().toStdString();
    std::string message;
    if (kvld::TAutoGenConstructPillarSettings::CheckSteel(ParamName, text, message)) {
        Field->setText(Q(text));
        return true;
    }
    // A refusal the check does not explain shows no empty box.
    if (!message.empty())
        kvld::ShowInformation(message);
    // Runs with or without a message, so a silent refusal still shows the user which field to
    // correct. The typed text is kept, unlike the width, which falls back.
    Field->setFocus();
    Field->selectAll();
    return false;
}

bool TfrmAutoGenConstructPillar::edtLongSteelExit() { return SteelExit(edtLongSteel, "全部纵筋"); }

bool TfrmAutoGenConstructPillar::edtHoopSteelExit() { return SteelExit(edtHoopSteel, "箍筋"); }

namespace kvld {

// Registers the form as the settings question of the column command; until this has run, that
// command has no form from here.
void InstallAutoGenConstructPillarDialog()
{
    SetConstructPillarSettingsDialog(&RunModalSettings<TfrmAutoGenConstructPillar, TAutoGenConstructPillarSettings>);
}

} // namespace kvld
