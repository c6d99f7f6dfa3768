#include "Library/Grid/unThunderDataProvider.h"

#include "Library/BaseItem/unBaseItem.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A row object with one property of each kind a provider field converts.
class TGridRowItem : public TBaseItem {
    KVLD_CLASS(TGridRowItem, TBaseItem)

public:
    std::string GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    std::int32_t GetQty() const { return FCount; }
    void SetQty(std::int32_t Value) { FCount = Value; }
    bool GetDone() const { return FDone; }
    void SetDone(bool Value) { FDone = Value; }
    double GetRatio() const { return FRatio; }
    void SetRatio(double Value) { FRatio = Value; }

    std::string FName;
    std::int32_t FCount = 0;
    bool FDone = false;
    double FRatio = 0;
};

const kvld::TPropInfo kRowProps[] = {
    kvld::Prop<&TGridRowItem::GetName, &TGridRowItem::SetName>("Name"),
    kvld::Prop<&TGridRowItem::GetQty, &TGridRowItem::SetQty>("Qty"),
    kvld::Prop<&TGridRowItem::GetDone, &TGridRowItem::SetDone>("Done"),
    kvld::Prop<&TGridRowItem::GetRatio, &TGridRowItem::SetRatio>("Ratio"),
};

} // namespace

KVLD_DEFINE_CLASS(TGridRowItem, TBaseItem, kvld::NewOnHeap<TGridRowItem>, kRowProps)

namespace {

// A view over a fixed list of rows that counts its bindings.
class TTestView : public IThunderDataView, public IThunderDataProviderSupport {
public:
    std::vector<TObject*> FRows;
    int FBinds = 0;
    IThunderDataProvider* FProvider = nullptr;

    int GetViewName(std::string& Text) override { Text = "TTestView"; return 0; }
    TObject* GetOwnerObject() override { return nullptr; }
    void SetOwnerObject(TObject*) override {}
    TObject* GetRowObject(int Row) override
    {
        return Row >= 0 && Row < GetRowCount() ? FRows[static_cast<std::size_t>(Row)] : nullptr;
    }
    int GetRowCount() override { return static_cast<int>(FRows.size()); }
    int InsertRowObject(int Index, TObject* Object) override
    {
        FRows.insert(FRows.begin() + Index, Object);
        return 0;
    }
    int DeleteRow(int Index) override
    {
        FRows.erase(FRows.begin() + Index);
        return 0;
    }
    int RemoveRowObject(TObject*) override { return -1; }
    int MoveRow(int, int) override { return -1; }
    int IndexOfRowObject(TObject*) override { return -1; }
    int ClearRows() override { FRows.clear(); return 0; }
    int DataBind() override { ++FBinds; return 0; }
    int GetViewText(std::string& Text) override { Text.clear(); return 0; }
    int GetViewState() override { return 0; }
    int SetDataProvider(IThunderDataProvider* AProvider) override { FProvider = AProvider; return 0; }
    int GetDataProvider(IThunderDataProvider*& AProvider) override { AProvider = FProvider; return 0; }
};

class DataProvider : public testing::Test {
protected:
    DataProvider()
    {
        FRow.FName = "梁";
        FRow.FCount = 3;
        FRow.FDone = true;
        FRow.FRatio = 0.1;
        FView.FRows = {&FRow, &FPlain};
        FProvider.SetDataView(&FView);
        AddField("名称", "Name", tdpString);
        AddField("数量", "Qty", tdpInteger);
        AddField("完成", "Done", tdpBoolean);
        AddField("系数", "Ratio", tdpFloat);
        AddField("缺失", "NoSuchProp", tdpString);
    }
    void AddField(const std::string& Name, const std::string& PropName, TThunderProvDataType Type)
    {
        TThunderProvField* field = FProvider.AddField();
        field->SetFieldName(Name);
        field->SetPropName(PropName);
        field->SetDataType(Type);
    }
    std::string Text(int Row, const std::string& Field, int* Result = nullptr)
    {
        std::string value = "stale";
        const int hr = FProvider.GetText(Row, Field, value);
        if (Result)
            *Result = hr;
        return value;
    }

    TGridRowItem FRow;
    TObject FPlain; // a row object without published properties
    TTestView FView;
    TThunderDataProvider FProvider;
};

} // namespace

TEST_F(DataProvider, TextsByTypeAndTheFirstFailureOfEachRow)
{
    struct TCase {
        int Row;
        const char* Field;
        int Result;
        const char* Text;
    } const cases[] = {
        {0, "名称", 0, "梁"},        {0, "数量", 0, "3"},      {0, "完成", 0, "是"},
        {0, "系数", 0, "0.1"},       {0, "缺失", -4, ""},      {0, "无此字段", -2, ""},
        {1, "名称", -3, ""},         {2, "名称", -1, ""},      {-1, "名称", -1, ""},
    };
    for (const TCase& c : cases) {
        int hr = 0;
        EXPECT_EQ(Text(c.Row, c.Field, &hr), c.Text) << c.Row << " " << c.Field;
        EXPECT_EQ(hr, c.Result) << c.Row << " " << c.Field;
    }
    FRow.FDone = false;
    EXPECT_EQ(Text(0, "完成"), "否");
}

