/*
 * Edits a library component: its combination list on the left, the parameter grid and picture
 * pages on the right, the classification boxes below. FLogic holds the component, the current row
 * and the box texts, FCells decides about single cells, and FParamPicture about the shape page.
 * LoadComponent fills these and then the widgets, which read from them. Commands change FLogic,
 * which asks for a new binding through OnRefresh, and UpdateActions then sets the tool bar. Two
 * flags, FShowing and FBinding, keep programmatic refills from being taken for user input.
 */
#include "Forms/ComponentSet/fmSysCompProperties.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Common/kvldPlainTables.h"
#include "Forms/ComponentSet/fmCompSubClass.h"
#include "Forms/ComponentSet/unCaSysBinCompView.h"
#include "Forms/ShapeEditor/fmComponentPicture.h"
#include "Forms/ShapeEditor/fmCustomParameterizeShape.h"
#include "Forms/ShapeEditor/fmCustomShapeProperties.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Library/DataView/unPlainDataView.h"
#include "Forms/Properties/fmPropEditorDialogs.h"
#include "Forms/Properties/fmSysPropertyDlg.h"
#include "Forms/Settings/fmModiExpr.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The library of the component: the store holding its set, else the one
// its source names; none for another source.
TCaComponentStore* LibraryOf(TCaSysComponent& Component)
{
    TCaSysComponentSet* set = Component.GetOwnerSet();
    // The cast gives null when the set belongs to something other than a store, and also when
    // there is no set; both cases go on to the source named by the component.
    if (auto* store = set ? dynamic_cast<TCaComponentStore*>(set->GetOwner()) : nullptr)
        return store;
    switch (Component.GetCompSetSoure()) {
    case ctSysStore:
        return &kvld::SystemComponentStore();
    case ctCustomStore:
        return &kvld::CustomComponentStore();
    default:
        return nullptr;
    }
}

} // namespace

