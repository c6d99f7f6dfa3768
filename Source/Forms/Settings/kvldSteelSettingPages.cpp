/*
 * Gives four settings pages a common base in which a view lists the rows of a bound list and a
 * provider offers them as named columns. A typed value goes through the page's check handler,
 * which may rewrite it to a normal form or refuse it with a message. Changes to the rows or to a
 * filter's criterion need a RefreshGrid before the grid shows them, and rows must leave the view
 * before they are deleted in bulk. The hoop type is shared by all hoop pages, while the lap page
 * also adjusts the ranges beside an edited diameter range.
 */
#include "Forms/Settings/kvldSteelSettingPages.h"

#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Forms/Settings/unCaSettingsDataViews.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

namespace kvld {

namespace {

namespace fs = std::filesystem;

void ShowWarning(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Warning, Text, "警告"); }

// The rows of a settings list replaced by those of File, read into a list of
// its own first: a file missing or not read whole changes nothing.
template <class TList> bool ReplaceRowsFromFile(TList& Target, TBaseDataView& View, const fs::path& File)
{
    auto read = MakeObject<TList>();
    try {
        // A nonzero result and an exception both leave before Target or the view has been touched.
        if (read->LoadFromFile(File) != 0)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // The view lets go of the rows before they are freed.
    View.ClearRows();
    Target.Clear();
    while (read->GetCount() > 0) {
        // Extracting row 0 moves the next row up, so the index stays 0. A null row ends the loop,
        // since it could not be extracted and the count would never fall.
        auto* row = read->GetRow(0);
        if (!row)
            break;
        // Rows are moved, not copied. Each must leave the temporary list, which dies on return,
        // and its owner must be set to Target for the same reason.
        read->Extract(row);
        Target.Add(row);
        row->SetOwner(&Target);
    }
    return true;
}

bool IsDigits(std::string_view Text)
{
    // all_of is true for an empty range, hence the separate test for empty text.
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
}

} // namespace

// ---- TSteelSettingPage ------------------------------------------------------

TSteelSettingPage::TSteelSettingPage(std::unique_ptr<TBaseDataView> View, std::initializer_list<const char*> Fields)
    : FView(std::move(View)), FProvider(std::make_unique<TThunderDataProvider>())
{
    // View and provider point at each other; the destructor undoes both links.
    FProvider->SetDataView(FView.get());
    FView->SetDataProvider(FProvider.get());
    for (const char* name : Fields) {
        TThunderProvField* field = FProvider->AddField();
        field->SetFieldName(name);
        // "Index" is not data of the row, so it gets no property name; the handler below supplies
        // its text.
        field->SetPropName(std::string_view(name) == "Index" ? "" : name);
    }
    FProvider->OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                      std::string& Value, int& HRValue) {
        if (FieldName == "Index") {
            // Grid rows count from 0 and the shown number from 1: row 0 reads "1". Other fields
            // keep the value and result they came with.
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        }
    };
}

TSteelSettingPage::~TSteelSettingPage()
{
    // Members die in reverse order, the provider before the view, so the view would be left with a
    // pointer to a destroyed provider if the links stayed.
    FView->SetDataProvider(nullptr);
    FProvider->SetDataView(nullptr);
}

void TSteelSettingPage::BindTo(const fs::path& File, TObject* List)
{
    FFile = File;
    // The owner object has to be set before the refresh, which lists the rows of the newly bound
    // list.
    FView->SetOwnerObject(List);
    RefreshGrid();
}

void TSteelSettingPage::RefreshGrid() const
{
    // Binding comes first so that the repaint works on the newly listed rows.
    FProvider->DataBind();
    FProvider->RefreshView();
}

void TSteelSettingPage::ClearView()
{
    FView->ClearRows();
    FView->SetOwnerObject(nullptr);
    // Just a repaint: with the owner gone there is no list to bind again.
    FProvider->RefreshView();
}

TObject* TSteelSettingPage::RowObject(int Row) const { return FView->GetRowObject(Row); }

bool TSteelSettingPage::Confirm(std::string_view Text)
{
    return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示");
}

// ---- TSteelProportionPage ---------------------------------------------------

