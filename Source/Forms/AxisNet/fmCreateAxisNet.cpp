#include "Forms/AxisNet/fmCreateAxisNet.h"

#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/AxisNet/fmAxisInfo.h"
#include "Forms/AxisNet/fmAxisNetImageFrame.h"
#include "Forms/AxisNet/fmAxisNetInfo.h"
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"
#include "Platform/Core/kvldFlagScope.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Text(std::string_view Value) { return kvld::ToQString(Value); }

// The image kind of a sheet that is a blank page rather than a drawing.
constexpr int kBlankPageKind = 2;

std::vector<std::string> SplitCommas(std::string_view Text)
{
    std::vector<std::string> values;
    std::size_t start = 0;
    while (start <= Text.size()) {
        const std::size_t comma = Text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? Text.size() : comma;
        values.emplace_back(Text.substr(start, end - start));
        start = end + 1;
    }
    return values;
}

// No sheet places components on the project's nets: only then may a lone net
// go, or the nets turn.
bool NetsFree(const TCaProject& Project)
{
    if (TCaBluePrintList* sheets = Project.GetBluePrintList())
        for (int i = 0; i < sheets->GetCount(); ++i)
            if (auto* sheet = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
                sheet && sheet->HasAxisNet() && sheet->HasPlanShapes())
                return false;
    return true;
}

} // namespace

TfrmCreateAxisNet::TfrmCreateAxisNet(QWidget* Parent) : QWidget(Parent)
{
    setWindowTitle(Text("轴网定义"));
    auto* layout = new QHBoxLayout(this);
    frmAxisNetImageFrame = new TfrmAxisNetImageFrame(this);
    layout->addWidget(frmAxisNetImageFrame, 1);
    pnlRight = new QWidget(this);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    QWidget* right = pnlRight;
    auto* column = new QVBoxLayout(right);
    column->addWidget(new QLabel(Text("轴网列表"), right));
    AxisNetListBox = new QListWidget(right);
    column->addWidget(AxisNetListBox);
    column->addWidget(new QLabel(Text("轴网名称："), right));
    edtName = new QLineEdit(right);
    column->addWidget(edtName);
    column->addWidget(new QLabel(Text("旋转角度："), right));
    edtRotation = new QLineEdit(right);
    column->addWidget(edtRotation);
    lblAxisAngle = new QLabel(Text("轴线夹角："), right);
    edtAxisAngle = new QLineEdit(Text("45"), right);
    edtAxisAngle->setReadOnly(true);
    column->addWidget(lblAxisAngle);
    column->addWidget(edtAxisAngle);
    auto* tools = new QToolBar(right);
    actAddAxis = tools->addAction(Text("添加"));
    actInsertAfter = tools->addAction(Text("插入"));
    actDelAxis = tools->addAction(Text("删除"));
    column->addWidget(tools);
    pgAxisType = new QTabBar(right);
    for (const char* side : {"下开间", "左进深", "上开间", "右进深"})
        pgAxisType->addTab(Text(side));
    column->addWidget(pgAxisType);
    thgAxisProperties = new TThunderGrid(right);
    thgAxisProperties->setObjectName("thgAxisProperties");
    FAxisProvider = std::make_unique<TThunderDataProvider>();
    tdpAxisProperties = FAxisProvider.get();
    kvld::AddGridColumns(*thgAxisProperties, {{"AxisNo", "轴号", 60}, {"AxisInterExpr", "轴距", 80}});
    kvld::AddProviderFields(*tdpAxisProperties, {"AxisNo", "AxisInterExpr"});
    pmAxisProperties = new QMenu(thgAxisProperties);
    pmAxisProperties->setObjectName("pmAxisProperties");
    column->addWidget(thgAxisProperties, 1);
    auto* values = new QHBoxLayout;
    values->addWidget(new QLabel(Text("常用值："), right));
    lblUnit = new QLabel(Text("(mm)"), right);
    values->addWidget(lblUnit);
    column->addLayout(values);
    InterValListBox = new QListWidget(right);
    for (const std::string& value : SplitCommas(kvld::TCreateAxisNet::kMillimetreValues))
        InterValListBox->addItem(Text(value));
    column->addWidget(InterValListBox);
    edtInterVal = new QLineEdit(right);
    btnAdd = new QPushButton(Text("添加"), right);
    auto* entry = new QHBoxLayout;
    entry->addWidget(edtInterVal, 1);
    entry->addWidget(btnAdd);
    column->addLayout(entry);
    layout->addWidget(right);

    connect(AxisNetListBox, &QListWidget::itemClicked, this, [this] { AxisNetListBoxClick(); });
    auto* deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), AxisNetListBox, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this] { AxisNetListBoxKeyDown(); });
    connect(pgAxisType, &QTabBar::currentChanged, this, [this] {
        if (!FFilling)
            ShowSide();
    });
    connect(InterValListBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { edtInterVal->setText(Item->text()); });
    connect(InterValListBox, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* Item) {
        FLogic.AddAxis(CurrentNet(), CurrentSide(), SelectedRow(), kvld::StrToFloatDef(Item->text().toStdString(), 0));
        FillGrid();
    });
    WireGrid();
    connect(btnAdd, &QPushButton::clicked, this, [this] { actAddAxisExecute(); });
    connect(actAddAxis, &QAction::triggered, this, [this] { actAddAxisExecute(); });
    connect(actInsertAfter, &QAction::triggered, this, [this] { actInsertAfterExecute(); });
    connect(actDelAxis, &QAction::triggered, this, [this] { actDelAxisExecute(); });
    // The grid's pop-up "删除" is the toolbar's.
    pmAxisProperties->addAction(actDelAxis);
    connect(edtName, &QLineEdit::editingFinished, this, [this] {
        if (FLogic.ModifyInfo(CurrentNet(), edtName->text().toStdString(), edtRotation->text().toStdString()))
            FillNetList();
    });
    frmAxisNetImageFrame->Logic().OnRefreshDialog = [this] { RefreshAxisNetList(); };
    frmAxisNetImageFrame->Logic().OnQueryStartAtLowerLeft = [this] { return FStartAtLowerLeft; };
    frmAxisNetImageFrame->Logic().AxisNoPrompt = [this](std::string& AxisNo) {
        return kvld::AskAssistantAxisNo(this, AxisNo);
    };
    EnableEdits(false);
    right->setEnabled(false);
}