TfrmSysCompProperties::TfrmSysCompProperties(QWidget* Parent)
    : QDialog(Parent), FProvider(std::make_unique<TThunderDataProvider>()),
      FView(std::make_unique<TCaCompParamTreeView>())
{
    setObjectName("frmSysCompProperties");
    setWindowTitle("构件属性");
    auto* layout = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(split, 1);
    // Has to come before the tab control is created: splitter panes are numbered in the order they
    // are added, so the list becomes pane 0 and the tabs pane 1, the one given the stretch below.
    BuildCombination(*split);
    pgcProperties = new QTabWidget(split);
    pgcProperties->setObjectName("pgcProperties");
    tsProperties = new QWidget(pgcProperties);
    tsProperties->setObjectName("tsProperties");
    pgcProperties->addTab(tsProperties, QString::fromUtf8("属性"));
    QWidget* right = tsProperties;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    split->setStretchFactor(1, 1);
    auto* tools = new QToolBar(right);
    const auto action = [&](const char* Name, const char* Caption) { return kvld::AddToolAction(*tools, Name, Caption); };
    actNew = action("actNew", "新增");
    actEdit = action("actEdit", "编辑");
    actInsert = action("actInsert", "插入");
    actDelete = action("actDelete", "删除");
    actExpr = action("actExpr", "表达式");
    actCopy = action("actCopy", "复制");
    actPaste = action("actPaste", "粘贴");
    actUp = action("actUp", "向上");
    actDown = action("actDown", "向下");
    rightLayout->addWidget(tools);

    FGrid = new TParamPictureGrid(right);
    FGrid->setObjectName("thgProperties");
    rightLayout->addWidget(FGrid, 1);
    kvld::AddGridColumns(*FGrid, {{"Code", "属性名", 140},
                                  {"ParamResult", "结果", 93},
                                  {"Units", "单位", 40},
                                  {"AdjTag", "调整值", 71},
                                  {"ISLock", "锁住", 40},
                                  {"ParamExpr", "表达式", 193},
                                  {"Notes", "备注", 100}});
    kvld::AddProviderFields(*FProvider, {"Code", "ParamResult", "Units", "AdjTag", "ISLock", "ParamExpr", "Notes"});
    // Parameters are listed when displayed; group rows always.
    FView->OnFilterRow = [](TObject* Item, bool& Accept) {
        auto* param = dynamic_cast<TCaCompParam*>(Item);
        // A row that is not a parameter casts to null and is accepted, which keeps the group rows;
        // a parameter follows its own display flag.
        Accept = !param || param->GetIsDisplay();
    };
    // View and provider hold plain pointers to each other, so both links are set here and the
    // destructor detaches them before the two are destroyed.
    FView->SetDataProvider(FProvider.get());
    FProvider->SetDataView(FView.get());
    kvld::BindPropertyGrid(*FGrid, *FProvider,
                           {[this](int Row, const std::string& Field) {
                                return FCells.CanEditCell(FView->GetRowObject(Row), Field, false);
                            },
                            [this](int Row, const std::string& Field) {
                                return FCells.IsCellReadOnly(FView->GetRowObject(Row), Field);
                            },
                            [this](int Row, const std::string& Field, std::vector<std::string>& Items) {
                                return FCells.PickList(FView->GetRowObject(Row), Field, Items);
                            }});
    FProvider->OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                    kvld::TVariant& Value, int& HRValue) {
        // Only the text columns are typed; the others keep their values' kinds.
        if (FieldName != "ParamExpr" && FieldName != "Units" && FieldName != "Notes")
            return;
        std::string text = Value.AsString();
        // BeforeStore can refuse the text, and -1 in HRValue then reports the failure to the
        // provider. On success the string is wrapped again, so the value stored is the text as
        // BeforeStore left it.
        if (!FCells.BeforeStore(FView->GetRowObject(ARow), FieldName, text)) {
            HRValue = -1;
            return;
        }
        Value = kvld::TVariant(text);
    };
    FProvider->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   const kvld::TVariant&, int&) {
        FCells.AfterStore(FView->GetRowObject(ARow), FieldName);
        // A note affects neither the boxes nor other rows. The other fields go on to the parasitic
        // rule, after which the boxes and the grid are shown again from the new state.
        if (FieldName == "Notes")
            return;
        FLogic.ApplyParasiticRule();
        ShowBoxes();
        FGrid->RefreshView();
        // The edited expression may belong to the name parameter, in which case the combination
        // list has to show the new name.
        if (FieldName == "ParamExpr")
            NameStored(FView->GetRowObject(ARow));
    };
    FDialogs = MakePropEditorDialogs(this);
    // FCells gets a plain pointer while FDialogs keeps ownership; SetDialogs can later put other
    // dialogs in their place.
    FCells.SetDialogs(FDialogs.get());
    FCells.OnChooseColor = [this](int& Colour) { return kvld::ChooseShapeColour(this, Colour); };
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                      std::string& Value, bool&) {
        TObject* row = FView->GetRowObject(Grid->GridRowToDataRow(ARow));
        // The result tells what is left to do here. A colour choice closes the cell editor, an
        // expression goes on to FLogic, and for other results EditButton has done the work.
        const kvld::TSysCompEllipsis done = FCells.EditButton(row, FieldName, Value);
        if (done == kvld::TSysCompEllipsis::Colour)
            Grid->SetEditorMode(false);
        if (done != kvld::TSysCompEllipsis::Expression)
            return;
        // The row is made current first, because EditExpression works on FLogic's current
        // parameter rather than on a row passed to it.
        FLogic.SetCurrentRow(row);
        if (FLogic.EditExpression(FCells.GetLibrary(), Value) && FLogic.CurrentParam())
            Value = FLogic.CurrentParam()->GetParamExpr();
        UpdateActions();
    };
    FGrid->OnGetCellButtonStyle = [this](TThunderGrid*, int, int, const std::string& FieldName,
                                         TThunderButtonStyle& Style) { Style = FCells.ButtonStyle(FieldName, Style); };
    FGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        // The common colours come first and the shape colour second, so that a colour cell shows
        // its own colour instead of the usual background.
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (int colour = 0; FCells.ShapeColourCell(FView->GetRowObject(Grid->GridRowToDataRow(ARow)), FieldName, colour))
            Background = QColor::fromRgba(kvld::Color32(static_cast<kvld::TColor>(colour)));
    };
    // "锁住" shows a picture, not its value.
    kvld::ShowLockPictures(*FGrid, [this](int Row) { return FCells.LockPicture(FView->GetRowObject(Row)); });
    FGrid->OnDrawCell = [this](TThunderGrid* Grid, int ACol, int ARow, const QRect& Rect, TGridDrawState) {
        TThunderColumn* column = Grid->Columns().GetColumn(ACol);
        // Title rows and cells without a column have no row object to paint from and are left to
        // the grid's own drawing.
        if (ARow < Grid->TitleRows() || !column)
            return;
        auto& grid = static_cast<TParamPictureGrid&>(*Grid);
        TObject* row = FView->GetRowObject(Grid->GridRowToDataRow(ARow));
        // A row object that is not a parameter is a group row, painted as a title across the grid
        // instead of cell by cell.
        if (row && !dynamic_cast<TCaCompParam*>(row)) {
            grid.PaintGroupTitle(ACol, ARow, Rect);
            return;
        }
        const std::string& field = column->FieldName();
        // The swatch takes precedence over the digitizer picture. A negative picture index means
        // the cell has none, and nothing extra is painted.
        if (int colour = 0; FCells.ShapeColourSwatch(row, field, colour))
            grid.PaintSwatch(Rect, QColor::fromRgba(kvld::Color32(static_cast<kvld::TColor>(colour))), 0);
        else if (const int picture = FCells.DigitizerPictureIndex(row, field); picture >= 0)
            grid.PaintDigitizerCell(ACol, ARow, Rect, picture, Grid->GetCellText(ACol, ARow));
    };
    pmProperties = new QMenu(this);
    pmProperties->setObjectName("pmProperties");
    pmProperties->addAction(actCopy);
    pmProperties->addAction(actPaste);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        // The actions are updated before the menu appears, so that copy and paste match the
        // current row.
        pmPropertiesPopup();
        pmProperties->popup(FGrid->mapToGlobal(At));
    });
    FGrid->OnAfterSelectCell = [this](TThunderGrid*, int, int, int, int) { RowSelected(); };
    FGrid->OnCellMouseDown = [this](int ACol, int ARow) {
        if (TThunderColumn* column = FGrid->Columns().GetColumn(ACol); column && column->FieldName() == "ISLock") {
            // The editor is closed before the lock changes, so that no open cell editor stays over
            // a row whose lock is being switched. The grid is repainted when LockClicked reports a
            // change.
            FGrid->SetEditorMode(false);
            if (FCells.LockClicked(FView->GetRowObject(FGrid->GridRowToDataRow(ARow))))
                FGrid->RefreshView();
        }
    };

    BuildPictures();

    auto* bottom = new QGridLayout;
    const auto box = [&](const char* Caption, const char* Name, int Column) {
        // Each box takes two grid columns, the label and then the combo: box 0 uses columns 0 and
        // 1, box 3 uses 6 and 7. The first three boxes (0 to 2) accept typed text, the last two
        // offer their lists alone.
        bottom->addWidget(new QLabel(QString::fromUtf8(Caption), this), 0, Column * 2);
        auto* made = new QComboBox(this);
        made->setObjectName(Name);
        made->setEditable(Column < 3);
        bottom->addWidget(made, 0, Column * 2 + 1);
        return made;
    };
    cbbSpec = box("构件专业：", "cbbSpec", 0);
    cbbCategory = box("构件大类：", "cbbCategory", 1);
    cbbSubClass = box("构件小类：", "cbbSubClass", 2);
    cbbCompDir = box("构件走向：", "cbbCompDir", 3);
    cbbParasitic = box("寄生构件：", "cbbParasitic", 4);
    layout->addLayout(bottom);
    btnHost = kvld::NewHintButton("btnHost", "宿主小类", "", this);
    btnOk = kvld::NewHintButton("btnOk", "确定", "", this);
    btnCancel = kvld::NewHintButton("btnCancel", "取消", "", this);
    QHBoxLayout* buttons = kvld::NewButtonRow({btnOk, btnCancel});
    buttons->insertWidget(0, btnHost);
    layout->addLayout(buttons);

    FLogic.OnPropertyDialog = [this](TCaCompParam& Param, int Mode) {
        TfrmSysPropertyDlg dialog(this);
        // When Setup refuses the parameter the dialog is not run, and the caller sees the same
        // false as for a cancelled one.
        return dialog.Setup(Param, Mode) && dialog.exec() == QDialog::Accepted;
    };
    FLogic.OnConfirm = [](const std::string& Text) {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
    };
    FLogic.OnRefresh = [this] { Rebind(); };
    FLogic.OnEditExpression = [this](TCaSysComponent& Component, const std::string& Shown, std::string& Expr) {
        return EditExpression(Component, Shown, Expr);
    };
    // Wraps each command so that the tool bar is updated after it, since a command can change the
    // rows, the current parameter or what can be pasted.
    const auto run = [this](QAction* Action, auto Command) {
        connect(Action, &QAction::triggered, this, [this, Command] {
            Command();
            UpdateActions();
        });
    };
    run(actNew, [this] { FLogic.NewParam(false); });
    run(actInsert, [this] { FLogic.NewParam(true); });
    run(actEdit, [this] { FLogic.EditParam(); });
    run(actDelete, [this] { FLogic.DeleteParam(); });
    run(actCopy, [this] { FLogic.CopyParam(); });
    run(actPaste, [this] { FLogic.PasteParam(); });
    run(actUp, [this] { Move(-1); });
    run(actDown, [this] { Move(1); });
    connect(actExpr, &QAction::triggered, this, [this] {
        const TThunderGridInplaceEdit* editor = FGrid->GetInplaceEditor();
        TCaCompParam* current = FLogic.CurrentParam();
        // Text still being typed counts more than the stored expression. It is read before
        // SetEditorMode(false) below, because afterwards the editor is no longer visible and its
        // text would be passed over. With no editor and no current parameter the dialog starts
        // empty.
        const std::string shown = editor && editor->isVisible() ? editor->text().toStdString()
                                  : current                    ? current->GetParamExpr()
                                                               : std::string();
        FGrid->SetEditorMode(false);
        FLogic.EditExpression(FCells.GetLibrary(), shown);
        NameStored(current);
        UpdateActions();
    });
    connect(cbbSpec, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        // ShowBoxes clears and refills the combos, which raises this signal. Without the guard, a
        // refill would be handled as a new choice and call ShowBoxes again from within itself.
        if (FShowing)
            return;
        FLogic.SpecChanged(Text.toStdString());
        ShowBoxes();
    });
    connect(cbbCategory, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (FShowing)
            return;
        FLogic.CategoryChanged(Text.toStdString());
        ShowBoxes();
    });
    connect(cbbParasitic, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (FShowing)
            return;
        // The text is handed over at once because HostEnabled is asked right after it. The boxes
        // are not refilled here, unlike for the specialty and the category.
        FLogic.Parasitic.Text = Text.toStdString();
        btnHost->setEnabled(FLogic.HostEnabled());
    });
    connect(btnHost, &QPushButton::clicked, this, [this] {
        TfrmCompSubClass chooser(this);
        if (chooser.Setup(FLogic.GetComponent()))
            chooser.exec();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    UpdateActions();
}

// The child widgets are deleted by the QWidget destructor, after the members of this class are
// gone. The formula and combination grids are therefore cut off from their providers here, and the
// views drop their owner objects and providers while all of them still exist.
TfrmSysCompProperties::~TfrmSysCompProperties()
{
    FView->SetOwnerObject(nullptr);
    FProvider->SetDataView(nullptr);
    FFormulaGrid->SetDataProvider(nullptr);
    FFormulaView->SetOwnerObject(nullptr);
    FFormulaProvider->SetDataView(nullptr);
    FCombineGrid->SetDataProvider(nullptr);
    FCombineView->SetOwnerObject(nullptr);
    FCombineProvider->SetDataView(nullptr);
}

// Builds the left pane: a tool bar and a two-column list fed by FCombineView. Its rows appear when
// RebuildCombination sets the view's owner, and choosing one leads to CombinationChosen.
void TfrmSysCompProperties::BuildCombination(QSplitter& Split)
{
    auto* panel = new QWidget(&Split);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(panel);
    tools->setObjectName("tbCombine");
    // The list is only chosen from here: its buttons carry no command.
    actAddCombine = kvld::AddToolAction(*tools, "actAddCombine", "新增");
    actDelCombine = kvld::AddToolAction(*tools, "actDelCombine", "删除");
    actDelCombine->setToolTip(QString::fromUtf8("删除组合构件"));
    actDelCombine->setEnabled(false);
    actCombineUp = kvld::AddToolAction(*tools, "actCombineUp", "向上");
    actCombineDown = kvld::AddToolAction(*tools, "actCombineDown", "向下");
    actCombineUp->setVisible(false);
    actCombineDown->setVisible(false);
    column->addWidget(tools);
    FCombineGrid = new TThunderGrid(panel);
    FCombineGrid->setObjectName("thgSysCombineComp");
    column->addWidget(FCombineGrid, 1);
    kvld::AddGridColumns(*FCombineGrid, {{"Index", "序号", 30}, {"Name", "名称", 120}});
    FCombineProvider = std::make_unique<TThunderDataProvider>();
    FCombineView = std::make_unique<TCaSysBinCompView>();
    kvld::AddProviderFields(*FCombineProvider, {"Index", "Name"});
    FCombineView->SetDataProvider(FCombineProvider.get());
    FCombineProvider->SetDataView(FCombineView.get());
    FCombineProvider->OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                 std::string& Value, int& HRValue) {
        if (FieldName == "Index") {
            // Numbers start at 1 for the reader: data row 0 shows "1". A row object that is not a
            // TCaBaseItem gets no name, and its Value and HRValue stay as they came in.
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        } else if (auto* item = dynamic_cast<TCaBaseItem*>(FCombineView->GetRowObject(ARow))) {
            Value = item->GetName();
            HRValue = 0;
        }
    };
    FCombineGrid->SetDataProvider(FCombineProvider.get());
    FCombineProvider->SetComponentView(FCombineGrid);
    FCombineGrid->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int, int, int ARow) {
        // RebuildCombination sets FBinding while it refills the list, so that a selection raised
        // by the refill does not switch the shown component.
        if (!FBinding)
            CombinationChosen(FCombineView->GetRowObject(Grid->GridRowToDataRow(ARow)));
    };
}

