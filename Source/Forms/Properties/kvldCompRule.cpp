#include "Forms/Properties/kvldCompRule.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaResvRuleRoot.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Forms/Common/kvldRuleChoices.h"
#include "Library/DataView/unCompDataView.h"
#include "Platform/Core/kvldNotifier.h"

#include <exception>
#include <string_view>

namespace kvld {

namespace {

constexpr std::string_view kMainBeamRule = "主梁单独计算(与板重合部分并入梁计)";
constexpr std::string_view kGirderRule = "框架梁单独计算";
constexpr std::string_view kWallRule = kWallThicknessRule;
constexpr std::string_view kPillarRule = kConstructPillarRule;

TCaResvLenRuleListBase* BillRulesOf(TCaBaseComponent& Component) { return Component.GetCaCompQDRule(); }
TCaResvLenRuleListBase* QuotaRulesOf(TCaBaseComponent& Component) { return Component.GetCaCompDERule(); }
TCaResvLenRuleListBase* ProjectBillRules(TCaProject& Project) { return Project.GetCalcRuleList(false); }
TCaResvLenRuleListBase* ProjectQuotaRules(TCaProject& Project) { return Project.GetCalcRuleList(true); }

void BuildBill(TCaResvRuleRoot& Root, TCaResvLenRuleListBase* List, TCaBaseComponent* Component)
{
    Root.BuildForComponentQD(dynamic_cast<TCaResvLenQDRuleList*>(List), Component);
}

void BuildQuota(TCaResvRuleRoot& Root, TCaResvLenRuleListBase* List, TCaBaseComponent* Component)
{
    Root.BuildForComponentDE(dynamic_cast<TCaResvLenRuleList*>(List), Component);
}

TCaResvRuleNode* NodeOf(TObject* Object) { return dynamic_cast<TCaResvRuleNode*>(Object); }

bool IsRuleLevel(const TCaResvRuleNode& Node) { return dynamic_cast<TCaResvRuleRoot*>(Node.GetOwner()) != nullptr; }

} // namespace

const TCompRuleTwin kCompQDRuleTwin{"构件清单计算规则维护", BillRulesOf, ProjectBillRules, BuildBill, 12,
                                    "当前构件清单计算规则保存成功！", "当前构件清单计算规则保存失败！", 273, 113};
const TCompRuleTwin kCompDERuleTwin{"构件定额计算规则维护", QuotaRulesOf, ProjectQuotaRules, BuildQuota, 11,
                                    "当前构件定额计算规则保存成功！", "当前构件定额计算规则保存失败！", 274, 134};

TCompRuleDialog::TCompRuleDialog(const TCompRuleTwin& Twin)
    : FTwin(Twin), FRoot(std::make_unique<TCaResvRuleRoot>()), FView(std::make_unique<TCompDataView>())
{
    FView->OnFilterRow = [this](TObject* Object, bool& Accept) { Accept = ShowsNode(Object); };
}

TCompRuleDialog::~TCompRuleDialog() = default;

TCaResvLenRuleListBase* TCompRuleDialog::ProjectRules() const
{
    auto* project = dynamic_cast<TCaProject*>(CurrentProject());
    return project ? FTwin.FProjectRules(*project) : nullptr;
}

void TCompRuleDialog::LoadRules()
{
    FRules = FComponent ? FTwin.FComponentRules(*FComponent) : nullptr;
    if (FRules && FRules->Count() > 0) {
        FDefault = false;
    } else {
        if (FRules)
            FRules->AssignFrom(ProjectRules());
        FDefault = true;
    }
    Rebuild();
}

void TCompRuleDialog::Rebuild()
{
    FRoot->Reset();
    FTwin.FBuild(*FRoot, FRules, FComponent);
    FView->SetOwnerObject(FRoot.get());
    FView->DataBind();
}

bool TCompRuleDialog::HasRows() const { return FView->GetRowCount() > 0; }

bool TCompRuleDialog::ShowsNode(TObject* Node) const
{
    const TCaResvRuleNode* node = NodeOf(Node);
    if (!node || node == FRoot.get())
        return false;
    const std::string name = node->GetDispName();
    if (name == kMainBeamRule || name == kGirderRule)
        return FComponent && FComponent->GetCompSubClass() == "框架梁";
    if (name == kWallRule)
        return FComponent && FComponent->GetCompCategory() == "墙";
    if (name == kPillarRule)
        return FComponent && FComponent->GetCompSubClass() == "构造柱";
    return true;
}

bool TCompRuleDialog::CanEdit(TObject* Node) const
{
    TCaResvRuleNode* node = NodeOf(Node);
    return node && node != FRoot.get() && node->GetCount() == 0 && !IsRuleLevel(*node);
}

TThunderButtonStyle TCompRuleDialog::ButtonStyle(TObject* Node) const
{
    TCaResvRuleNode* node = NodeOf(Node);
    if (!node || node->GetCount() > 0 || IsRuleLevel(*node))
        return tgbsNone;
    const std::string name = node->GetDispName();
    return IsChosenRule(name) ? tgbsDropDown : tgbsCheckBox;
}

std::vector<std::string> TCompRuleDialog::Choices(TObject* Node)
{
    const TCaResvRuleNode* node = NodeOf(Node);
    return node ? RuleChoices(node->GetDispName()) : std::vector<std::string>();
}

void TCompRuleDialog::ValueStored()
{
    FModified = true;
    FDefault = false;
    FRoot->ApplyToRules();
    if (FRules)
        FRules->RefreshRuleSettings();
    if (FComponent) {
        SendChangeNotify(FComponent, cdDownward, FTwin.FChangeKind);
        FComponent->Calculate();
    }
}

void TCompRuleDialog::Apply()
{
    if (!HasRows() || !FModified || FDefault)
        return;
    try {
        FRoot->ApplyToRules();
    } catch (const std::exception&) {
        ShowInformation(FTwin.FFailed);
        return;
    }
    ShowInformation(FTwin.FSaved);
    FModified = false;
    FDefault = false;
    FChanged = true;
}

void TCompRuleDialog::Ok()
{
    if (!HasRows())
        return;
    FChanged = true;
    FRoot->ApplyToRules();
}

void TCompRuleDialog::RestoreDefault()
{
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "是否恢复默认计算规则？", "提示"))
        return;
    if (FRules)
        FRules->AssignFrom(ProjectRules());
    Rebuild();
    FDefault = true;
    FChanged = true;
}

} // namespace kvld
