#pragma once
// The report scene with an expansion list as the summary reports share it and
// the rows of a summary tree read as a template reads them.
#include "BusiModel/Reports/unCaSummaryTreeBaseView.h"
#include "BusiModel/Statistics/unCaExpandedItemList.h"

#include "ReportViewScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kvld::test {

struct TSummaryTreeScene : TReportViewScene {
    std::unique_ptr<TCaComponentExpandItemList> FExpands = MakeObject<TCaComponentExpandItemList>();

    TSummaryTreeScene()
    {
        for (const char* level : {"楼层", "清单", "定额", "构件名称", "位置", "构件小类"})
            FExpands->GetDefaultGroupNames().Add(level);
    }

    // Binds the view with the levels to the project.
    void Bind(TCaSummaryTreeBaseView& View, const std::vector<std::string>& Levels)
    {
        View.SetExpandList(FExpands.get());
        View.SetLevels(&Levels);
        View.SetOwnerObject(FProject.get());
        EXPECT_EQ(View.DataBind(), 0);
    }

    static std::string Field(TObject* Row, const char* Name)
    {
        TVariant value;
        auto* item = dynamic_cast<TCaBaseItem*>(Row);
        EXPECT_TRUE(item && item->GetProp(Name, value) == 0) << Name;
        return value.AsString();
    }

    // Each row as its fields, joined with "|".
    static std::vector<std::string> Rows(TCaSummaryTreeBaseView& View, std::vector<const char*> Fields = {"Sno", "Code",
                                                                                                        "Name",
                                                                                                        "TotalQty"})
    {
        std::vector<std::string> rows;
        for (int i = 0; i < View.GetRowCount(); ++i) {
            std::string row;
            for (std::size_t f = 0; f < Fields.size(); ++f)
                row += (f == 0 ? "" : "|") + Field(View.GetRowObject(i), Fields[f]);
            rows.push_back(row);
        }
        return rows;
    }
};

} // namespace kvld::test