// Creates the picture, section, custom shape and steel pages once, with no component loaded. The
// two shape pages carry the same caption; ShowParamPicture later makes at most one of them
// visible.
void TfrmSysCompProperties::BuildPictures()
{
    const auto page = [this](const char* Name, const char* Caption) {
        auto* made = new QWidget(pgcProperties);
        made->setObjectName(Name);
        pgcProperties->addTab(made, QString::fromUtf8(Caption));
        return made;
    };
    tsPicture = page("tsPicture", "图片");
    auto* pictureLayout = new QVBoxLayout(tsPicture);
    frmComponentPicture = new TfrmComponentPicture(tsPicture);
    pictureLayout->addWidget(frmComponentPicture);

    tsSections = page("tsSections", "参数图");
    auto* sectionLayout = new QHBoxLayout(tsSections);
    tblSectionTypes = kvld::NewPlainTable("tblSectionTypes", {"序号", "名称"}, tsSections);
    sectionLayout->addWidget(tblSectionTypes);
    auto* sectionSplit = new QSplitter(Qt::Vertical, tsSections);
    sectionLayout->addWidget(sectionSplit, 1);
    framSketchMap = new TframSketchMap(sectionSplit);
    framSketchMap->setObjectName("framSketchMap");
    FFormulaGrid = new TThunderGrid(sectionSplit);
    FFormulaGrid->setObjectName("thgFormula");
    kvld::AddGridColumns(*FFormulaGrid, {{"Index", "序号", 30}, {"Code", "名称", 80}, {"Formulary", "公式", 160}});
    kvld::BindFlat(FFormulaProvider, FFormulaView, {"Index", "Code", "Formulary"});
    FFormulaProvider->OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                             std::string& Value, int& HRValue) {
        // The number column is answered here; for the other columns Value and HRValue are left
        // untouched.
        if (FieldName != "Index")
            return;
        Value = std::to_string(ARow + 1);
        HRValue = 0;
    };
    FFormulaGrid->SetDataProvider(FFormulaProvider.get());
    FFormulaGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                       TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    // Choosing a section type only shows it: the parameter the tool bar acts
    // on stays the one chosen in the parameter grid.
    connect(tblSectionTypes, &QTableWidget::currentCellChanged, this,
            [this](int Row, int, int, int) { ShowSection(Row); });

    tsCustomShape = page("tsCustomShape", "参数图");
    auto* customLayout = new QVBoxLayout(tsCustomShape);
    auto* head = new QHBoxLayout;
    lblShapeName = new QLabel(tsCustomShape);
    lblShapeName->setObjectName("lblShapeName");
    head->addWidget(lblShapeName, 1);
    btnEditShape = kvld::NewHintButton("btnEditShape", "编辑", "", tsCustomShape);
    btnDeleteShape = kvld::NewHintButton("btnDeleteShape", "删除", "", tsCustomShape);
    head->addWidget(btnEditShape);
    head->addWidget(btnDeleteShape);
    customLayout->addLayout(head);
    auto* customSplit = new QSplitter(Qt::Horizontal, tsCustomShape);
    customLayout->addWidget(customSplit, 1);
    framCustomSketch = new TframSketchMap(customSplit);
    framCustomSketch->setObjectName("framCustomSketch");
    // A click on the sketch edits the shape as "编辑" does.
    if (auto* picture = framCustomSketch->findChild<QWidget*>("imgExample"))
        picture->installEventFilter(this);
    frmCustomShapeProperties = new TfrmCustomShapeProperties(customSplit);
    connect(btnEditShape, &QPushButton::clicked, this, [this] { EditCustomShape(); });
    connect(btnDeleteShape, &QPushButton::clicked, this, [this] { DeleteCustomShape(); });
    FParamPicture.OnConfirm = [](const std::string& Text) {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
    };

    tsSteel = page("tsSteel", "钢筋");
    auto* steelTools = new QToolBar(tsSteel);
    actDelSteel = kvld::AddToolAction(*steelTools, "actDelSteel", "删除");
    actDelSteel->setEnabled(false);
    // Hidden rather than left out, so frmComponentPicture exists for ShowPictures and btnOkClick
    // even though its page is not shown.
    for (QWidget* hidden : {tsPicture, tsSteel})
        pgcProperties->setTabVisible(pgcProperties->indexOf(hidden), false);
    pgcProperties->setCurrentWidget(tsProperties);
}

