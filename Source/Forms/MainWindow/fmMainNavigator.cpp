// The main window's project navigator: made once and docked in "导航栏", bound
// when a project opens and released when it closes; the window is the host
// that carries out what the navigator's working modes decide (the work area,
// the side panes, the forms each mode embeds).
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/AxisNet/fmAxisNetImageFrame.h"
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"
#include "Forms/AxisNet/fmAxisNetPages.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/BoardDialogs/fmLookupText.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/kvldProjectSteelRefresh.h"
#include "Forms/MainWindow/kvldRibbonIcons.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Navigator/fmCalSetting.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/Properties/fmCompSetPropShow.h"
#include "Forms/Properties/fmInputComp.h"
#include "Forms/Properties/fmInputCompEditor.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Sheets/fmPrjPages.h"
#include "Forms/Summaries/fmCalcExpr.h"
#include "Platform/Ui/kvldGroupBar.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>

using kvld::TNavigatorForm;
using kvld::TNavigatorGroup;

namespace kvld {

// The window as the navigator's host.
class TMainNavigatorHost : public INavigatorHost {
public:
    TMainNavigatorHost(TfrmMain& Main, TMainNavigatorParts& Parts) : FMain(Main), FParts(Parts) {}

    bool PaneVisible(std::string_view Pane) const override
    {
        const QDockWidget* pane = FMain.GetPane(Pane);
        return pane && !pane->isHidden();
    }
    void SetPaneVisible(std::string_view Pane, bool Visible) override
    {
        if (QDockWidget* pane = FMain.GetPane(Pane))
            pane->setVisible(Visible);
    }
    bool IsDrawingBusy() const override
    {
        const TfrmImage* image = FMain.GetImageForm();
        if (!image)
            return false;
        const TCaImageMediator& mediator = image->Board().GetMediator();
        return mediator.GetCurrentCommand() != nullptr || mediator.GetDrawMode() != 0;
    }
    void FinishDrawing(bool Notify) override
    {
        if (TfrmImage* image = FMain.GetImageForm())
            image->FinishDrawing(Notify);
    }
    void StopCommand() override
    {
        if (TfrmImage* image = FMain.GetImageForm())
            image->Board().ExecuteAction("actStop");
    }
    void ClearPanel() override
    {
        if (TfrmCompSetPropShow* props = FMain.GetCompSetPropForm()) {
            props->HidePicture();
            props->HideEditorPopup();
        }
    }
    void HideTextFinder() override
    {
        if (auto* finder = FMain.findChild<TfrmLookupText*>(); finder && finder->isVisible())
            finder->hide();
    }
    void ShowInWorkArea(TNavigatorForm Form) override;
    void ShowInGroup(TNavigatorGroup Group, TNavigatorForm Form) override;
    void HideForm(TNavigatorForm Form) override
    {
        if (QWidget* form = FormOf(Form))
            form->hide();
    }
    void SetAxisNetPanelVisible(bool Visible) override;
    void DockComponentPanels() override;
    void UpdateEditRibbonTab() override { FMain.UpdateEditRibbonTab(); }
    void SetFileNameStatusVisible(bool Visible) override
    {
        if (FMain.FileNameStatus)
            FMain.FileNameStatus->setVisible(Visible);
    }
    void SetSettingItemsEnabled(bool Enabled) override;
    void ShowSettingKind(int Kind) override;
    int SelectedItem(TNavigatorGroup Group) const override;
    void SelectItem(TNavigatorGroup Group, int Item) override;
    void RunAction(std::string_view Action) override
    {
        if (QAction* action = FMain.FindAction(Action))
            action->trigger();
    }
    void BindPages(TCaProject* Project) override;
    // As "重新计算": the steel too, so that the bars follow the changed
    // settings and the steel windows show their weights.
    void RecalculateAll(TCaProject& Project) override
    {
        Project.RecalculateAll();
        kvld::RefreshProjectSteel(Project);
    }
    void OpenPagesGroup() override;

    QWidget* FormOf(TNavigatorForm Form) const;

private:
    QSplitter* ComponentPagePanels(QDockWidget& Pane);
    static void PutInto(QWidget* Panel, QWidget* Form);

