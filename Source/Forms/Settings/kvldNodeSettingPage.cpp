#include "Forms/Settings/kvldNodeSettingPage.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaNodeDataItem.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaNodeSettingsDBReader.h"
#include "Forms/Settings/unCaNodeSettingView.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <exception>

namespace kvld {

namespace {

namespace fs = std::filesystem;
using F = TNodeField;

std::string& CurrentKindCode()
{
    static std::string code = "QZ";
    return code;
}

bool IsKindCode(std::string_view Code)
{
    const auto& kinds = NodeKinds();
    return std::any_of(kinds.begin(), kinds.end(), [Code](const TNodeKind& Kind) { return Code == Kind.FCode; });
}

const char* YesNo(bool Value) { return Value ? "是" : "否"; }

std::string WithoutCarriageReturns(std::string Text)
{
    Text.erase(std::remove(Text.begin(), Text.end(), '\r'), Text.end());
    return Text;
}

} // namespace

const std::array<TNodeKind, 9>& NodeKinds()
{
    static const std::array<TNodeKind, 9> kinds{{
        {"rbQZ", "actQZ", "柱/墙柱", "QZ"},
        {"rbJLQ", "actJLQ", "剪力墙", "JLQ"},
        {"rbKJL", "actKJL", "框架梁", "KJL"},
        {"rbFKJL", "actFKJL", "非框架梁", "FKJL"},
        {"rbBAN", "actBAN", "板", "BAN"},
        {"rbJC", "actJC", "基础", "JC"},
        {"rbJCZL", "actJCZL", "基础主梁/承台梁", "JCZL"},
        {"rbJCCL", "actJCCL", "基础次梁", "JCCL"},
        {"rbQTJ", "actQTJG", "砌体结构", "QTJG"},
    }};
    return kinds;
}

// ---- TSelNodePicture ----------------------------------------------------------

void TSelNodePicture::ShowPictures(const TNodeVariants& Variants, int Number)
{
    FVariants = &Variants;
    FPictures.clear();
    for (const auto& variant : Variants)
        FPictures.push_back(&variant->NodePicture());
    FNumber = Number;
}

const TCaNodeDataItem* TSelNodePicture::Current() const
{
    if (!FVariants)
        return nullptr;
    const std::string number = std::to_string(FNumber);
    const auto found = std::find_if(FVariants->begin(), FVariants->end(),
                                    [&](const auto& Variant) { return Variant->GetNodeIndex() == number; });
    return found == FVariants->end() ? nullptr : found->get();
}

std::string TSelNodePicture::Description() const
{
    const TCaNodeDataItem* variant = Current();
    return variant ? variant->GetNodeDescribe() : std::string();
}

TChosenNode TSelNodePicture::GetChosenNode() const
{
    TChosenNode chosen;
    chosen.FNodeIndex = std::to_string(FNumber);
    chosen.FIsAnchor = YesNo(false);
    chosen.FIsBlended = YesNo(false);
    if (const TCaNodeDataItem* variant = Current()) {
        chosen.FFound = true;
        chosen.FNodeIndex = variant->GetNodeIndex();
        chosen.FNodeFormula = WithoutCarriageReturns(variant->GetNodeFormula());
        chosen.FNodeName = variant->GetNodeName();
        chosen.FPicNo = variant->GetPicNo();
        chosen.FIsAnchor = YesNo(variant->GetIsAnchor());
        chosen.FIsBlended = YesNo(variant->GetIsBlended());
    }
    return chosen;
}

// ---- TNodeSettingPage ---------------------------------------------------------

TNodeSettingPage::TNodeSettingPage()
    : TSteelSettingPage(std::make_unique<TCaNodeSettingView>(), {"Index", "Node", "DispName"})
{
    View().OnFilterRow = [](TObject* Object, bool& Accept) {
        const auto* row = dynamic_cast<const TCaNodeSettingParam*>(Object);
        Accept = row && row->GetField(F::NodeType) == CurrentKindCode() && IsKindCode(CurrentKindCode());
    };
}

void TNodeSettingPage::BindList(const fs::path& File, TCaNodeSettingList* List) { BindTo(File, List); }

TCaNodeSettingList* TNodeSettingPage::List() const { return dynamic_cast<TCaNodeSettingList*>(View().GetOwnerObject()); }

const std::string& TNodeSettingPage::KindCode() { return CurrentKindCode(); }

void TNodeSettingPage::SetKindCode(std::string_view Code)
{
    CurrentKindCode() = Code;
    RefreshGrid();
}

TCaNodeSettingParam* TNodeSettingPage::GetRowSetting(int Row) const
{
    return dynamic_cast<TCaNodeSettingParam*>(RowObject(Row));
}

bool TNodeSettingPage::IsDisabled(int Row) const
{
    const TCaNodeSettingParam* row = GetRowSetting(Row);
    return row && row->GetField(F::IsEnable) == "F";
}

bool TNodeSettingPage::CanEdit(int Row, std::string_view Field) const
{
    return Field == "DispName" && GetRowSetting(Row) && !IsDisabled(Row);
}

bool TNodeSettingPage::IsChanged(int Row) const
{
    const TCaNodeSettingParam* row = GetRowSetting(Row);
    return row && !SameText(row->GetField(F::DispName), row->GetField(F::DefValue));
}

void TNodeSettingPage::LoadNodePictures(std::string_view NodeName, TNodeVariants& List)
{
    List.clear();
    TCaNodeSettingsDBReader& reader = GetNodeSettingsDBReader();
    auto item = MakeObject<TCaNodeDataItem>();
    for (bool found = reader.FindFirst(NodeName, *item); found; found = reader.FindNext(*item)) {
        List.push_back(std::move(item));
        item = MakeObject<TCaNodeDataItem>();
    }
}

bool TNodeSettingPage::ChooseNodePicture(int Row, INodePictureChooser& Chooser)
{
    TCaNodeSettingParam* setting = GetRowSetting(Row);
    if (!setting || !CanEdit(Row, "DispName"))
        return false;
    TNodeVariants variants;
    LoadNodePictures(setting->GetField(F::Node), variants);
    if (variants.empty()) {
        ShowInformation("抱歉，暂无节点图！");
        return false;
    }
    std::int32_t number = 0;
    if (!TryStrToInt(setting->GetField(F::NodePicture), number))
        number = 0;
    TChosenNode chosen;
    // Taking no variant would empty the node's name and formula, and the steel
    // calculation would lose the node: that answer changes nothing, as a cancel.
    if (!Chooser.Choose(variants, number, chosen) || !chosen.FFound)
        return false;
    setting->SetField(F::DispName, chosen.FNodeName);
    setting->SetField(F::NodeFormula, chosen.FNodeFormula);
    setting->SetField(F::NodePicture, chosen.FNodeIndex);
    setting->SetField(F::IsAnchor, chosen.FIsAnchor);
    setting->SetField(F::IsBlended, chosen.FIsBlended);
    setting->SetField(F::PicNo, chosen.FPicNo);
    RefreshGrid();
    return true;
}

bool TNodeSettingPage::RestoreDefaults(const fs::path& DefaultFile)
{
    if (!Confirm("确定恢复当前构件类型的默认值吗？"))
        return false;
    std::error_code error;
    TCaNodeSettingList* list = List();
    if (!list || !fs::exists(DefaultFile, error))
        return true;
    auto read = MakeObject<TCaNodeSettingList>();
    try {
        // A default file not read whole leaves the project's rows alone.
        if (read->LoadFromFile(DefaultFile) != 0)
            return true;
    } catch (const std::exception&) {
        return true;
    }
    const std::string kind = CurrentKindCode();
    // The view lets go of the rows before they are freed.
    View().ClearRows();
    for (int i = list->GetCount() - 1; i >= 0; --i)
        if (const TCaNodeSettingParam* row = list->GetRow(i); row && row->GetField(F::NodeType) == kind)
            list->Delete(i);
    for (int i = 0; i < read->GetCount(); ++i)
        if (TCaNodeSettingParam* source = read->GetRow(i); source && source->GetField(F::NodeType) == kind) {
            auto row = MakeObject<TCaNodeSettingParam>();
            row->SetOwner(list);
            row->Assign(source);
            list->Add(row.release());
        }
    RefreshGrid();
    return true;
}

} // namespace kvld