// Reads the lock from FLogic, so FLogic must have taken the component first. The state of
// btnEditShape set here also decides whether a click on the sketch opens the editor.
void TfrmSysCompProperties::ShowPictures(TCaSysComponent* Component)
{
    const bool locked = FLogic.GetLocked();
    frmComponentPicture->Init(&Component->GetComponentImage(), {}, "系统构件", Component->GetGUID());
    frmComponentPicture->EnableButtons(!locked);
    btnEditShape->setEnabled(!locked);
    btnDeleteShape->setEnabled(!locked);
    ShowParamPicture();
}

void TfrmSysCompProperties::ShowParamPicture()
{
    // The frames let go of the shapes first: a reload may follow their deletion.
    framSketchMap->SetShape(nullptr, true);
    framCustomSketch->SetShape(nullptr, true);
    frmCustomShapeProperties->SetShape(nullptr);
    FFormulaView->SetOwnerObject(nullptr);
    // Comes after the frames have been emptied and before anything below asks FParamPicture for
    // its page, sections or custom shape, which all stem from this load.
    FParamPicture.Load(FLogic.GetComponent(), GetParameterizeShapeStore());
    using TPage = kvld::TSysCompParamPicture::TPage;
    const TPage shown = FParamPicture.Page();
    // The two pages exclude each other, and a component whose page is neither of them shows none.
    pgcProperties->setTabVisible(pgcProperties->indexOf(tsSections), shown == TPage::Sections);
    pgcProperties->setTabVisible(pgcProperties->indexOf(tsCustomShape), shown == TPage::Custom);
    {
        // Setting the row count and the current cell can raise currentCellChanged, which would
        // call ShowSection on a half-filled table. With the signals blocked, the one call below
        // does it when the table is complete.
        const QSignalBlocker blocker(tblSectionTypes);
        const std::vector<TCaListParameterizeShape*>& sections = FParamPicture.Sections();
        tblSectionTypes->setRowCount(static_cast<int>(sections.size()));
        for (int row = 0; row < static_cast<int>(sections.size()); ++row) {
            tblSectionTypes->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
            tblSectionTypes->setItem(
                row, 1, new QTableWidgetItem(QString::fromStdString(sections[static_cast<std::size_t>(row)]->GetName())));
        }
        if (!sections.empty())
            tblSectionTypes->setCurrentCell(0, 1);
    }
    // Row 0 matches the cell selected above. On the other pages -1 stands for no section, and the
    // formula list is emptied.
    ShowSection(shown == TPage::Sections ? 0 : -1);
    if (shown == TPage::Custom) {
        framCustomSketch->SetShape(FParamPicture.CustomShape(), true);
        frmCustomShapeProperties->SetShape(FParamPicture.CustomShape());
        lblShapeName->setText(QString::fromStdString(FParamPicture.NameText()));
    } else {
        lblShapeName->clear();
    }
    frmCustomShapeProperties->Refresh();
}

