/*
 * Builds the group bar and the settings pages, and passes the bar's events on to kvld::TNavigator,
 * which decides what the host shows. The constructor first fills the bar and wires its events,
 * then creates the pages hidden and enters the tabbed ones into the settings container. BindPages
 * later walks the bindings from kvld::SettingPageBindings and finds each page by its caption.
 * Apart from the survey, that caption is the link between binding and page, so changing it on one
 * side alone leaves the page unbound.
 */
#include "Forms/Navigator/fmNavigator.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "Forms/Navigator/fmCalSetting.h"
#include "Forms/Navigator/fmEarthWorkData.h"
#include "Forms/Project/fmPrjSurvey.h"
#include "Forms/Settings/fmBendHookSetting.h"
#include "Forms/Settings/fmConnectSetting.h"
#include "Forms/Settings/fmHoopSetting.h"
#include "Forms/Settings/fmNodeSetting.h"
#include "Forms/Settings/fmSteelHoopFormula.h"
#include "Forms/Settings/fmSteelCalculateSetting.h"
#include "Forms/Settings/fmSteelProportion.h"
#include "Forms/Settings/fmCalcSetting.h"
#include "Forms/Settings/fmPrjPrecisions.h"
#include "Forms/Settings/fmPrjComputeRule.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Ui/kvldGroupBar.h"

#include <QVBoxLayout>

#include <algorithm>

using kvld::TNavigatorForm;
using kvld::TNavigatorGroup;

namespace {

template <class TPage> QWidget* NewPage(QWidget* Parent) { return new TPage(Parent); }

// FKind is 1 for the calculation tabs and 2 for the steel tabs, the same two numbers that
// TNavigator::SettingItemClicked hands to ShowSettingKind.
struct TSettingTab {
    const char* FCaption;
    int FKind;
    QWidget* (*FCreate)(QWidget* Parent);
};
// The container's tabs in their order, each with the page it shows.
constexpr TSettingTab kSettingTabs[] = {
    {"图形计算设置", 1, &NewPage<TFrmCalcSetting>},
    {"工程精度", 1, &NewPage<TfrmPrjPrecisions>},
    {"工程清单规则", 1, &NewPage<TfrmPrjComputeQDRule>},
    {"工程定额规则", 1, &NewPage<TfrmPrjComputeRule>},
    {"钢筋计算设置", 2, &NewPage<TFrmSteelCalculateSetting>},
    {"节点设置", 2, &NewPage<TFrmNodeSetting>},
    {"箍筋设置", 2, &NewPage<TFrmHoopSetting>},
    {"搭接设置", 2, &NewPage<TFrmConnectSetting>},
    {"箍筋公式", 2, &NewPage<TFrmSteelHoopFormula>},
    {"比重设置", 2, &NewPage<TFrmSteelProportion>},
    {"弯钩设置", 2, &NewPage<TFrmBendHookSetting>},
};

} // namespace

TfrmNavigator::TfrmNavigator(QWidget* Parent, kvld::INavigatorHost& Host) : QWidget(Parent), FHost(Host), FLogic(Host)
{
    setObjectName(QStringLiteral("frmNavigator"));
    setWindowTitle(QStringLiteral("导航栏"));
    resize(212, 448);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    RzGroupBar1 = new kvld::TGroupBar(this);
    layout->addWidget(RzGroupBar1);

    // The groups must be added in the order of TNavigatorGroup, since bar index and enum value are
    // converted by adding or taking away one: the second group has index 1 and value 2.
    RzGroupBar1->AddGroup("图纸管理");
    RzGroupBar1->AddGroup("工程设置", kvld::SettingItemCaptions());
    RzGroupBar1->AddGroup("轴网定义");
    RzGroupBar1->AddGroup("工程构件");
    RzGroupBar1->AddGroup("单构件输入");
    RzGroupBar1->AddGroup("工程结果", std::vector<std::string>(kvld::ResultActions().size()));
    for (int group = 0; group < RzGroupBar1->GroupCount(); ++group) {
        const auto kind = static_cast<TNavigatorGroup>(group + 1);
        kvld::TGroupBar::TGroupEvents& events = RzGroupBar1->Events(group);
        if (kind != TNavigatorGroup::SingleInput)
            events.OnCanOpen = [this] {
                // The group passed is the one the bar reports as open at that moment, not the one
                // this event belongs to; the handler then returns true, so it never holds the
                // switch back.
                FLogic.GroupCanOpen(OpenedGroup());
                return true;
            };
        events.OnOpen = [this, kind] { FLogic.GroupOpened(kind); };
    }
    RzGroupBar1->Events(GroupIndex(TNavigatorGroup::AxisNets)).OnClose = [this] { FLogic.AxisNetsClosed(); };
    RzGroupBar1->Events(GroupIndex(TNavigatorGroup::Settings)).OnItemClick = [this](int Item) {
        FLogic.SettingItemClicked(Item);
    };
    RzGroupBar1->Events(GroupIndex(TNavigatorGroup::Results)).OnItemClick = [this](int Item) {
        FHost.RunAction(kvld::ResultActions().at(static_cast<std::size_t>(Item)));
    };
    RzGroupBar1->SelectItem(GroupIndex(TNavigatorGroup::Settings), 0);
    CreateSettingPages();
}