TSteelProportionPage::TSteelProportionPage()
    : TSteelSettingPage(std::make_unique<TCaSteelProportionView>(), {"Index", "Diameter", "Proportion"})
{
    // Reads FKind at each call, so SelectKind changes the text and refreshes without installing a
    // new filter.
    View().OnFilterRow = [this](TObject* Object, bool& Accept) {
        const auto* row = dynamic_cast<const TCaSteelProportion*>(Object);
        Accept = row && row->GetSteelType() == FKind;
    };
    CheckSettingsEdits(Provider(), [](int, const std::string& Field, std::string& Value) {
        // An empty proportion and edits of other fields pass unchecked.
        if (Field != "Proportion" || Value.empty())
            return true;
        double weight = 0;
        // The smallest accepted weight is 0.0001; "0" and "0.00001" are refused.
        if (!TryStrToFloat(Value, weight) || weight < 0.0001) {
            ShowInformation("请输入数字!");
            return false;
        }
        // The parsed number is written back, so the stored text has the format of FloatToStr and
        // not the typed spelling.
        Value = FloatToStr(weight);
        return true;
    });
}

TCaSteelProportionList* TSteelProportionPage::List() const { return dynamic_cast<TCaSteelProportionList*>(View().GetOwnerObject()); }

void TSteelProportionPage::BindList(const fs::path& File, TCaSteelProportionList* List)
{
    BindTo(File, List);
}

void TSteelProportionPage::SelectKind(int TabIndex)
{
    // The order must match the page's tabs, and each text must equal the steel type held in the
    // rows, because the filter compares them exactly.
    static const char* const kKinds[] = {"普通钢筋", "冷轧带肋钢筋", "冷轧扭钢筋", "预应力钢绞线", "预应力钢丝"};
    if (TabIndex < 0 || TabIndex >= static_cast<int>(std::size(kKinds)))
        return;
    FKind = kKinds[TabIndex];
    RefreshGrid();
}

bool TSteelProportionPage::IsChanged(int Row) const
{
    const auto* row = dynamic_cast<const TCaSteelProportion*>(RowObject(Row));
    return row && !SameText(row->GetProportion(), row->GetDefValue());
}

bool TSteelProportionPage::RestoreDefaults()
{
    if (!Confirm("确定恢复当前类型的默认值吗？"))
        return false;
    TCaSteelProportionList* list = List();
    // Walks the list rather than the view and takes each default from the row itself, so no file
    // is read. Without a list the loop does not run.
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (TCaSteelProportion* row = list->GetRow(i); row && row->GetSteelType() == FKind)
            row->SetProportion(row->GetDefValue());
    RefreshGrid();
    return true;
}

// ---- TBendHookSettingPage ---------------------------------------------------

TBendHookSettingPage::TBendHookSettingPage()
    : TSteelSettingPage(std::make_unique<TCaBendHookSettingView>(), {"Index", "Code", "NonAnti", "Anti"})
{
    // The hook name is a field of its own beside the row's code.
    Provider().OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                          std::string& Value, int& HRValue) {
        // This handler replaces the one set by the base constructor, so the row number has to be
        // produced here again.
        if (FieldName == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        } else if (const auto* row = dynamic_cast<const TCaBendHookSettingParam*>(RowObject(ARow));
                   row && FieldName == "Code") {
            Value = row->GetHookCode();
            HRValue = 0;
        }
    };
    CheckSettingsEdits(Provider(), [](int, const std::string&, std::string& Value) {
        double length = 0;
        // The field name is ignored, so the rule holds for each field checked. The negated
        // comparison also refuses a NaN, which "length <= 0" would let through.
        if (!TryStrToFloat(Value, length) || !(length > 0)) {
            Notifier().ShowMessage(TMessageKind::Error, "输入非法！请输入大于0的数！", "错误");
            return false;
        }
        Value = FloatToStr(length);
        return true;
    });
}

TCaBendHookSettingList* TBendHookSettingPage::List() const { return dynamic_cast<TCaBendHookSettingList*>(View().GetOwnerObject()); }

void TBendHookSettingPage::BindList(const fs::path& File, TCaBendHookSettingList* List)
{
    BindTo(File, List);
}

bool TBendHookSettingPage::RestoreDefaults(const fs::path& DefaultFile)
{
    if (!Confirm("确定恢复默认吗？"))
        return false;
    if (TCaBendHookSettingList* list = List()) {
        ReplaceRowsFromFile(*list, View(), DefaultFile);
        ReportSettingChanged(list, skBaseCalcSetting);
    }
    // The rows may have been taken out of the view during the replacement; the refresh lists them
    // again.
    RefreshGrid();
    return true;
}

// ---- THoopSettingPage -------------------------------------------------------

