#include "Forms/Settings/fmSteelBaseFrames.h"

#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using TColumn = kvld::TGridColumn;

QStringList OptionValues(const char* Name)
{
    QStringList values;
    const TOptionList* options = GetGlobalOptionList();
    if (const TOption* option = options ? options->FindOption(Name) : nullptr) {
        std::vector<std::string> codes;
        option->GetCodes(codes);
        for (const std::string& code : codes)
            values << QString::fromStdString(code);
    }
    return values;
}

const TColumn kGradeColumns[] = {
    {"Index", "序号", 36, true, tgbsNone, taCenter},
    {"CompSet", "构件类", 140, true, tgbsDropDown},
    {"Floor", "楼层", 100, true, tgbsDropDown},
    {"Grade", "抗震等级", 100, true, tgbsDropDown},
};

const TColumn kCoverColumns[] = {
    {"Index", "序号", 36, true, tgbsNone, taCenter}, {"EntironmentType", "环境等级", 80}, {"PillarThick", "柱(mm)", 60},
    {"GirderThick", "梁(mm)", 60},             {"BoardThick", "板(mm)", 60},     {"WallThick", "墙(mm)", 60},
    {"BaseCompThick", "基础(mm)", 70},
};

const TColumn kAnchorColumns[] = {
    {"Index", "序号", 36, true, tgbsNone, taCenter},
    {"SteelKinds", "钢筋种类", 150},
    {"SeismicLevel", "抗震等级", 110},
    {"ConcreteLevelC20", "C20", 50},
    {"ConcreteLevelC25", "C25", 50},
    {"ConcreteLevelC30", "C30", 50},
    {"ConcreteLevelC35", "C35", 50},
    {"ConcreteLevelC40", "C40", 50},
    {"ConcreteLevelC45", "C45", 50},
    {"ConcreteLevelC50", "C50", 50},
    {"ConcreteLevelC55", "C55", 50},
    {"ConcreteLevelMoreThanC60", "≥C60", 50},
};

// The anchorage table's grid: the concrete grade columns stand under one
// caption, and each steel kind's five rows show the kind once, centred on the
// whole group. Every cell of the group paints its own slice of that one cell,
// so the text stays whole however far the grid is scrolled.
class TAnchoringGrid : public TEnhancedThunderGrid {
public:
    static constexpr int kRowsPerKind = 5;
    explicit TAnchoringGrid(QWidget* Parent) : TEnhancedThunderGrid(Parent) {}

    void DrawCell(int ACol, int ARow, const QRect& ARect, TGridDrawState AState) override
    {
        TEnhancedThunderGrid::DrawCell(ACol, ARow, ARect, AState);
        const TThunderColumn* column = Columns().GetColumn(ACol);
        if (ARow < TitleRows() || !column || column->FieldName() != "SteelKinds")
            return;
        const int inGroup = GridRowToDataRow(ARow) % kRowsPerKind;
        const int pitch = ARect.height() + GridLineWidth();
        const QRect merged(ARect.left(), ARect.top() - inGroup * pitch, ARect.width(),
                           kRowsPerKind * pitch - GridLineWidth());
        QPainter& canvas = Canvas();
        QColor background;
        FillCell(ACol, ARow, ARect, background);
        // The line below a row inside the group goes too: one cell, not five.
        QRect own = ARect;
        if (inGroup < kRowsPerKind - 1)
            own.setBottom(ARect.bottom() + GridLineWidth());
        canvas.fillRect(own, background);
        canvas.save();
        canvas.setClipRect(own);
        canvas.drawText(merged.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap,
                        kvld::ToQString(GetCellText(ACol, ARow - inGroup)));
        canvas.restore();
    }
};

TThunderGrid* MakeAnchoringGrid(QWidget* Parent) { return new TAnchoringGrid(Parent); }

} // namespace

std::filesystem::path SteelDefaultFile(const char* FileName)
{
    return kvld::ProgramDataFolder() / "系统数据" / "钢筋数据" / FileName;
}

TSteelTableFrame::TSteelTableFrame(QWidget* Parent, TThunderGrid* (*MakeGrid)(QWidget*))
    : QWidget(Parent), FProvider(std::make_unique<TThunderDataProvider>())
{
    auto* layout = new QVBoxLayout(this);
    FGrid = MakeGrid ? MakeGrid(this) : new TThunderGrid(this);
    kvld::EnableGridEditing(*FGrid);
    layout->addWidget(FGrid);
    FRestore = new QPushButton("恢复默认", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FRestore);
    layout->addLayout(buttons);
}