TfrmCreateAxisNet::~TfrmCreateAxisNet()
{
    thgAxisProperties->SetDataProvider(nullptr);
    tdpAxisProperties->SetComponentView(nullptr);
}

void TfrmCreateAxisNet::WireGrid()
{
    thgAxisProperties->SetOptions(thgAxisProperties->Options().Include(goEditing));
    thgAxisProperties->SetDataProvider(tdpAxisProperties);
    tdpAxisProperties->SetComponentView(thgAxisProperties);
    tdpAxisProperties->OnGetProviderRowCount = [this](TThunderDataProvider*, int& Count) { Count = GridRowCount(); };
    tdpAxisProperties->OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                  std::string& Value, int& HRValue) {
        Value = GridText(ARow, FieldName);
        HRValue = 0;
    };
    tdpAxisProperties->OnGetProviderEditText = tdpAxisProperties->OnGetProviderText;
    // The rows hold no objects: the typed text goes to the definition's
    // checks and edits, the provider stores nothing itself, and the grid
    // shows the side anew once the edit has left the cell (a refused cell
    // gets its old text back).
    tdpAxisProperties->OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow,
                                                            const std::string& FieldName, kvld::TVariant& Value,
                                                            int& HRValue) {
        HRValue = 1;
        if (!FFillingGrid)
            EditGridCell(ARow, FieldName, Value.AsString());
    };
    thgAxisProperties->OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string&, bool& Value) {
        Value = false;
    };
    thgAxisProperties->OnAfterSelectCell = [this](TThunderGrid*, int, int, int, int) {
        if (!FFillingGrid)
            UpdateEditControls();
    };
    thgAxisProperties->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(thgAxisProperties, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { pmAxisProperties->popup(thgAxisProperties->mapToGlobal(At)); });
}