TEST_F(DataProvider, TextHandlerSeesEveryCaseAndMaySupplyTheText)
{
    FProvider.OnGetProviderText = [](TThunderDataProvider*, int, const std::string& FieldName, std::string& Value,
                                     int& HRValue) {
        if (FieldName == "缺失" && HRValue == -4) {
            Value = "补上";
            HRValue = 0;
        }
    };
    int hr = -9;
    EXPECT_EQ(Text(0, "缺失", &hr), "补上");
    EXPECT_EQ(hr, 0);
}

TEST_F(DataProvider, EditedTextsConvertByTypeOrAreRefusedWithoutWriting)
{
    EXPECT_EQ(FProvider.SetEditText(0, "数量", "12"), 0);
    EXPECT_EQ(FRow.FCount, 12);
    EXPECT_EQ(FProvider.SetEditText(0, "系数", "2.5"), 0);
    EXPECT_DOUBLE_EQ(FRow.FRatio, 2.5);
    EXPECT_EQ(FProvider.SetEditText(0, "完成", "否"), 0);
    EXPECT_FALSE(FRow.FDone);
    EXPECT_EQ(FProvider.SetEditText(0, "完成", "是"), 0);
    EXPECT_TRUE(FRow.FDone);
    // Only "是" is true.
    EXPECT_EQ(FProvider.SetEditText(0, "完成", "True"), 0);
    EXPECT_FALSE(FRow.FDone);

    kvld::TVariant seen;
    int seenResult = 1;
    int afterCalls = 0;
    FProvider.OnBeforeSetProviderEidtText = [&](TThunderDataProvider*, int, const std::string&, kvld::TVariant& Value,
                                                int& HRValue) {
        seen = Value;
        seenResult = HRValue;
    };
    FProvider.OnAfterSetProviderEidtText = [&](auto*, int, const std::string&, kvld::TVariant&, int&) { ++afterCalls; };
    EXPECT_EQ(FProvider.SetEditText(0, "数量", "十二"), -4);
    EXPECT_EQ(FRow.FCount, 12);
    EXPECT_EQ(seen, kvld::TVariant("十二"));
    EXPECT_EQ(seenResult, -4);
    EXPECT_EQ(afterCalls, 0);
    EXPECT_EQ(FProvider.SetEditText(0, "缺失", "x"), -5);
    EXPECT_EQ(afterCalls, 1);
}

TEST_F(DataProvider, BeforeHandlerMayAcceptAnEditOfARowWithoutObject)
{
    int afterCalls = 0;
    FProvider.OnBeforeSetProviderEidtText = [](auto*, int, const std::string&, kvld::TVariant&, int& HRValue) {
        HRValue = 0;
    };
    FProvider.OnAfterSetProviderEidtText = [&](auto*, int, const std::string&, kvld::TVariant&, int&) { ++afterCalls; };
    EXPECT_EQ(FProvider.SetEditText(5, "名称", "x"), 0);
    EXPECT_EQ(afterCalls, 1);
}

TEST_F(DataProvider, ExpandingAnExpandedRowAnswersZeroWithoutRebinding)
{
    auto child = std::make_unique<TGridRowItem>();
    child->SetOwner(&FRow);
    FRow.Add(child.release());
    EXPECT_EQ(FProvider.GetRowExpanded(0), -1);
    EXPECT_EQ(FProvider.GetRowExpanded(1), 0);

    int afterCalls = 0;
    FProvider.OnAfterSetProviderRowExpanded = [&](auto*, int, int&, int&) { ++afterCalls; };
    EXPECT_EQ(FProvider.SetRowExpanded(0, 1), 0);
    EXPECT_EQ(FProvider.GetRowExpanded(0), 1);
    EXPECT_EQ(FView.FBinds, 1);
    EXPECT_EQ(FProvider.SetRowExpanded(0, 1), 0);
    EXPECT_EQ(FView.FBinds, 1);
    EXPECT_EQ(afterCalls, 1);
    EXPECT_EQ(FProvider.SetRowExpanded(0, 0), 0);
    EXPECT_EQ(FProvider.GetRowExpanded(0), -1);
    EXPECT_EQ(FProvider.SetRowExpanded(1, 1), -1);
}