TSteelTableFrame::~TSteelTableFrame()
{
    FGrid->SetDataProvider(nullptr);
    FView.SetDataProvider(nullptr);
    FProvider->SetDataView(nullptr);
}

void TSteelTableFrame::BindRows(TObject* Owner)
{
    FView.SetOwnerObject(Owner);
    RefreshGrid();
}

void TSteelTableFrame::RefreshGrid()
{
    FProvider->DataBind();
    FProvider->RefreshView();
}

void TSteelTableFrame::CloseEditor()
{
    if (FGrid->EditorMode())
        FGrid->SetEditorMode(false);
}

TTFrmAntiEearthquakeGradeFrame::TTFrmAntiEearthquakeGradeFrame(kvld::TAntiEarthquakeGradeFrame& Logic, QWidget* Parent)
    : TSteelTableFrame(Parent), FLogic(Logic)
{
    setObjectName("fmAntiEearthquakeGradeFrame1");
    FGrid->setObjectName("thgAntiEearthquakeGrade");
    kvld::AddSettingsColumns(*FGrid, *FProvider, kGradeColumns, false);
    kvld::BindSettingsGrid(*FGrid, *FProvider, FView);
    kvld::AnswerSettingsTexts(*FProvider, [this](int Row, const std::string& Field) { return FLogic.CellText(Row, Field); });
    kvld::TakeSettingsEdits(*FProvider, [this](int Row, const std::string& Field, const std::string& Text) {
        const kvld::TCellEdit edit = FLogic.BeforeEdit(Row, Field, Text);
        if (!edit.FStore) {
            kvld::ShowInformation(edit.FMessage);
            return;
        }
        FLogic.Store(Row, Field, edit.FValue);
        FGrid->update();
    });
    FGrid->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName == "Grade";
    };
    FGrid->OnPickListGetOption = [this](TThunderGrid*, int, int, const std::string& FieldName, QStringList& List,
                                        unsigned&) {
        if (FieldName == "Grade")
            List = OptionValues("抗震等级列表");
        else if (FieldName == "CompSet")
            List = OptionValues("构件类列表");
        else if (FieldName == "Floor")
            for (const std::string& floor : FLogic.FloorChoices())
                List << QString::fromStdString(floor);
    };
    FGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const TCaAntiEarthquakeGradeParam* row = FLogic.Row(Grid->GridRowToDataRow(ARow));
        if (row && FieldName == "Grade" && row->GetIsChanged())
            AFont.Color = Qt::red;
    };
    connect(FRestore, &QPushButton::clicked, this, [this] {
        CloseEditor();
        if (FLogic.RestoreDefaults())
            RefreshGrid();
    });
}

void TTFrmAntiEearthquakeGradeFrame::ShowRows() { BindRows(&FLogic.Grades()); }

TFrmAnchoringFrame::TFrmAnchoringFrame(kvld::TAnchoringFrame& Logic, QWidget* Parent)
    : TSteelTableFrame(Parent, MakeAnchoringGrid), FLogic(Logic)
{
    setObjectName("fmAnchoringFrame1");
    FGrid->setObjectName("thgAnchoring");
    kvld::AddSettingsColumns(*FGrid, *FProvider, kAnchorColumns, false);
    // The grade columns, from "C20" to "≥C60", under their caption.
    TThunderColumnGroup* grades = static_cast<TEnhancedThunderGrid*>(FGrid)->Groups().Add();
    grades->SetStartColIndex(3);
    grades->SetEndColIndex(static_cast<int>(std::size(kAnchorColumns)) - 1);
    grades->SetDisplayName("砼等级");
    kvld::BindSettingsGrid(*FGrid, *FProvider, FView);
    kvld::AnswerSettingsTexts(*FProvider, [this](int Row, const std::string& Field) { return FLogic.CellText(Row, Field); });
    // The editor offers the plain number, without the "d".
    FProvider->OnGetProviderEditText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                              std::string& Value, int& HRValue) {
        Value = FLogic.CellText(ARow, FieldName);
        if (!Value.empty() && Value.back() == 'd')
            Value.pop_back();
        HRValue = 0;
    };
    kvld::TakeSettingsEdits(*FProvider, [this](int Row, const std::string& Field, const std::string& Text) {
        const kvld::TCellEdit edit = kvld::TAnchoringFrame::BeforeEdit(Field, Text);
        if (!edit.FStore) {
            kvld::ShowInformation(edit.FMessage);
            return;
        }
        FLogic.Store(Row, Field, edit.FValue);
        FGrid->update();
    });
    FGrid->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = kvld::TAnchoringFrame::BeforeEdit(FieldName, "0").FStore;
    };
    // The row number and the merged steel kinds are no cells to stand on.
    FGrid->OnSelectCell = [](TThunderGrid* Grid, int ACol, int, bool& CanSelect) {
        const TThunderColumn* column = Grid->Columns().GetColumn(ACol);
        if (column && (column->FieldName() == "Index" || column->FieldName() == "SteelKinds"))
            CanSelect = false;
    };
    FGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    auto* note = new QLabel("注：具体参数详见11G101-1第53页", this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, note);
    connect(FRestore, &QPushButton::clicked, this, [this] {
        CloseEditor();
        if (FLogic.RestoreDefaults(SteelDefaultFile("基础锚固.xml")))
            RefreshGrid();
    });
}