int TfrmCreateAxisNet::GridRowCount() const
{
    TCaBaseAxisNet* net = CurrentNet();
    TCaAxisList* side = net ? net->GetAxisList(CurrentSide()) : nullptr;
    if (!side)
        return 0;
    // A side without axes keeps one blank row: the number or spacing typed
    // there makes the side's first axis.
    return std::max(side->GetCount(), 1);
}

std::string TfrmCreateAxisNet::GridText(int Row, std::string_view Field) const
{
    TCaBaseAxisNet* net = CurrentNet();
    TCaAxisList* side = net ? net->GetAxisList(CurrentSide()) : nullptr;
    if (!side || Row < 0 || Row >= side->GetCount())
        return {};
    if (Field == "AxisNo") {
        auto* axis = dynamic_cast<TCaBaseAxis*>(side->GetItem(Row));
        return axis ? axis->GetAxisNo() : std::string();
    }
    auto* next = Row + 1 < side->GetCount() ? dynamic_cast<TCaBaseAxis*>(side->GetItem(Row + 1)) : nullptr;
    const std::string spacing = next ? kvld::FloatToStr(next->GetAxisInterVal()) : std::string();
    return spacing == "0" ? std::string() : spacing;
}

int TfrmCreateAxisNet::GridCurrentRow() const
{
    const int row = thgAxisProperties->GridRowToDataRow(thgAxisProperties->Row());
    return row >= 0 && row < GridRowCount() ? row : -1;
}

void TfrmCreateAxisNet::SetGridCurrentRow(int Row)
{
    if (Row >= 0 && Row < GridRowCount())
        thgAxisProperties->SetRow(thgAxisProperties->DataRowToGridRow(Row));
}

bool TfrmCreateAxisNet::LoadProject(TCaProject* Project)
{
    if (!Project)
        return false;
    // Loaded again while open (after an undo or redo): the nets are still
    // compared on closing with what they were when the definition opened.
    const bool reloaded = FSnapshot.Taken() && FProject == Project && FList == Project->GetAxisNetList();
    FSheet = nullptr;
    FProject = Project;
    const TCaDocument* document = kvld::AppContext() ? kvld::AppContext()->GetDocument() : nullptr;
    FProjectBound = document && document->GetProject() == Project;
    FProjectLife = FProjectBound ? document->GetProjectLifeToken() : std::weak_ptr<const void>();
    FList = Project->GetAxisNetList();
    FLogic.SetAxisNetList(FList);
    kvld::TAxisNetImageFrame& frame = frmAxisNetImageFrame->Logic();
    // Delete in the view removes nets only while no sheet places components on them.
    frame.DeleteKeyLocked = !NetsFree(*Project);
    // A list saved locked is unlocked in a step of its own (it opens between
    // the steps); not again when an undo or redo loads the definition anew,
    // so that undo can take that step back.
    if (FList && FList->GetLocked() && !reloaded) {
        const kvld::TTransactionScope step("轴网定义", kvld::TTransactionScope::TUnchanged::Dropped);
        FList->SetLocked(false);
    }
    frame.MoveAllowed = true;
    TCaBluePrint* sheet = Project->GetBluePrintList() ? Project->GetBluePrintList()->GetCurrentBluePrint() : nullptr;
    frame.SetAxisNetList(FList, sheet);
    AxisNetListBox->parentWidget()->setEnabled(sheet != nullptr);
    if (!sheet)
        return false;
    FSheet = sheet;
    if (FList && !reloaded)
        FSnapshot.Take(*FList);
    if (FList && FList->GetCount() > 0) {
        FList->UnselectAll();
        auto* first = dynamic_cast<TCaBaseAxisNet*>(FList->GetItem(0));
        frame.GetMediator().SetCurrentAxisNet(first);
        if (first)
            first->SetSelected(true);
    }
    FillNetList();
    return true;
}

void TfrmCreateAxisNet::SetBluePrint(TCaBluePrint* Sheet)
{
    frmAxisNetImageFrame->Logic().SetAxisNetList(FList, Sheet);
    FSheet = Sheet;
    if (FProject)
        FProject->SetDirty(true);
    if (FList)
        FSnapshot.Take(*FList);
}