TfrmNavigator::~TfrmNavigator()
{
    if (FCalSetting)
        FCalSetting->DetachPages();
    // A QPointer turns null once its widget is destroyed, so a page already freed elsewhere is
    // deleted here as nullptr, which does nothing.
    for (auto& page : FSettingPages)
        delete page.second.data();
    delete FEarthWorkData.data();
    delete FCalSetting.data();
    delete FPrjSurvey.data();
}

void TfrmNavigator::CreateSettingPages()
{
    FPrjSurvey = new TfrmPrjSurvey(this);
    FPrjSurvey->setObjectName(QStringLiteral("frmPrjSurvey"));
    FPrjSurvey->hide();
    FCalSetting = new TFrmCalSetting(this);
    FCalSetting->hide();
    FEarthWorkData = new TfrmEarthWorkData(this);
    FEarthWorkData->hide();
    for (const TSettingTab& tab : kSettingTabs) {
        QWidget* page = tab.FCreate(this);
        page->setObjectName(QString::fromUtf8(tab.FCaption));
        page->hide();
        FSettingPages.emplace_back(tab.FCaption, page);
        FCalSetting->AddPage(page, tab.FCaption, tab.FKind);
    }
    // Without a project the settings items are off and the board shows.
    RzGroupBar1->SetItemsEnabled(GroupIndex(TNavigatorGroup::Settings), false);
    // This reaches the host while the navigator is still being constructed, so the host cannot yet
    // rely on a pointer that it assigns from the finished object.
    FHost.ShowInWorkArea(TNavigatorForm::Board);
}

TfrmPrjSurvey* TfrmNavigator::frmPrjSurvey() const { return FPrjSurvey; }
TFrmCalSetting* TfrmNavigator::frmCalSetting() const { return FCalSetting; }

bool TfrmNavigator::OpenGroup(TNavigatorGroup Group) { return RzGroupBar1->OpenGroup(GroupIndex(Group)); }

TNavigatorGroup TfrmNavigator::OpenedGroup() const
{
    return static_cast<TNavigatorGroup>(RzGroupBar1->OpenGroupIndex() + 1);
}

QWidget* TfrmNavigator::Form(TNavigatorForm Form) const
{
    switch (Form) {
    case TNavigatorForm::PrjSurvey: return FPrjSurvey;
    case TNavigatorForm::EarthWorkData: return FEarthWorkData;
    case TNavigatorForm::CalSetting: return FCalSetting;
    default: return nullptr;
    }
}

// Returns nullptr for an unknown caption and for a page already destroyed; BindPages then skips
// the entry, because dynamic_cast of nullptr yields nullptr.
QWidget* TfrmNavigator::SettingPage(std::string_view Caption) const
{
    // The earthwork page is not in FSettingPages, as it is a work area form of its own and not a
    // tab of the container.
    if (Caption == "土方数据")
        return FEarthWorkData;
    const auto found = std::find_if(FSettingPages.begin(), FSettingPages.end(),
                                    [&](const auto& Page) { return Page.first == Caption; });
    return found == FSettingPages.end() ? nullptr : found->second.data();
}

void TfrmNavigator::BindPages(TCaProject* Project)
{
    if (!Project) {
        if (FPrjSurvey)
            FPrjSurvey->Clear();
        // The cast goes sideways from QWidget to the page's other base class; a page without
        // ISettingPage gives nullptr and is passed over.
        for (const auto& page : FSettingPages)
            if (auto* settings = dynamic_cast<kvld::ISettingPage*>(page.second.data()))
                settings->UnbindList();
        if (auto* settings = dynamic_cast<kvld::ISettingPage*>(FEarthWorkData.data()))
            settings->UnbindList();
        return;
    }
    const kvld::TAppContext* context = kvld::AppContext();
    const TCaDocument* document = context ? context->GetDocument() : nullptr;
    // Without a document the folder is empty, and the files in the bindings become relative paths
    // that begin with the settings folder's name.
    const std::filesystem::path folder = document ? kvld::PathWithSeparators(document->GetFolderPath()) : "";
    for (const kvld::TSettingPageBinding& binding : kvld::SettingPageBindings(*Project, folder)) {
        if (binding.FPage == "工程概况") {
            if (FPrjSurvey)
                FPrjSurvey->Fill(Project);
            continue;
        }
        if (auto* page = dynamic_cast<kvld::ISettingPage*>(SettingPage(binding.FPage)))
            page->BindList(binding.FList, binding.FSecondList, binding.FFile);
    }
}