TEST_F(DataProvider, RowOperationsGoThroughTheirBeforeEvents)
{
    EXPECT_EQ(FProvider.SetRowSelected(0, true), 0);
    EXPECT_TRUE(FProvider.GetRowSelected(0));
    EXPECT_EQ(FProvider.SetRowSelected(1, true), -1);

    // A before handler that answers 0 has done the work itself.
    FProvider.OnBeforeProviderDelete = [](auto*, int&, int& HRValue) { HRValue = 0; };
    EXPECT_EQ(FProvider.DeleteRow(0), 0);
    EXPECT_EQ(FView.GetRowCount(), 2);
    FProvider.OnBeforeProviderDelete = nullptr;
    EXPECT_EQ(FProvider.DeleteRow(5), -1);
    EXPECT_EQ(FProvider.DeleteRow(1), 0);
    EXPECT_EQ(FView.GetRowCount(), 1);
    EXPECT_EQ(FProvider.AddObject(1, &FPlain), 0);
    EXPECT_EQ(FView.GetRowCount(), 2);
}

TEST_F(DataProvider, DataBindRaisesItsAfterEventInEveryCase)
{
    std::vector<int> after;
    FProvider.OnAfterProviderDataBind = [&](auto*, int& HRValue) { after.push_back(HRValue); };
    EXPECT_EQ(FProvider.DataBind(), 0);
    FProvider.OnBeforeProviderDataBind = [](auto*, int& HRValue) { HRValue = 0; };
    EXPECT_EQ(FProvider.DataBind(), 0);
    FProvider.OnBeforeProviderDataBind = nullptr;
    FProvider.SetDataView(nullptr);
    EXPECT_EQ(FProvider.DataBind(), -1);
    EXPECT_EQ(after, (std::vector<int>{0, 0, -1}));
    EXPECT_EQ(FView.FBinds, 1);
}

TEST_F(DataProvider, WithoutViewThereAreNoRows)
{
    TThunderDataProvider provider;
    EXPECT_EQ(provider.GetRowCount(), 0);
    EXPECT_EQ(provider.GetRowDataObj(0), nullptr);
    EXPECT_EQ(provider.RefreshView(), -1);
    std::string mask = "x";
    EXPECT_EQ(provider.GetEditMask(0, "名称", mask), -1);
    EXPECT_EQ(mask, "");
}

TEST_F(DataProvider, DuplicateFieldNameIsRefusedWithAMessage)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TThunderProvField* field = FProvider.AddField();
    field->SetFieldName("名称");
    EXPECT_EQ(field->GetFieldName(), "");
    field->SetFieldName("新名");
    field->SetFieldName("");
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "字段名重复,无法设置!");
    EXPECT_EQ(notifier.FMessages[0].FKind, kvld::TMessageKind::Error);
    EXPECT_EQ(field->GetFieldName(), "");
    EXPECT_EQ(FProvider.FindField(""), nullptr);
    EXPECT_EQ(FProvider.FindField("名称"), FProvider.GetField(0));
}

TEST_F(DataProvider, AViewBoundToAnotherProviderIsRefused)
{
    TThunderDataProvider other;
    FView.FProvider = &other;
    TThunderDataProvider provider;
    provider.OwnerName = "frmMain";
    provider.Name = "dpList";
    try {
        provider.SetDataView(&FView);
        FAIL() << "the link was accepted";
    } catch (const kvld::Exception& error) {
        EXPECT_STREQ(error.what(), "Provider控件[frmMaindpList]报告:Provider和DataView的双向链接设置有问题");
    }
    EXPECT_EQ(provider.DataView(), nullptr);
    FView.FProvider = &provider;
    EXPECT_EQ(provider.SetDataView(&FView), 0);
    FView.FProvider = nullptr;
}

TEST_F(DataProvider, LoadingAndSavingAreNotAvailable)
{
    EXPECT_THROW(FProvider.LoadProviderData(), kvld::Exception);
    EXPECT_THROW(FProvider.SaveProviderData(), kvld::Exception);
}

namespace {

// The grid side of the link, recording what the provider tells it.
class TTestComponentView : public IThunderComponentView {
public:
    IThunderDataProvider* FProvider = nullptr;
    int FChanged = 0;
    int FRefreshed = 0;
    int SetDataProvider(IThunderDataProvider* AProvider) override { FProvider = AProvider; return 0; }
    int GetDataProvider(IThunderDataProvider*& AProvider) override { AProvider = FProvider; return 0; }
    int DataChanged() override { return ++FChanged, 0; }
    int RefreshView() override { return ++FRefreshed, 0; }
};

} // namespace

TEST_F(DataProvider, TheLinkedGridHearsOfBindingAndOfTheProvidersEnd)
{
    TTestComponentView grid;
    {
        TTestView view;
        TThunderDataProvider provider;
        provider.SetDataView(&view);
        grid.SetDataProvider(&provider);
        provider.SetComponentView(&grid);
        EXPECT_EQ(provider.DataBind(), 0);
        EXPECT_EQ(grid.FChanged, 1);
        EXPECT_EQ(provider.RefreshView(), 0);
        EXPECT_EQ(grid.FRefreshed, 1);
        EXPECT_EQ(view.FBinds, 2);
    }
    EXPECT_EQ(grid.FProvider, nullptr);
}