    TfrmMain& FMain;
    TMainNavigatorParts& FParts;
};

struct TMainNavigatorParts {
    TMainNavigatorHost FHost;
    QPointer<TfrmNavigator> FNavigator;
    QPointer<TfrmAxisNetPages> FAxisNetPages;
    QPointer<TfrmCreateAxisNet> FCreateAxisNet;
    // The forms of the components and single-component modes.
    QPointer<QWidget> FComponentSet;
    QPointer<QWidget> FInputComp;
    QPointer<TfrmInputCompEditor> FInputCompEditor;

    explicit TMainNavigatorParts(TfrmMain& Main) : FHost(Main, *this) {}
};

namespace {

// The one place the main window makes a form its navigator hosts.
QWidget* CreateHostedForm(TfrmMain& Main, TNavigatorForm Form)
{
    switch (Form) {
    case TNavigatorForm::ComponentSet: return Main.GetComponentSetForm();
    case TNavigatorForm::InputComp: {
        auto* panel = new TfrmInputComp(&Main);
        panel->hide();
        return panel;
    }
    default: return nullptr;
    }
}

// The pictures of the navigator's groups, in their order, and of the items of
// "工程设置"; the items of "工程结果" take the icons of the actions they run.
constexpr TRibbonGlyph kGroupGlyphs[] = {TRibbonGlyph::Sheet,    TRibbonGlyph::Settings, TRibbonGlyph::AxisNet,
                                         TRibbonGlyph::Property, TRibbonGlyph::Table,    TRibbonGlyph::Report};
constexpr TRibbonGlyph kSettingGlyphs[] = {TRibbonGlyph::Info, TRibbonGlyph::Footing, TRibbonGlyph::Settings,
                                           TRibbonGlyph::Steel};

void SetNavigatorIcons(TfrmMain& Main, TGroupBar& Bar)
{
    for (int group = 0; group < Bar.GroupCount() && group < static_cast<int>(std::size(kGroupGlyphs)); ++group)
        Bar.SetGroupIcon(group, GlyphIcon({kGroupGlyphs[group]}, Bar.GroupCaption(group)));
    const int settings = TfrmNavigator::GroupIndex(TNavigatorGroup::Settings);
    for (int item = 0; item < Bar.ItemCount(settings) && item < static_cast<int>(std::size(kSettingGlyphs)); ++item)
        Bar.SetItemIcon(settings, item, GlyphIcon({kSettingGlyphs[item]}, Bar.ItemCaption(settings, item)));
    const int results = TfrmNavigator::GroupIndex(TNavigatorGroup::Results);
    for (std::size_t i = 0; i < ResultActions().size(); ++i)
        if (const QAction* action = Main.FindAction(ResultActions()[i])) {
            Bar.SetItemCaption(results, static_cast<int>(i), action->text().toStdString());
            Bar.SetItemIcon(results, static_cast<int>(i), action->icon());
        }
}

} // namespace

QWidget* TMainNavigatorHost::FormOf(TNavigatorForm Form) const
{
    switch (Form) {
    case TNavigatorForm::Board: return FMain.GetImageForm();
    case TNavigatorForm::Pages: return FMain.GetPagesForm();
    case TNavigatorForm::AxisNetPages: return FParts.FAxisNetPages;
    case TNavigatorForm::AxisNetDefinition: return FParts.FCreateAxisNet;
    case TNavigatorForm::ComponentSet: return FParts.FComponentSet;
    case TNavigatorForm::InputComp: return FParts.FInputComp;
    case TNavigatorForm::InputCompEditor: return FParts.FInputCompEditor;
    default: return FParts.FNavigator ? FParts.FNavigator->Form(Form) : nullptr;
    }
}

void TMainNavigatorHost::SetAxisNetPanelVisible(bool Visible)
{
    if (FParts.FCreateAxisNet)
        FParts.FCreateAxisNet->pnlRight->setVisible(Visible);
}

void TMainNavigatorHost::ShowInWorkArea(TNavigatorForm Form)
{
    // Another form in the work area closes the axis-net definition.
    if (Form != TNavigatorForm::AxisNetDefinition && FParts.FCreateAxisNet)
        FParts.FCreateAxisNet->FormCloseQuery();
    if (Form == TNavigatorForm::Board) {
        FMain.ShowBoardInWorkArea();
        return;
    }
    if (Form == TNavigatorForm::AxisNetDefinition && FParts.FCreateAxisNet)
        FParts.FCreateAxisNet->LoadProject(FMain.GetProject());
    if (QWidget* form = FormOf(Form))
        FMain.GetDockController().ShowFormInPane(form);
}

void TMainNavigatorHost::ShowInGroup(TNavigatorGroup Group, TNavigatorForm Form)
{
    QWidget* form = FormOf(Form);
    if (!FParts.FNavigator || !form)
        return;
    FParts.FNavigator->RzGroupBar1->SetGroupForm(TfrmNavigator::GroupIndex(Group), form);
    form->show();
    if (Form == TNavigatorForm::AxisNetPages)
        FParts.FAxisNetPages->RefreshPages();
    if (Form == TNavigatorForm::Pages)
        FMain.GetPagesForm()->ShowRows();
    if (auto* panel = dynamic_cast<TfrmInputComp*>(form))
        panel->BindList(FMain.GetProject() ? FMain.GetProject()->GetManualInputCompList() : nullptr);
}

void TMainNavigatorHost::DockComponentPanels()
{
    TfrmPrjPages* pages = FMain.GetPrjPagesForm();
    QDockWidget* pane = FMain.GetPane("PagesDock");
    if (pages && pane) {
        // The sheet pane of the component page: the project's sheets above
        // ("PanleTZ"), the parameter panel below ("PanelCST").
        QSplitter* panels = ComponentPagePanels(*pane);
        PutInto(panels->findChild<QWidget*>("PanleTZ"), pages);
        kvld::TSheetPanel& panel = pages->Logic();
        panel.RebuildList(true);
        pages->ShowRows();
        // Shown in its own pane, the parameter panel stays there.
        QDockWidget* own = FMain.GetPane("CompSetPropDock");
        if (TfrmCompSetPropShow* props = FMain.GetCompSetPropForm(); props && !(own && own->isVisible()))
            PutInto(panels->findChild<QWidget*>("PanelCST"), props);
    }
    // The calculation sheet makes room for the component page.
    if (TfrmCalcExpr* sheet = FMain.GetCalcExprForm(); sheet && sheet->isVisible())
        sheet->Shrink();
}

QSplitter* TMainNavigatorHost::ComponentPagePanels(QDockWidget& Pane)
{
    auto* panels = Pane.findChild<QSplitter*>("PagesPanels", Qt::FindDirectChildrenOnly);
    if (!panels) {
        panels = new QSplitter(Qt::Vertical, &Pane);
        panels->setObjectName("PagesPanels");
        for (const char* name : {"PanleTZ", "PanelCST"}) {
            auto* panel = new QWidget(panels);
            panel->setObjectName(name);
            auto* layout = new QVBoxLayout(panel);
            layout->setContentsMargins(0, 0, 0, 0);
            panels->addWidget(panel);
        }
        panels->setStretchFactor(0, 1);
        panels->setStretchFactor(1, 3);
        // The first time, the pane takes nearly half the navigator's column,
        // so that the parameters can be read without dragging it open.
        // The pane is shown after this; it is sized once it is laid out.
        QTimer::singleShot(0, &Pane, [this, pane = &Pane] {
            QDockWidget* navigator = FMain.GetPane("NavigatorDock");
            if (!navigator || !pane->isVisible())
                return;
            const int column = navigator->height() + pane->height();
            FMain.resizeDocks({navigator, pane}, {column * 11 / 20, column * 9 / 20}, Qt::Vertical);
        });
    }
    if (Pane.widget() != panels) {
        if (QWidget* before = Pane.widget())
            before->hide();
        Pane.setWidget(panels);
    }
    panels->show();
    return panels;
}

void TMainNavigatorHost::PutInto(QWidget* Panel, QWidget* Form)
{
    if (!Panel || !Form)
        return;
    if (Form->parentWidget() != Panel) {
        Form->setWindowFlags(Qt::Widget);
        Form->setParent(Panel);
        Panel->layout()->addWidget(Form);
    }
    Form->show();
}

void TMainNavigatorHost::SetSettingItemsEnabled(bool Enabled)
{
    if (FParts.FNavigator)
        FParts.FNavigator->RzGroupBar1->SetItemsEnabled(TfrmNavigator::GroupIndex(TNavigatorGroup::Settings), Enabled);
}

void TMainNavigatorHost::ShowSettingKind(int Kind)
{
    if (FParts.FNavigator && FParts.FNavigator->frmCalSetting())
        FParts.FNavigator->frmCalSetting()->ShowKind(Kind);
}

int TMainNavigatorHost::SelectedItem(TNavigatorGroup Group) const
{
    return FParts.FNavigator ? FParts.FNavigator->RzGroupBar1->SelectedItem(TfrmNavigator::GroupIndex(Group)) : -1;
}

void TMainNavigatorHost::SelectItem(TNavigatorGroup Group, int Item)
{
    if (FParts.FNavigator)
        FParts.FNavigator->RzGroupBar1->SelectItem(TfrmNavigator::GroupIndex(Group), Item);
}

void TMainNavigatorHost::BindPages(TCaProject* Project)
{
    if (FParts.FNavigator)
        FParts.FNavigator->BindPages(Project);
    if (!Project && FParts.FCreateAxisNet)
        FParts.FCreateAxisNet->UnloadProject();
    if (!Project && FParts.FAxisNetPages)
        FParts.FAxisNetPages->ClearPages();
}

void TMainNavigatorHost::OpenPagesGroup()
{
    if (FParts.FNavigator)
        FParts.FNavigator->OpenGroup(TNavigatorGroup::Pages);
}

} // namespace kvld