namespace {

std::string& CurrentHoopType()
{
    // A function-local static returned by reference: SetHoopType assigns through it, and the
    // filters of all hoop pages read the same text.
    static std::string type = "Pillar";
    return type;
}

bool IsLimbCount(std::string_view Text)
{
    std::int32_t count = 0;
    // Accepts 1 to 10; "0" and "11" fail.
    return TryStrToInt(Text, count) && count > 0 && count <= 10;
}

} // namespace

THoopSettingPage::THoopSettingPage() : TSteelSettingPage(std::make_unique<TCaHoopSettingView>(), {"Index", "Limb"})
{
    View().OnFilterRow = [](TObject* Object, bool& Accept) {
        const auto* row = dynamic_cast<const TCaHoopSettingParam*>(Object);
        // A current type other than these two shows no rows, even if the list holds rows of that
        // type.
        Accept = row && row->GetHoopType() == CurrentHoopType()
                 && (row->GetHoopType() == "Pillar" || row->GetHoopType() == "Girder");
    };
    CheckSettingsEdits(Provider(), [this](int Row, const std::string& Field, std::string& Value) {
        // Refused without a message: the field is not the typed one, or the row is a beam row or
        // missing.
        if (Field != "Limb" || IsReadOnly(Row))
            return false;
        if (Value.empty()) {
            ShowInformation("肢数组合输入错误！肢数组合格式为:(0,10]整数*(0,10]整数。");
            return false;
        }
        const std::size_t star = Value.find('*');
        // Splits at the first star: "4*4" gives 4 and 4, while "12*4" fails because 12 is above
        // 10. For "4*" the second substr starts at the end of the text, which is allowed and gives
        // an empty part.
        if (star == std::string::npos || star == 0 || !IsLimbCount(std::string_view(Value).substr(0, star))
            || !IsLimbCount(std::string_view(Value).substr(star + 1))) {
            ShowInformation("肢数组合错误！肢数组合格式为:(0,10]整数*(0,10]整数。");
            return false;
        }
        if (HasLimb(Value)) {
            Notifier().ShowMessage(TMessageKind::Error, "肢数组合重复！", "错误");
            return false;
        }
        return true;
    });
}

TCaHoopSettingList* THoopSettingPage::List() const { return dynamic_cast<TCaHoopSettingList*>(View().GetOwnerObject()); }

void THoopSettingPage::BindList(const fs::path& File, TCaHoopSettingList* List)
{
    BindTo(File, List);
}

const std::string& THoopSettingPage::HoopType() { return CurrentHoopType(); }

void THoopSettingPage::SetHoopType(std::string_view Type)
{
    // Only this page is refreshed; another open hoop page shows the new type after its own
    // refresh.
    CurrentHoopType() = Type;
    RefreshGrid();
}

bool THoopSettingPage::HasLimb(std::string_view Limb) const
{
    const TCaHoopSettingList* list = List();
    // Searches the whole list, not just the shown type, and compares exact text, so "4*5" and
    // "5*4" are different combinations.
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (const TCaHoopSettingParam* row = list->GetRow(i); row && row->GetLimb() == Limb)
            return true;
    return false;
}

bool THoopSettingPage::IsReadOnly(int Row) const
{
    const auto* row = dynamic_cast<const TCaHoopSettingParam*>(RowObject(Row));
    // A missing row counts as read-only, which lets the edit check above refuse it without a test
    // of its own.
    return !row || row->GetHoopType() == "Girder";
}

int THoopSettingPage::AddRow()
{
    TCaHoopSettingList* list = List();
    if (!list)
        return -1;
    // The combination starts empty, so the text typed later is what goes through the edit check.
    list->AddRow("", "Pillar", "");
    RefreshGrid();
    return View().GetRowCount() - 1;
}

int THoopSettingPage::DeleteRow(int Row)
{
    // Taken before the removal, because the return value compares Row with the old last row.
    const int count = View().GetRowCount();
    TCaHoopSettingList* list = List();
    // Confirm stands last in the condition, so nothing is asked when there is no row or no list.
    if (auto* row = dynamic_cast<TCaHoopSettingParam*>(RowObject(Row)); row && list && Confirm("确定删除？"))
        list->Remove(row);
    RefreshGrid();
    // Of 5 rows, deleting row 4 selects row 3, while deleting row 2 keeps 2, where the following
    // row now stands. Deleting the only row gives -1.
    return Row == count - 1 ? Row - 1 : Row;
}