// Shows one section type: its sketch, read-only, and its result list as formulas. When
// FParamPicture has no section for Row, the formula list becomes empty while the sketch keeps what
// it last showed.
void TfrmSysCompProperties::ShowSection(int Row)
{
    TCaListParameterizeShape* section = FParamPicture.Section(Row);
    if (section)
        framSketchMap->SetShape(section, true);
    FFormulaView->SetOwnerObject(section ? section->GetShapeResultList() : nullptr);
    FFormulaProvider->DataBind();
    FFormulaGrid->RefreshView();
}

// Runs the shape editor on the loaded component once the category and subclass texts pass
// CheckEdit. A failed check puts the focus into the box concerned and opens nothing.
void TfrmSysCompProperties::EditCustomShape()
{
    using TCheck = kvld::TSysCompParamPicture::TEditCheck;
    const TCheck check =
        FParamPicture.CheckEdit(cbbCategory->currentText().toStdString(), cbbSubClass->currentText().toStdString());
    if (check == TCheck::Category)
        cbbCategory->setFocus();
    else if (check == TCheck::SubClass)
        cbbSubClass->setFocus();
    if (check == TCheck::Ok) {
        TCaSysComponent* component = FLogic.GetComponent();
        // The editor may read the shapes anew: nothing here keeps one meanwhile.
        framCustomSketch->SetShape(nullptr, true);
        frmCustomShapeProperties->SetShape(nullptr);
        TfrmCustomParameterizeShape editor(this);
        editor.OpenForComponent(nullptr, component);
        // RunShapeEditor, when set, replaces the modal run, and its result is treated like the one
        // from exec.
        const int result = RunShapeEditor ? RunShapeEditor(editor) : editor.exec();
        if (result == QDialog::Accepted) {
            // An accepted edit may have replaced the shape, so everything is loaded anew instead
            // of handing the old one back to the frames.
            ShowParamPicture();
            return;
        }
        // Without acceptance, both frames, emptied before the editor opened, get the shape back.
        framCustomSketch->SetShape(FParamPicture.CustomShape(), true);
        frmCustomShapeProperties->SetShape(FParamPicture.CustomShape());
    }
    frmCustomShapeProperties->Refresh();
}