void TfrmMain::CreateNavigator()
{
    if (FNavigatorParts)
        return;
    FNavigatorParts = {new kvld::TMainNavigatorParts(*this), [](kvld::TMainNavigatorParts* Parts) { delete Parts; }};
    kvld::TMainNavigatorParts& parts = *FNavigatorParts;
    parts.FCreateAxisNet = new TfrmCreateAxisNet(this);
    parts.FCreateAxisNet->setObjectName(QStringLiteral("frmCreateAxisNet"));
    parts.FCreateAxisNet->hide();
    parts.FCreateAxisNet->frmAxisNetImageFrame->Logic().SetPlanProxy(&GetImageForm()->Board().GetProxy());
    parts.FAxisNetPages = new TfrmAxisNetPages(this);
    parts.FAxisNetPages->setObjectName(QStringLiteral("frmAxisNetPages"));
    parts.FAxisNetPages->SetDefinitionDialog(parts.FCreateAxisNet);
    parts.FAxisNetPages->SetImageView(GetImageForm());
    parts.FAxisNetPages->hide();
    parts.FComponentSet = kvld::CreateHostedForm(*this, TNavigatorForm::ComponentSet);
    parts.FInputComp = kvld::CreateHostedForm(*this, TNavigatorForm::InputComp);
    parts.FInputCompEditor = new TfrmInputCompEditor(this);
    parts.FInputCompEditor->hide();
    if (auto* panel = dynamic_cast<TfrmInputComp*>(parts.FInputComp.data())) {
        panel->SetEditor(parts.FInputCompEditor);
        parts.FInputCompEditor->SetInputPanel(panel);
    }
    parts.FNavigator = new TfrmNavigator(this, parts.FHost);
    // Every group and item shows an icon; the items of "工程结果" carry the
    // captions and icons of the actions they run.
    kvld::SetNavigatorIcons(*this, *parts.FNavigator->RzGroupBar1);
    OnNavigatorPage = [this] { return FNavigatorParts->FNavigator ? FNavigatorParts->FNavigator->PageKind() : 1; };
    // Without a project no item is marked as chosen.
    SetNavigatorItemSelection(false);
}

