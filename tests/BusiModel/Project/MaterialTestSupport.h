#pragma once
// The steel rule tables the material tables ask for their defaults, installed as
// the program's global tables for the time of a test (the context owns them).
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaBaseMaterial.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>

namespace kvld::test {

class SteelRuleTables : public ::testing::Test {
protected:
    // The program-wide tables that start-up made, empty in each test.
    void SetUp() override
    {
        FGrades = GlobalAntiEarthquakeGradeList();
        FAnchoring = GlobalBaseAnchoringList();
        FGrades->Clear();
        FAnchoring->Clear();
    }
    void TearDown() override
    {
        FGrades->Clear();
        FAnchoring->Clear();
    }

    // A "全部楼层" row of a component set; it follows the project unless changed.
    void AddGrade(std::string_view CompSet, std::string_view Grade, bool IsAntiComp = false,
                  std::string_view Floor = kAllFloors)
    {
        auto row = MakeObject<TCaAntiEarthquakeGradeParam>();
        row->SetOwner(FGrades);
        row->SetCompSet(CompSet);
        row->SetFloor(Floor);
        row->SetGrade(Grade);
        row->SetIsAntiComp(IsAntiComp);
        FGrades->Add(row.release());
    }

    // A row of a steel grade group; Values fill the columns C20, C25 ... in order.
    TCaBaseAnchoring* AddAnchoring(int Group, std::string_view Level, std::initializer_list<const char*> Values)
    {
        auto row = MakeObject<TCaBaseAnchoring>();
        row->SetOwner(FAnchoring);
        row->SetSteelKinds(kSteelGradeGroups[static_cast<std::size_t>(Group)]);
        row->SetSeismicLevel(Level);
        int column = 0;
        for (const char* value : Values)
            row->SetColumnValue(column++, value);
        FAnchoring->Add(row.get());
        return row.release();
    }

    // Non-seismic rows of the four groups: C20, C25, C30, C35 and the last column.
    void AddNonSeismicAnchoring()
    {
        AddAnchoring(0, "非抗震", {"20", "34", "30", "28", "", "", "", "", "21"});
        AddAnchoring(1, "非抗震", {"38", "33", "30", "27", "", "", "", "", "22"});
        AddAnchoring(2, "非抗震", {"40", "40", "35", "32", "", "", "", "", "25"});
        AddAnchoring(3, "非抗震", {"50", "48", "43", "39", "", "", "", "", "30"});
    }

    TCaAntiEarthquakeGradeList* FGrades = nullptr;
    TCaBaseAnchoringList* FAnchoring = nullptr;
};

} // namespace kvld::test
