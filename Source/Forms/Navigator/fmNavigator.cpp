#include "Forms/Navigator/fmNavigator.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "Forms/Navigator/fmCalSetting.h"
#include "Forms/Navigator/fmEarthWorkData.h"
#include "Forms/Navigator/fmPlaceholderPage.h"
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

struct TSettingTab {
    const char* FCaption;
    int FKind;
};
// The container's tabs in their order.
constexpr TSettingTab kSettingTabs[] = {
    {"图形计算设置", 1}, {"工程精度", 1}, {"工程清单规则", 1}, {"工程定额规则", 1},
    {"钢筋计算设置", 2}, {"节点设置", 2}, {"箍筋设置", 2},     {"搭接设置", 2},
    {"箍筋公式", 2},     {"比重设置", 2}, {"弯钩设置", 2},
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
    for (auto& page : FSettingPages)
        delete page.second.data();
    delete FInputCompEditor.data();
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
        QWidget* page = CreateSettingPage(tab.FCaption, tab.FKind);
        FSettingPages.emplace_back(tab.FCaption, page);
        FCalSetting->AddPage(page, tab.FCaption, tab.FKind);
    }
    FInputCompEditor = CreateSettingPage("单构件输入编辑", 0);
    // Without a project the settings items are off and the board shows.
    RzGroupBar1->SetItemsEnabled(GroupIndex(TNavigatorGroup::Settings), false);
    FHost.ShowInWorkArea(TNavigatorForm::Board);
}

QWidget* TfrmNavigator::CreateSettingPage(std::string_view Caption, int Kind)
{
    QWidget* page = nullptr;
    if (Caption == "比重设置")
        page = new TFrmSteelProportion(this);
    else if (Caption == "弯钩设置")
        page = new TFrmBendHookSetting(this);
    else if (Caption == "箍筋设置")
        page = new TFrmHoopSetting(this);
    else if (Caption == "搭接设置")
        page = new TFrmConnectSetting(this);
    else if (Caption == "图形计算设置")
        page = new TFrmCalcSetting(this);
    else if (Caption == "工程精度")
        page = new TfrmPrjPrecisions(this);
    else if (Caption == "节点设置")
        page = new TFrmNodeSetting(this);
    else if (Caption == "箍筋公式")
        page = new TFrmSteelHoopFormula(this);
    else if (Caption == "钢筋计算设置")
        page = new TFrmSteelCalculateSetting(this);
    else if (Caption == "工程清单规则")
        page = new TfrmPrjComputeQDRule(this);
    else if (Caption == "工程定额规则")
        page = new TfrmPrjComputeRule(this);
    else
        page = new TfrmPlaceholderPage(this, std::string(Caption), Kind);
    page->setObjectName(QString::fromUtf8(Caption.data(), static_cast<int>(Caption.size())));
    page->hide();
    return page;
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
    case TNavigatorForm::InputCompEditor: return FInputCompEditor;
    default: return nullptr;
    }
}

QWidget* TfrmNavigator::SettingPage(std::string_view Caption) const
{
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
        for (const auto& page : FSettingPages)
            if (auto* settings = dynamic_cast<kvld::ISettingPage*>(page.second.data()))
                settings->UnbindList();
        for (QWidget* page : {FEarthWorkData.data(), FInputCompEditor.data()})
            if (auto* settings = dynamic_cast<kvld::ISettingPage*>(page))
                settings->UnbindList();
        return;
    }
    const kvld::TAppContext* context = kvld::AppContext();
    const TCaDocument* document = context ? context->GetDocument() : nullptr;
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
