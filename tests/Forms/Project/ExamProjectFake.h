/*
 * Supplies fixed project data through the two exam interfaces, so that the exam-answer dialog can
 * be tested without a real project. The project hands out plain values, except for the summaries,
 * which it returns as pointers into its own list. Scores expected in the dialog's test depend on
 * these figures, so a change to the components shifts them.
 */
#pragma once
// A small project as the exam-answer writer reads it: one floor, three
// components on two floors, two secondary summaries.
#include "BusiModel/Foundation/kvldExamProject.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld::test {

struct TExamSummaryFake final : kvld::IExamSummary {
    explicit TExamSummaryFake(std::string Display) : FDisplay(std::move(Display)) {}
    std::string FDisplay;
    std::string GetDisplayName() const override { return FDisplay; }
    std::string GetKindName() const override { return "柱"; }
    // The quantity is 2 whatever name is asked for, so a test cannot tell from it which quantity
    // was requested.
    double GetQuantity(std::string_view) const override { return 2; }
};

struct TExamProjectFake final : kvld::IExamProject {
    // Two components lie on the first floor and one on the second, which gives the dialog two
    // floor groups of different size.
    std::vector<kvld::TExamComponent> FComponents{{"1层", "框架柱"}, {"1层", "有梁板"}, {"2层", "框架柱"}};
    std::vector<TExamSummaryFake> FSummaries{TExamSummaryFake("KZ-1"), TExamSummaryFake("KL-1")};

    std::string GetName() const override { return "办公楼"; }
    double GetDesignElevation() const override { return -0.45; }
    double GetNaturalElevation() const override { return -0.3; }
    double GetEavesHeight() const override { return 12.6; }
    double GetBaseTopElevation() const override { return -1.5; }
    int GetInterFloorCount() const override { return 2; }
    std::vector<kvld::TExamFloor> GetFloors() const override { return {{"1层", 3000, {"1"}}}; }
    int GetWorkAreaCount() const override { return 1; }
    std::vector<kvld::TExamAxisNet> GetAxisNets() const override { return {}; }
    std::vector<kvld::TExamComponent> GetSummaryComponents() const override { return FComponents; }
    std::vector<const kvld::IExamSummary*> GetSecondarySummaries() const override
    {
        std::vector<const kvld::IExamSummary*> list;
        // The loop variable must be a reference: the addresses have to point into FSummaries, not
        // at a copy that ends with each pass. They stay valid while the fake lives and FSummaries
        // is not resized.
        for (const TExamSummaryFake& summary : FSummaries)
            list.push_back(&summary);
        return list;
    }
};

} // namespace kvld::test