void TfrmSysCompProperties::DeleteCustomShape()
{
    // The shape may be freed below: the frames let go of it first.
    framCustomSketch->SetShape(nullptr, true);
    frmCustomShapeProperties->SetShape(nullptr);
    FParamPicture.DeleteShape(GetParameterizeShapeStore());
    // Loading again also brings the shape back into the frames when the deletion did not take
    // place.
    ShowParamPicture();
}

bool TfrmSysCompProperties::eventFilter(QObject* Watched, QEvent* Event)
{
    // The filter sits on the picture inside the sketch frame, so parent and object name are both
    // compared. A disabled edit button, as for a locked library, makes the click do nothing here.
    // The event is still passed to the base class and is not consumed.
    if (Event->type() == QEvent::MouseButtonPress && Watched->parent() == framCustomSketch &&
        Watched->objectName() == "imgExample" && btnEditShape->isEnabled())
        EditCustomShape();
    return QDialog::eventFilter(Watched, Event);
}

// Fills the list from Component between setting and clearing FBinding, so that the grid's
// selection callback ignores the refill.
void TfrmSysCompProperties::RebuildCombination(TCaSysComponent* Component)
{
    FBinding = true;
    FCombineView->SetOwnerObject(Component);
    FCombineProvider->DataBind();
    FCombineGrid->RefreshView();
    FBinding = false;
}

