#pragma once
// A provider over a small table of texts for the widget tests: rows of field
// values, with a switch that makes it refuse every edit.
#include "Platform/Grid/unThunderProviderIntf.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TGridTestProvider : public IThunderDataProvider {
public:
    std::vector<std::map<std::string, std::string>> FRows;
    std::vector<bool> FSelected;
    bool FRefuse = false;
    int FWrites = 0;
    IThunderComponentView* FView = nullptr;
    // Called for SetRowExpanded when set (it then answers 0).
    std::function<void(int ARow, int AExpanded)> FOnExpand;

    int GetText(int ARow, const std::string& FieldName, std::string& Value) override
    {
        Value.clear();
        if (ARow < 0 || ARow >= GetRowCount())
            return -1;
        const auto& row = FRows[static_cast<std::size_t>(ARow)];
        const auto found = row.find(FieldName);
        if (found == row.end())
            return -2;
        Value = found->second;
        return 0;
    }
    int GetEditText(int ARow, const std::string& FieldName, std::string& Value) override
    {
        return GetText(ARow, FieldName, Value);
    }
    int SetEditText(int ARow, const std::string& FieldName, const std::string& Value) override
    {
        if (FRefuse || ARow < 0 || ARow >= GetRowCount())
            return -4;
        ++FWrites;
        FRows[static_cast<std::size_t>(ARow)][FieldName] = Value;
        return 0;
    }
    int GetEditMask(int, const std::string&, std::string& Value) override
    {
        Value.clear();
        return -1;
    }
    int GetRowCount() override { return static_cast<int>(FRows.size()); }
    int AddObject(int, TObject*) override { return -1; }
    int DeleteRow(int) override { return -1; }
    TObject* GetRowDataObj(int) override { return nullptr; }
    int GetRowLayer(int) override { return 0; }
    bool GetRowSelected(int ARow) override
    {
        return ARow >= 0 && ARow < static_cast<int>(FSelected.size()) && FSelected[static_cast<std::size_t>(ARow)];
    }
    int SetRowSelected(int ARow, bool ASelected) override
    {
        if (ARow < 0 || ARow >= GetRowCount())
            return -1;
        FSelected.resize(FRows.size());
        FSelected[static_cast<std::size_t>(ARow)] = ASelected;
        return 0;
    }
    int GetRowExpanded(int) override { return 0; }
    int SetRowExpanded(int ARow, int AExpanded) override
    {
        if (!FOnExpand)
            return -1;
        FOnExpand(ARow, AExpanded);
        return 0;
    }
    int RefreshView() override { return -1; }
    int DataBind() override { return -1; }
    int SetComponentView(IThunderComponentView* AView) override
    {
        FView = AView;
        return 0;
    }
    void LoadProviderData() override {}
    void SaveProviderData() override {}
};