void TfrmMain::FreeNavigator()
{
    if (!FNavigatorParts)
        return;
    OnNavigatorPage = nullptr;
    kvld::TMainNavigatorParts& parts = *FNavigatorParts;
    delete parts.FNavigator.data();
    for (QWidget* form : {static_cast<QWidget*>(parts.FAxisNetPages.data()), static_cast<QWidget*>(parts.FCreateAxisNet.data()),
                          parts.FComponentSet.data(), parts.FInputComp.data(), static_cast<QWidget*>(parts.FInputCompEditor.data())})
        delete form;
    FNavigatorParts.reset();
}

TfrmNavigator* TfrmMain::GetNavigator() const { return FNavigatorParts ? FNavigatorParts->FNavigator.data() : nullptr; }
QWidget* TfrmMain::GetNavigatorForm() const { return GetNavigator(); }

void TfrmMain::NavigatorProjectLoaded()
{
    TfrmNavigator* navigator = GetNavigator();
    if (!navigator)
        return;
    navigator->BindProject();
    // A group that is open already is not opened again by the bar; its
    // handler still runs, for it showed nothing without a project.
    for (const TNavigatorGroup group : {TNavigatorGroup::Pages, TNavigatorGroup::Components})
        if (!navigator->OpenGroup(group) && navigator->OpenedGroup() == group)
            navigator->Logic().GroupOpened(group);
}