TCaBluePrint* TfrmCreateAxisNet::LiveSheet() const
{
    const TCaBluePrintList* sheets = FProject ? FProject->GetBluePrintList() : nullptr;
    return sheets && FSheet && sheets->IndexOf(FSheet) >= 0 ? FSheet : nullptr;
}

void TfrmCreateAxisNet::FormCloseQuery()
{
    if (!FProject || !FList || !FSnapshot.Taken())
        return;
    // The frame lets go of a list whose project was freed behind the
    // definition: nothing of it is compared or written then.
    if (frmAxisNetImageFrame->Logic().GetAxisNetList() != FList) {
        UnloadProject();
        return;
    }
    frmAxisNetImageFrame->Logic().StopAll();
    FSnapshot.Close(*FProject, *FList, LiveSheet());
}

void TfrmCreateAxisNet::UnloadProject()
{
    FSnapshot.Forget();
    FProject = nullptr;
    FProjectBound = false;
    FProjectLife.reset();
    FList = nullptr;
    FSheet = nullptr;
    FLogic.SetAxisNetList(nullptr);
    frmAxisNetImageFrame->Logic().Reset();
    FEntries.clear();
    AxisNetListBox->clear();
    FillGrid();
    edtName->clear();
    edtRotation->clear();
}

void TfrmCreateAxisNet::RefreshAxisNetList()
{
    // A command that removed the current net leaves the entry at the same
    // place chosen, so the user keeps working in the list where he was.
    const int remembered = AxisNetListBox->currentRow();
    FillNetList();
    if (!FList || FList->GetCount() == 0 || FList->GetCurrentAxisNet())
        return;
    if (remembered < 0 || remembered >= static_cast<int>(FEntries.size()))
        return;
    {
        const kvld::TFlagScope filling(FFilling);
        AxisNetListBox->setCurrentRow(remembered);
    }
    AxisNetListBoxClick();
    UpdateEditControls();
}

TCaBaseAxisNet* TfrmCreateAxisNet::CurrentNet() const { return FList ? FList->GetCurrentAxisNet() : nullptr; }

std::optional<bool> TfrmCreateAxisNet::ActionEnabled(std::string_view Name) const
{
    constexpr std::string_view kByAxisNetLink[] = {"actNewAssistantAxisNet", "actEditAssistantAxisNet",
                                                   "actAxisLineClip", "actAxisExtend", "actDelAssAxisNet"};
    constexpr std::string_view kNewNets[] = {"actNewOrthoAxisNet", "actNewHeteroAxisNet", "actNewArcAxisNet",
                                             "actNewTempAxisNet"};
    const auto among = [Name](const auto& Names) { return std::find(std::begin(Names), std::end(Names), Name) != std::end(Names); };
    const bool known = among(kByAxisNetLink) || among(kNewNets) || Name == "actAxisNetDispose" ||
                       Name == "actDelAxisNet" || Name == "actChangeInSertPoint";
    if (!known)
        return std::nullopt;
    // Without a project or a drawing in the frame nothing runs.
    if (!FProject || !frmAxisNetImageFrame->Logic().IsImageShown())
        return false;
    TCaBluePrint* sheet = LiveSheet();
    const bool linked = sheet && sheet->HasAxisNet();
    const int count = FList ? FList->GetCount() : 0;
    int ordinary = 0;
    for (int i = 0; i < count; ++i)
        if (!dynamic_cast<TCaAssistantAxisNet*>(FList->GetItem(i)))
            ++ordinary;
    const TCaBaseAxisNet* current = CurrentNet();
    const bool editable = count > 0 && current && !dynamic_cast<const TCaAssistantAxisNet*>(current) &&
                          !frmAxisNetImageFrame->Logic().CommandRunning;
    if (among(kByAxisNetLink))
        return linked;
    if (among(kNewNets))
        return true;
    if (Name == "actAxisNetDispose")
        return !linked && count > 0;
    if (Name == "actChangeInSertPoint")
        return linked && editable;
    // A net may go while another stays, or while no sheet places components on nets.
    if (ordinary >= 2)
        return editable;
    return editable && NetsFree(*FProject);
}