void TfrmSysCompProperties::CombinationChosen(TObject* Row)
{
    // Choosing the row already shown would needlessly close the editor and move the cursor.
    if (!Row || Row == FLogic.GetShown())
        return;
    // The cell editor is closed and the cursor moved to the first row while the old rows are still
    // bound, because ChooseCombination changes what the grid shows. An empty grid has no row to
    // move to, hence the count.
    FGrid->SetEditorMode(false);
    if (FProvider->GetRowCount() > 0)
        FGrid->MoveCurrentCell(0, FGrid->DataRowToGridRow(0), true, true);
    const TCaComponentStore* library = FCells.GetLibrary();
    FLogic.ChooseCombination(Row, library && library->GetLocked());
    ShowBoxes();
    Rebind();
    // The pictures belong to a component, so they stay as they are while FLogic reports a group.
    if (!FLogic.GetGroup() && FLogic.GetComponent())
        ShowPictures(FLogic.GetComponent());
    UpdateActions();
}

void TfrmSysCompProperties::NameStored(TObject* Row)
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    TCaSysComponent* component = FLogic.GetComponent();
    // The list is refilled from its own owner, not from the component now shown: after a
    // combination part was chosen, the shown component is that part, while the list still hangs on
    // the one given to LoadComponent.
    if (param && param->GetCode() == "构件名称" && component && component->GetOwnerSet())
        RebuildCombination(dynamic_cast<TCaSysComponent*>(FCombineView->GetOwnerObject()));
}

// Entry point for a component; null returns false and leaves the dialog unchanged. FLogic and
// FCells are set first, because the boxes, the grid, the pictures and the actions are filled from
// them. Without a library the kind tree is null and the component counts as unlocked.
bool TfrmSysCompProperties::LoadComponent(TCaSysComponent* Component)
{
    if (!Component)
        return false;
    TCaComponentStore* library = LibraryOf(*Component);
    FLogic.LoadComponent(Component,
                         library ? dynamic_cast<const TCaSimpleCompBusiType*>(library->GetKindTree()) : nullptr,
                         library && library->GetLocked());
    FCells.SetLibrary(library);
    ShowBoxes();
    Rebind();
    RebuildCombination(Component);
    ShowPictures(Component);
    UpdateActions();
    // Nothing is added to a locked library.
    actAddCombine->setEnabled(!(library && library->GetLocked()));
    return true;
}

void TfrmSysCompProperties::SetDialogs(kvld::IPropEditorDialogs* Dialogs) { FCells.SetDialogs(Dialogs); }

bool TfrmSysCompProperties::EditExpression(TCaSysComponent& Component, const std::string& Shown, std::string& Result)
{
    // A library component takes references from the library's components.
    return kvld::RunModiExpr(window(), Component, Shown, Shown, true, Result);
}

// Overrides all five boxes at once; the next ShowBoxes sets each one back to the state FLogic
// gives it.
void TfrmSysCompProperties::EnableClassCombos(bool Value)
{
    for (QComboBox* box : {cbbSpec, cbbCategory, cbbSubClass, cbbCompDir, cbbParasitic})
        box->setEnabled(Value);
}