void TfrmMain::NavigatorProjectAdapted()
{
    TfrmNavigator* navigator = GetNavigator();
    if (!navigator)
        return;
    // The upgrades and updaters may have replaced the lists the pages show.
    navigator->RefreshSettingPages();
    navigator->update();
}

void TfrmMain::SetNavigatorItemSelection(bool Show)
{
    TfrmNavigator* navigator = GetNavigator();
    if (!navigator)
        return;
    kvld::TGroupBar& bar = *navigator->RzGroupBar1;
    for (int group = 0; group < bar.GroupCount(); ++group)
        bar.SetShowItemSelection(group, Show);
}

void TfrmMain::NavigatorProjectCreated()
{
    TfrmNavigator* navigator = GetNavigator();
    if (!navigator)
        return;
    // The pages are shown in their own group: with another group open on the bar
    // they would land in a group nobody sees and leave an empty pane.
    if (navigator->OpenedGroup() != kvld::TNavigatorGroup::Pages &&
        navigator->OpenGroup(kvld::TNavigatorGroup::Pages))
        return;
    navigator->grpPagesOpen();
}

void TfrmMain::NavigatorSettingsMerged()
{
    if (TfrmNavigator* navigator = GetNavigator())
        navigator->RefreshSettingPages();
}

void TfrmMain::NavigatorProjectClosed()
{
    if (TfrmNavigator* navigator = GetNavigator())
        navigator->UnbindProject();
    SetNavigatorItemSelection(false);
    if (auto* panel = FNavigatorParts ? dynamic_cast<TfrmInputComp*>(FNavigatorParts->FInputComp.data()) : nullptr)
        panel->Clear();
    if (TfrmInputCompEditor* editor = FNavigatorParts ? FNavigatorParts->FInputCompEditor.data() : nullptr)
        editor->Clear();
}

void TfrmMain::RefreshAxisNetPages()
{
    // After an undo, a redo or the sheet settings, the sheets listed beside
    // the axis-net definition may have gone or changed their scale.
    if (TfrmAxisNetPages* pages = FNavigatorParts ? FNavigatorParts->FAxisNetPages.data() : nullptr;
        pages && pages->isVisible())
        pages->RefreshPages();
}

TfrmCreateAxisNet* TfrmMain::GetAxisNetDefinition() const
{
    return FNavigatorParts ? FNavigatorParts->FCreateAxisNet.data() : nullptr;
}

bool TfrmMain::RunNavigatorOperation(std::string_view Operation)
{
    constexpr std::string_view kDefinition = "TfrmCreateAxisNet.";
    TfrmCreateAxisNet* definition = FNavigatorParts ? FNavigatorParts->FCreateAxisNet.data() : nullptr;
    if (!definition || Operation.substr(0, kDefinition.size()) != kDefinition)
        return false;
    const std::string_view name = Operation.substr(kDefinition.size());
    if (name == "ShowInPane") {
        if (TfrmNavigator* navigator = GetNavigator())
            navigator->OpenGroup(TNavigatorGroup::AxisNets);
        return true;
    }
    return RunAxisNetDefinitionAction(*definition, name);
}