int TfrmCreateAxisNet::CurrentSide() const { return CurrentNet() ? pgAxisType->currentIndex() : 1; }

int TfrmCreateAxisNet::SelectedRow() const { return std::max(0, GridCurrentRow()); }

void TfrmCreateAxisNet::EnableEdits(bool Enabled)
{
    InterValListBox->setEnabled(Enabled);
    thgAxisProperties->setEnabled(Enabled);
    btnAdd->setEnabled(Enabled);
    actAddAxis->setEnabled(Enabled);
    actInsertAfter->setEnabled(Enabled);
}

void TfrmCreateAxisNet::FillNetList()
{
    FFilling = true;
    AxisNetListBox->clear();
    FEntries.clear();
    int selected = -1;
    bool hasAssistant = false;
    if (FList)
        for (const kvld::TCreateAxisNet::TNetEntry& entry :
             kvld::TCreateAxisNet::NetEntries(*FList, selected, hasAssistant)) {
            AxisNetListBox->addItem(Text(entry.Text));
            FEntries.push_back(entry.Net);
        }
    AxisNetListBox->setCurrentRow(selected);
    EnableEdits(selected >= 0);
    FFilling = false;
    ShowNet(FList ? FList->GetFirstSelected() : nullptr);
    UpdateEditControls();
}

void TfrmCreateAxisNet::UpdateEditControls()
{
    if (FProjectBound && FProjectLife.expired())
        UnloadProject();
    const kvld::TAxisNetImageFrame& frame = frmAxisNetImageFrame->Logic();
    // The frame lets go of a freed project's list before the definition hears
    // of it: nothing of it is read then.
    TCaAxisNetList* list = FProject && FList && frame.GetAxisNetList() == FList ? FList : nullptr;
    const bool hasNets = list && list->GetCount() > 0;
    // Without a project neither half takes input; the list and the grid only
    // while the current sheet shows the nets they edit, or there are none yet.
    TCaBluePrintList* sheets = FProject ? FProject->GetBluePrintList() : nullptr;
    TCaBluePrint* sheet = sheets ? sheets->GetCurrentBluePrint() : nullptr;
    pnlRight->setEnabled(sheet && (sheet->HasAxisNet() || !hasNets));
    frmAxisNetImageFrame->setEnabled(FProject != nullptr);
    TCaBaseAxisNet* current = hasNets ? list->GetCurrentAxisNet() : nullptr;
    // The assistant net has no sides to add to, and a command that places or
    // recognises nets is under way.
    const bool editable = current && !dynamic_cast<TCaAssistantAxisNet*>(current) && !frame.CommandRunning;
    InterValListBox->setEnabled(editable);
    btnAdd->setEnabled(editable);
    actAddAxis->setEnabled(editable);
    actInsertAfter->setEnabled(editable && InsertAllowed());
    // Turning the nets would move them away under the components placed on them.
    edtRotation->setEnabled(hasNets && frame.IsImageShown() && NetsFree(*FProject));
    edtName->setEnabled(current != nullptr);
}

bool TfrmCreateAxisNet::InsertAllowed() const
{
    // An axis goes in after the chosen row's successor: the last row has none.
    const int row = GridCurrentRow();
    if (row < 0 || GridRowCount() == row + 1)
        return false;
    TCaBaseAxisNet* net = CurrentNet();
    TCaAxisList* side = net ? net->GetAxisList(CurrentSide()) : nullptr;
    auto* axis = side && row < side->GetCount() ? dynamic_cast<TCaBaseAxis*>(side->GetItem(row)) : nullptr;
    return axis && !axis->GetAxisNo().empty();
}

void TfrmCreateAxisNet::ShowNet(TCaBaseAxisNet* Net)
{
    lblAxisAngle->setVisible(false);
    edtAxisAngle->setVisible(false);
    if (!Net) {
        FillGrid();
        return;
    }
    edtName->setText(Text(Net->GetName()));
    edtRotation->setText(Text(kvld::FloatToStr(Net->GetRotateAngle())));
    if (auto* hetero = dynamic_cast<TCaHeteroAxisNet*>(Net)) {
        lblAxisAngle->setVisible(true);
        edtAxisAngle->setVisible(true);
        edtAxisAngle->setText(Text(kvld::FloatToStr(hetero->GetAxisRotateAngle())));
    }
    ShowSide();
}

