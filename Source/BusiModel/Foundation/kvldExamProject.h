#pragma once
// What the exam-answer writer reads of the open project. The project, its floor
// list, drawing sheets, axis nets and summaries answer it through an adapter of
// the project; tests answer it with plain values.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

struct TExamFloor {
    std::string FName;
    double FHeight = 0;
    // The floor numbers its floor-number text covers; empty when the text
    // cannot be expanded.
    std::vector<std::string> FFloorNumbers;
};

// The sides of an axis net, in the order lower bay, left depth, upper bay,
// right depth.
enum TExamAxisSide { easDown, easLeft, easUp, easRight };

struct TExamAxisNet {
    double FRotateAngle = 0;
    // The interval (AxisInterVal) of each axis of a side, in order.
    std::array<std::vector<double>, 4> FIntervals;
};

// A component related to a component summary.
struct TExamComponent {
    std::string FFloorName;
    std::string FSubClass;
};

// A secondary summary.
class IExamSummary {
public:
    virtual std::string GetDisplayName() const = 0;
    virtual std::string GetKindName() const = 0;
    // The sum of the quantity over the summary's component summaries rounded to
    // 6 decimals; 1 when the summary has no quantity of that name.
    virtual double GetQuantity(std::string_view Name) const = 0;

protected:
    ~IExamSummary() = default;
};

class IExamProject {
public:
    virtual std::string GetName() const = 0;
    virtual double GetDesignElevation() const = 0;
    virtual double GetNaturalElevation() const = 0;
    virtual double GetEavesHeight() const = 0;
    virtual double GetBaseTopElevation() const = 0;
    // Entries of the inter-floor list of the project's type list.
    virtual int GetInterFloorCount() const = 0;
    // The floors of the project's floor list, in order.
    virtual std::vector<TExamFloor> GetFloors() const = 0;
    // Drawing sheets whose work area has two corners more than 0.01 apart in X and in Y.
    virtual int GetWorkAreaCount() const = 0;
    virtual std::vector<TExamAxisNet> GetAxisNets() const = 0;
    // For each component summary, each component related to it, in order.
    virtual std::vector<TExamComponent> GetSummaryComponents() const = 0;
    virtual std::vector<const IExamSummary*> GetSecondarySummaries() const = 0;

protected:
    ~IExamProject() = default;
};

} // namespace kvld