bool THoopSettingPage::RestoreDefaults(const fs::path& DefaultFile)
{
    if (!Confirm("确定恢复当前类型的默认值吗？"))
        return false;
    std::error_code error;
    TCaHoopSettingList* list = List();
    // From here on true means that the user agreed, not that rows were replaced: a missing or
    // unreadable file also returns true with the list unchanged.
    if (!list || !fs::exists(DefaultFile, error))
        return true;
    auto read = MakeObject<TCaHoopSettingList>();
    try {
        if (read->LoadFromFile(DefaultFile) != 0)
            return true;
    } catch (const std::exception&) {
        return true;
    }
    const std::string type = CurrentHoopType();
    View().ClearRows();
    // Runs backwards so that a deletion does not shift the indexes still to be visited.
    for (int i = list->GetCount() - 1; i >= 0; --i)
        if (const TCaHoopSettingParam* row = list->GetRow(i); row && row->GetHoopType() == type)
            list->Delete(i);
    for (int i = 0; i < read->GetCount(); ++i)
        if (TCaHoopSettingParam* source = read->GetRow(i); source && source->GetHoopType() == type) {
            // Rows are copied because only those of one type are taken; the rest die with the
            // temporary list. release() passes the finished copy to the project's list, after the
            // rows of the other type.
            auto row = MakeObject<TCaHoopSettingParam>();
            row->SetOwner(list);
            row->Assign(source);
            list->Add(row.release());
        }
    RefreshGrid();
    return true;
}

void THoopSettingPage::ShowLayouts(int Row) const
{
    const auto* row = dynamic_cast<const TCaHoopSettingParam*>(RowObject(Row));
    // The dialogs are optional and held by plain pointer, so they must outlive their use here.
    if (!row || !FDialogs)
        return;
    if (CurrentHoopType() == "Pillar")
        FDialogs->ChooseHoopSteel("选择箍筋-[" + row->GetLimb() + "]", row->GetLimb());
    else
        FDialogs->SelectLimbs(row->GetLimb());
}

// ---- TConnectSettingPage ----------------------------------------------------

TConnectSettingPage::TConnectSettingPage()
    : TSteelSettingPage(std::make_unique<TCaConnectSettingView>(),
                        {"Diameter", "JC", "KJL", "FKJL", "ZHU", "BAN", "QSPJ", "QCZJ", "QT", "QZCZJDC", "QYGJDC"})
{
    // This page has no "Index" column, so the base class's handler is removed.
    Provider().OnGetProviderText = nullptr;
    CheckSettingsEdits(Provider(), [this](int Row, const std::string& Field, std::string& Value) {
        const auto* row = dynamic_cast<const TCaConnectSettingParam*>(RowObject(Row));
        // Group heading rows are refused silently; only lap rows take values.
        if (!row || !IsSettingRow(row))
            return false;
        if (Field == "QZCZJDC" || Field == "QYGJDC") {
            std::int32_t length = 0;
            if (!TryStrToInt(Value, length) || length < 500 || length > 200000) {
                ShowInformation("请输入[500,200000]间的整数。");
                return false;
            }
            Value = IntToStr(length);
            return true;
        }
        // The remaining fields pass unchecked; the lengths were dealt with above and the diameter
        // follows.
        if (Field != "Diameter")
            return true;
        const std::string text(TrimText(Value));
        if (text.empty()) {
            ShowWarning("不可为空白！");
            return false;
        }
        std::string message;
        // text is a trimmed copy, so Value can serve as the output without overwriting the input
        // being parsed. Value changes only on result 0.
        switch (CheckDiameterRange(row->GetField(TConnectField::Group), text, Value, message)) {
        case 0: return true;
        case 1: ShowWarning(message); return false;
        default: ShowWarning("输入格式有误！"); return false;
        }
    });
    Provider().OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   TVariant&, int& HRValue) {
        // Runs after the edit was stored successfully, so the adjustment reads the new range from
        // the row.
        if (HRValue == 0 && FieldName == "Diameter")
            AdjustNeighbours(RowObject(ARow));
    };
}

TConnectSettingPage::~TConnectSettingPage() = default;

// The static cast holds because the constructor creates the view as exactly this type.
TCaConnectSettingView& TConnectSettingPage::GroupView() const { return static_cast<TCaConnectSettingView&>(View()); }

TCaConnectSettingList* TConnectSettingPage::List() const { return dynamic_cast<TCaConnectSettingList*>(View().GetOwnerObject()); }