void TfrmCreateAxisNet::ShowSide()
{
    const kvld::TCreateAxisNet::TSideLook look = kvld::TCreateAxisNet::SideLook(CurrentNet(), CurrentSide());
    pgAxisType->setTabVisible(2, look.UpperSidesShown);
    pgAxisType->setTabVisible(3, look.UpperSidesShown);
    thgAxisProperties->Columns().GetColumn(1)->Title().SetCaption(std::string(look.Caption));
    lblUnit->setText(Text(look.Unit));
    if (!look.CommonValues.empty()) {
        InterValListBox->clear();
        for (const std::string& value : SplitCommas(look.CommonValues))
            InterValListBox->addItem(Text(value));
    }
    FillGrid();
}

void TfrmCreateAxisNet::FillGrid()
{
    const int row = GridCurrentRow();
    {
        // The grid's own filling is no edit of its cells.
        const kvld::TFlagScope filling(FFillingGrid);
        if (thgAxisProperties->EditorMode())
            thgAxisProperties->SetEditorMode(false);
        tdpAxisProperties->DataBind();
        thgAxisProperties->RefreshView();
        SetGridCurrentRow(std::min(std::max(row, 0), GridRowCount() - 1));
    }
    UpdateEditControls();
    frmAxisNetImageFrame->update();
}

void TfrmCreateAxisNet::EditGridCell(int Row, const std::string& Field, const std::string& Text)
{
    // Accepted or refused, the grid shows the side anew once the edit has
    // left the cell; not from inside the cell's own change.
    FLogic.EditCell(CurrentNet(), CurrentSide(), Row, Field, Text);
    QMetaObject::invokeMethod(this, [this] { FillGrid(); }, Qt::QueuedConnection);
}

void TfrmCreateAxisNet::AxisNetListBoxClick()
{
    const int row = AxisNetListBox->currentRow();
    if (!FList || row < 0 || row >= static_cast<int>(FEntries.size()))
        return;
    FList->UnselectAll();
    TCaBaseAxisNet* net = FEntries[static_cast<std::size_t>(row)];
    net->SetSelected(true);
    frmAxisNetImageFrame->Logic().GetMediator().SetCurrentAxisNet(net);
    ShowNet(net);
}

// The list's own deletion takes the entry's net through the same confirmed,
// undoable removal as "删除轴网": removing it outside a step would leave the
// history unable to restore it.
void TfrmCreateAxisNet::AxisNetListBoxKeyDown()
{
    const int row = AxisNetListBox->currentRow();
    if (!FList || row < 0 || row >= static_cast<int>(FEntries.size())) {
        kvld::ShowInformation("请先选择要删除的轴网！");
        return;
    }
    AxisNetListBoxClick();
    actDelAxisNetExecute();
}

void TfrmCreateAxisNet::PutEntry(bool AfterSuccessor)
{
    double value = 0;
    std::string message;
    if (!kvld::TCreateAxisNet::EvaluateEntry(edtInterVal->text().toStdString(), value, message)) {
        kvld::ShowInformation(message);
        edtInterVal->setFocus();
        return;
    }
    const bool put = AfterSuccessor ? FLogic.InsertAxis(CurrentNet(), CurrentSide(), SelectedRow(), value)
                                    : FLogic.AddAxis(CurrentNet(), CurrentSide(), SelectedRow(), value);
    if (!put)
        return;
    const int row = SelectedRow();
    FillGrid();
    SetGridCurrentRow(std::min(row + 1, GridRowCount() - 1));
}

void TfrmCreateAxisNet::actAddAxisExecute() { PutEntry(false); }

void TfrmCreateAxisNet::actInsertAfterExecute() { PutEntry(true); }

void TfrmCreateAxisNet::actDelAxisExecute()
{
    if (FLogic.DeleteAxis(CurrentNet(), CurrentSide(), SelectedRow()))
        FillGrid();
}