// Copies FLogic's five boxes into the combos, with their items, text and enabled state. TakeBoxes
// is the way back.
void TfrmSysCompProperties::ShowBoxes()
{
    FShowing = true;
    const std::pair<QComboBox*, kvld::TSysCompProperties::TBox*> boxes[] = {
        {cbbSpec, &FLogic.Spec},           {cbbCategory, &FLogic.Category},   {cbbSubClass, &FLogic.SubClass},
        {cbbCompDir, &FLogic.Direction}, {cbbParasitic, &FLogic.Parasitic}};
    for (const auto& [widget, box] : boxes) {
        widget->clear();
        for (const std::string& item : box->Items)
            widget->addItem(QString::fromStdString(item));
        // A text missing from the items gives index -1, which selects nothing. The editable boxes
        // then still show it through setEditText, so a subclass "X" outside the list stays
        // visible, while the direction box would be blank. setEditText has to come second, as
        // changing the index also changes the edit text.
        widget->setCurrentIndex(widget->findText(QString::fromStdString(box->Text)));
        if (widget->isEditable())
            widget->setEditText(QString::fromStdString(box->Text));
        widget->setEnabled(box->Enabled);
    }
    btnHost->setEnabled(FLogic.HostEnabled());
    FShowing = false;
}

// Needed before FLogic.Ok because the subclass and direction boxes have no change handler: what
// the user enters there reaches FLogic through this call.
void TfrmSysCompProperties::TakeBoxes()
{
    FLogic.Spec.Text = cbbSpec->currentText().toStdString();
    FLogic.Category.Text = cbbCategory->currentText().toStdString();
    FLogic.SubClass.Text = cbbSubClass->currentText().toStdString();
    FLogic.Direction.Text = cbbCompDir->currentText().toStdString();
    FLogic.Parasitic.Text = cbbParasitic->currentText().toStdString();
}

// Points the view at what FLogic shows, then rebuilds the provider's rows and finally repaints. A
// repaint before DataBind would still draw the old rows.
void TfrmSysCompProperties::Rebind()
{
    FView->SetOwnerObject(FLogic.GetShown());
    FProvider->DataBind();
    FGrid->RefreshView();
}

void TfrmSysCompProperties::RowSelected()
{
    const int row = FGrid->GridRowToDataRow(FGrid->Row());
    // FLogic has to know the row before UpdateActions, since the tool bar states are asked from
    // FLogic.
    FLogic.SetCurrentRow(FView->GetRowObject(row));
    UpdateActions();
    if (FParamPicture.Page() == kvld::TSysCompParamPicture::TPage::Sections)
        ShowSection(row);
}

// Swaps the current parameter with its neighbour: with row 3 and Delta -1 the object in row 2 is
// passed to MoveParam, and the cursor then follows to row 2. A negative row or a refused move
// changes nothing.
void TfrmSysCompProperties::Move(int Delta)
{
    const int row = FGrid->GridRowToDataRow(FGrid->Row());
    if (row < 0 || !FLogic.MoveParam(FView->GetRowObject(row + Delta)))
        return;
    FGrid->MoveCurrentCell(FGrid->Col(), FGrid->DataRowToGridRow(row + Delta), true, true);
    // Called explicitly so that FLogic's current row and the tool bar match the moved parameter
    // whether or not moving the cursor raised the grid's callback.
    RowSelected();
}

void TfrmSysCompProperties::pmPropertiesPopup() { UpdateActions(); }

// Takes one snapshot of the states from FLogic and applies it to the nine parameter actions. It
// has to be called after whatever may change the current row or the component.
void TfrmSysCompProperties::UpdateActions()
{
    const kvld::TSysCompActions actions = FLogic.Actions();
    const std::pair<QAction*, bool> states[] = {{actNew, actions.New},       {actEdit, actions.Edit},
                                                {actInsert, actions.Insert}, {actDelete, actions.Delete},
                                                {actExpr, actions.Expr},     {actCopy, actions.Copy},
                                                {actPaste, actions.Paste},   {actUp, actions.Up},
                                                {actDown, actions.Down}};
    for (const auto& [action, enabled] : states)
        action->setEnabled(enabled);
}

void TfrmSysCompProperties::btnOkClick()
{
    // The texts are taken first because Ok decides on them; when it returns false the dialog stays
    // open and no picture is saved.
    TakeBoxes();
    if (!FLogic.Ok())
        return;
    // Nothing of a locked library changed: its picture files stay as they are.
    if (!FLogic.GetLocked())
        frmComponentPicture->Save({});
    accept();
}