void TFrmAnchoringFrame::ShowRows() { BindRows(&FLogic.Anchors()); }

TfmProtectiveThickSetting::TfmProtectiveThickSetting(kvld::TProtectiveThickSetting& Logic, QWidget* Parent)
    : TSteelTableFrame(Parent), FLogic(Logic)
{
    setObjectName("fmProtectiveThickSetting1");
    FGrid->setObjectName("thgProtectiveThickSetting");
    kvld::AddSettingsColumns(*FGrid, *FProvider, kCoverColumns, false);
    kvld::BindSettingsGrid(*FGrid, *FProvider, FView);
    kvld::AnswerSettingsTexts(*FProvider, [this](int Row, const std::string& Field) { return FLogic.CellText(Row, Field); });
    kvld::TakeSettingsEdits(*FProvider, [this](int Row, const std::string& Field, const std::string& Text) {
        const kvld::TCellEdit edit = kvld::TProtectiveThickSetting::BeforeEdit(Field, Text);
        if (!edit.FStore) {
            kvld::ShowInformation(edit.FMessage);
            return;
        }
        FLogic.Store(Row, Field, edit.FValue);
        FGrid->update();
    });
    FGrid->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName != "Index";
    };
    FGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    auto* panel = new QHBoxLayout;
    cbbLevel = new QComboBox(this);
    cbbLevel->addItems(OptionValues("砼等级列表"));
    edtLength = new QLineEdit(this);
    // Latin letters are swallowed; digits and other characters are taken.
    edtLength->setValidator(new QRegularExpressionValidator(QRegularExpression("[^A-Za-z]*"), edtLength));
    cbbET = new QComboBox(this);
    cbbET->addItems(OptionValues("环境类别列表"));
    panel->addWidget(new QLabel("当砼强度 <= ", this));
    panel->addWidget(cbbLevel);
    panel->addWidget(new QLabel("时，保护层增加", this));
    panel->addWidget(edtLength);
    panel->addWidget(new QLabel("mm", this));
    panel->addWidget(new QLabel("环境类别：", this));
    panel->addWidget(cbbET);
    panel->addStretch();
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, panel);
    connect(cbbLevel, &QComboBox::textActivated, this,
            [this](const QString& Text) { FLogic.SetConcreteLevel(Text.toStdString()); });
    connect(cbbET, &QComboBox::textActivated, this,
            [this](const QString& Text) { FLogic.SetEntironmentType(Text.toStdString()); });
    connect(edtLength, &QLineEdit::textEdited, this, [this](const QString& Text) { FLogic.SetIncrease(Text.toStdString()); });
    connect(edtLength, &QLineEdit::editingFinished, this, [this] {
        if (const std::string error = kvld::TProtectiveThickSetting::IncreaseError(edtLength->text().toStdString());
            !error.empty()) {
            kvld::ShowInformation(error);
            edtLength->setFocus();
        }
    });
    connect(FRestore, &QPushButton::clicked, this, [this] {
        CloseEditor();
        if (FLogic.RestoreDefaults(SteelDefaultFile("混凝土保护层.xml")))
            RefreshControls();
    });
}

void TfmProtectiveThickSetting::ShowRows()
{
    FView.SetOwnerObject(&FLogic.Covers());
    RefreshControls();
}

void TfmProtectiveThickSetting::RefreshControls()
{
    RefreshGrid();
    const TCaProtectiveThickList& covers = FLogic.Covers();
    cbbLevel->setCurrentIndex(cbbLevel->findText(QString::fromStdString(covers.GetConcreteLevel())));
    cbbET->setCurrentIndex(cbbET->findText(QString::fromStdString(covers.GetEntironmentType())));
    edtLength->setText(QString::fromStdString(covers.GetExtendLength()));
}