bool TfrmCreateAxisNet::AskNewNet(TfrmAxisNetInfo& Prompt)
{
    // Only a blank page has a lower-left corner the first net can start at.
    TCaBluePrint* sheet = LiveSheet();
    const bool blankPage = sheet && sheet->GetImageKind() == kBlankPageKind;
    Prompt.SetMode(kvld::TAxisNetInfo::TMode::New);
    Prompt.SetNetList(FList);
    Prompt.SetStartAtLowerLeft(blankPage, blankPage && (!FList || FList->GetCount() == 0));
    if (Prompt.exec() != QDialog::Accepted)
        return false;
    if (FList)
        FList->UnselectAll();
    FStartAtLowerLeft = blankPage && Prompt.chkAuotDispose->isChecked();
    return true;
}

void TfrmCreateAxisNet::actNewOrthoAxisNetExecute()
{
    TfrmAxisNetInfo prompt(this);
    if (AskNewNet(prompt))
        frmAxisNetImageFrame->Logic().StartNewOrthoAxisNet(prompt.GetNetName(), prompt.GetRotation());
}

void TfrmCreateAxisNet::actNewHeteroAxisNetExecute()
{
    TfrmAxisNetInfoWithAxisAngle prompt(this);
    prompt.SetAxisAngleRequired(true);
    if (AskNewNet(prompt))
        frmAxisNetImageFrame->Logic().StartNewHeteroAxisNet(prompt.GetNetName(), prompt.GetRotation(),
                                                            prompt.GetAxisAngle());
}

void TfrmCreateAxisNet::actNewArcAxisNetExecute()
{
    TfrmAxisNetInfo prompt(this);
    if (AskNewNet(prompt))
        frmAxisNetImageFrame->Logic().StartNewArcAxisNet(prompt.GetNetName(), prompt.GetRotation());
}

void TfrmCreateAxisNet::actNewTempAxisNetExecute()
{
    if (FList)
        FList->UnselectAll();
    frmAxisNetImageFrame->Logic().StartNewExampleAxisNet("");
}

void TfrmCreateAxisNet::actNewAssistantAxisNetExecute()
{
    frmAxisNetImageFrame->Logic().StartNewAssistantAxisNet("辅助轴网");
    AxisNetListBox->setCurrentRow(-1);
    edtName->setText(Text("辅轴"));
}

void TfrmCreateAxisNet::actDelAssAxisNetExecute() { frmAxisNetImageFrame->Logic().StartDeleteAssistantAxis(); }

void TfrmCreateAxisNet::actEditAssistantAxisNetExecute() { frmAxisNetImageFrame->Logic().StartEditAssistantAxis(); }

void TfrmCreateAxisNet::actAxisExtendExecute() { frmAxisNetImageFrame->Logic().StartExtendAxisLines(); }

void TfrmCreateAxisNet::actAxisLineClipExecute() { frmAxisNetImageFrame->Logic().StartTrimAxisLines(); }

void TfrmCreateAxisNet::actChangeInSertPointExecute() { frmAxisNetImageFrame->Logic().StartChangeInsertionPoint(); }

void TfrmCreateAxisNet::actAxisNetDisposeExecute() { frmAxisNetImageFrame->Logic().StartPlaceAxisNets(); }

void TfrmCreateAxisNet::actAutoAxisNetDistinguishExecute()
{
    if (FList && FList->GetCount() > 0 &&
        !kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "当前工程已经存在轴网，确定再识别？", "确认"))
        return;
    // The recognised nets come in beside the old ones, none of which stays chosen.
    if (FList)
        FList->UnselectAll();
    frmAxisNetImageFrame->Logic().GetMediator().SetCurrentAxisNet(nullptr);
    FillNetList();
    frmAxisNetImageFrame->Logic().StartRecogniseAxisNets();
}

void TfrmCreateAxisNet::actDelAxisNetExecute()
{
    // A command that may end does so before its nets go.
    frmAxisNetImageFrame->Logic().EndFinishableCommand();
    if (!FList || FList->SelectedCount() <= 0) {
        kvld::ShowInformation("请先选择要删除的轴网！");
        return;
    }
    frmAxisNetImageFrame->Logic().DeleteSelectedNets();
    RefreshAxisNetList();
}