void TConnectSettingPage::BindList(const fs::path& File, TCaConnectSettingList* List,
                                   const TCaSteelProportionList* Weights)
{
    // A given table wins over the list's own one. The pointer is not owned and must stay valid
    // while the page checks diameters.
    FWeights = Weights ? Weights : (List ? List->GetSteelProportionList() : nullptr);
    BindTo(File, List);
}

bool TConnectSettingPage::IsSettingRow(const TObject* Row)
{
    const auto* row = dynamic_cast<const TCaConnectSettingParam*>(Row);
    const auto& groups = TCaConnectSettingView::GroupTexts();
    return row && std::find(groups.begin(), groups.end(), row->GetField(TConnectField::Group)) != groups.end();
}

bool TConnectSettingPage::IsGroupRow(int Row) const { return GroupView().GroupItem(RowObject(Row)) != nullptr; }

bool TConnectSettingPage::IsKindField(std::string_view Field)
{
    static constexpr std::string_view kKinds[] = {"JC", "KJL", "FKJL", "ZHU", "BAN", "QSPJ", "QCZJ", "QT"};
    return std::find(std::begin(kKinds), std::end(kKinds), Field) != std::end(kKinds);
}

bool TConnectSettingPage::IsChanged(int Row, std::string_view Field) const
{
    auto* row = dynamic_cast<TCaConnectSettingParam*>(RowObject(Row));
    if (!row || !IsSettingRow(row))
        return false;
    TVariant value;
    TVariant shipped;
    // Compares a property with its twin, for example "JC" with "DefJC". If either cannot be read,
    // the field counts as unchanged.
    if (row->GetProp(Field, value) != 0 || row->GetProp("Def" + std::string(Field), shipped) != 0)
        return false;
    return !SameText(value.AsString(), shipped.AsString());
}

std::string TConnectSettingPage::GroupText(int Row) const
{
    const TCaDefaultBaseItemList* group = GroupView().GroupItem(RowObject(Row));
    return group ? group->GetCode() : std::string();
}

int TConnectSettingPage::CheckDiameterRange(std::string_view Group, const std::string& Text, std::string& Stored,
                                            std::string& Message) const
{
    const std::string kWeights = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
    const std::string kGradeOne = "钢筋直径输入有误，一级钢直径不可超过32！";
    // A group text containing 'H', such as "HPB235,HPB300", is looked up under the common ordinary
    // kind; any other group text is itself the kind in the weight table.
    const bool ordinary = Group.find('H') != std::string_view::npos;
    const std::string kind = ordinary ? std::string(kOrdinarySteel) : std::string(Group);
    const bool gradeOne = Group == "HPB235,HPB300";
    // Without a weight table nothing is listed, so each well-formed diameter is refused.
    const auto listed = [&](std::string_view Diameter) { return FWeights && FWeights->ContainsEntry(kind, Diameter); };
    const auto above32 = [](std::string_view Diameter) {
        double value = 0;
        return TryStrToFloat(Diameter, value) && value > 32;
    };
    const auto refuse = [&](const std::string& Why) {
        Message = Why;
        return 1;
    };
    if (IsDigits(Text)) {
        if (!listed(Text))
            return refuse(kWeights);
        if (ordinary && gradeOne && above32(Text))
            return refuse(kGradeOne);
        // A single diameter is stored as a range with equal ends: "12" becomes "12~12".
        Stored = Text + "~" + Text;
        return 0;
    }
    if (Text.find('~') == std::string::npos)
        return -1;
    std::vector<std::string_view> parts;
    // Splits at each tilde: "12~25" gives two parts and "8~12~16" three, which is malformed. "12~"
    // gives two, the second empty, and is left to the table lookup.
    for (std::size_t start = 0;;) {
        const std::size_t tilde = Text.find('~', start);
        parts.push_back(std::string_view(Text).substr(start, tilde == std::string::npos ? std::string::npos : tilde - start));
        if (tilde == std::string::npos)
            break;
        start = tilde + 1;
    }
    if (parts.size() != 2)
        return -1;
    double lower = 0;
    double upper = 0;
    const bool numbers = TryStrToFloat(parts[0], lower) && TryStrToFloat(parts[1], upper);
    // The two branches differ in the order of their tests, which decides the message: a reversed
    // range with an unlisted end is reported as reversed here, but as unlisted for ordinary steel.
    if (!ordinary) {
        if (numbers && lower > upper)
            return refuse("直径下限不能大于上限！");
        if (!listed(parts[0]) || !listed(parts[1]))
            return refuse(kWeights);
    } else {
        if (!listed(parts[0]) || !listed(parts[1]))
            return refuse(kWeights);
        if (gradeOne && (above32(parts[0]) || above32(parts[1])))
            return refuse(kGradeOne);
        if (numbers && upper < lower)
            return refuse("钢筋直径输入有误，起始值超过截止值！");
    }
    Stored = Text;
    return 0;
}

bool TConnectSettingPage::FilterKey(char32_t& Key, bool IsLetter)
{
    if (IsLetter)
        return false;
    // The key is changed in place, so typing "12-25" yields the range "12~25".
    if (Key == U'-')
        Key = U'~';
    return true;
}

double TConnectSettingPage::NeighbourDiameter(std::string_view Kind, double Diameter, int Step) const
{
    if (!FWeights)
        return 0;
    // The lookup goes by text, so the diameter must format to the same spelling as in the table.
    // An unlisted diameter, or a step past either end of the table, gives 0.
    const int index = FWeights->IndexOfEntry(Kind, FloatToStr(Diameter));
    const int neighbour = index + Step;
    if (index < 0 || neighbour < 0 || neighbour >= FWeights->GetCount())
        return 0;
    const TCaSteelProportion* row = FWeights->GetRow(neighbour);
    double value = 0;
    // A neighbour whose diameter cannot be read gives 12 when stepping down and 14 otherwise, not
    // 0.
    return row && TryStrToFloat(row->GetDiameter(), value) ? value : (Step < 0 ? 12 : 14);
}

void TConnectSettingPage::AdjustNeighbours(TObject* Edited)
{
    // Changing a range may have re-arranged the group's rows: the rows are
    // listed again before the neighbours are looked at.
    RefreshGrid();
    auto* row = dynamic_cast<TCaConnectSettingParam*>(Edited);
    const int at = row ? View().IndexOfRowObject(row) : -1;
    // A range that makes the parser throw is treated like one that does not parse, so that row is
    // left alone.
    const auto rangeOf = [](TCaConnectSettingParam* Row, double& Low, double& High) {
        try {
            return TCaConnectSettingParam::ParseRange(Row->GetField(TConnectField::Diameter), Low, High);
        } catch (const std::exception&) {
            return false;
        }
    };
    double lower = 0;
    double upper = 0;
    if (at < 0 || !rangeOf(row, lower, upper))
        return;
    // A heading row is not a setting row, so the adjustment stops at the edge of the group.
    if (auto* previous = dynamic_cast<TCaConnectSettingParam*>(RowObject(at - 1)); previous && IsSettingRow(previous)) {
        double low = 0;
        double high = 0;
        const std::string kind = TCaConnectSettingParam::SteelKindOfGroup(previous->GetField(TConnectField::Group));
        // The previous range keeps its lower end and now ends one table entry below the edited
        // one. If the edited range starts at 12 and the table lists 10 before it, "6~8" becomes
        // "6~10".
        if (rangeOf(previous, low, high))
            if (const double before = NeighbourDiameter(kind, lower, -1); before != high)
                previous->SetField(TConnectField::Diameter, FloatToStr(low) + "~" + FloatToStr(before));
    }
    if (auto* next = dynamic_cast<TCaConnectSettingParam*>(RowObject(at + 1)); next && IsSettingRow(next)) {
        double low = 0;
        double high = 0;
        const std::string kind = TCaConnectSettingParam::SteelKindOfGroup(next->GetField(TConnectField::Group));
        // The mirror case: the next range keeps its upper end. If the edited range ends at 22 and
        // the table continues with 25, "28~32" becomes "25~32". The field is set on the row
        // directly, not as a typed edit, so rows further away are not adjusted in turn.
        if (rangeOf(next, low, high))
            if (const double after = NeighbourDiameter(kind, upper, 1); after != low)
                next->SetField(TConnectField::Diameter, FloatToStr(after) + "~" + FloatToStr(high));
    }
    // Lists the rows once more, since the neighbours' ranges may have changed after the first
    // refresh.
    RefreshGrid();
}

bool TConnectSettingPage::RestoreDefaults(const fs::path& DefaultFile)
{
    if (!Confirm("确定恢复默认吗？"))
        return false;
    if (TCaConnectSettingList* list = List()) {
        // Frees the old rows, so row pointers taken before this call must not be used afterwards.
        ReplaceRowsFromFile(*list, View(), DefaultFile);
        ReportSettingChanged(list, skConnectSetting);
    }
    RefreshGrid();
    return true;
}

} // namespace kvld
