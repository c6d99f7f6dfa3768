#pragma once
// What the exam-answer writer reads, taken from a project: its settings, the
// component floors of its type list, its drawing sheets, axis nets and
// summaries.
#include "BusiModel/Foundation/kvldExamProject.h"

#include <memory>
#include <vector>

class TCaLoadOrSavePrjResultData;
class TCaProject;

namespace kvld {

class TProjectExamSource final : public IExamProject {
public:
    explicit TProjectExamSource(TCaProject& Project);
    ~TProjectExamSource();
    TProjectExamSource(const TProjectExamSource&) = delete;
    TProjectExamSource& operator=(const TProjectExamSource&) = delete;

    std::string GetName() const override;
    double GetDesignElevation() const override;
    double GetNaturalElevation() const override;
    double GetEavesHeight() const override;
    double GetBaseTopElevation() const override;
    int GetInterFloorCount() const override;
    std::vector<TExamFloor> GetFloors() const override;
    int GetWorkAreaCount() const override;
    std::vector<TExamAxisNet> GetAxisNets() const override;
    // Related components that no longer resolve are left out.
    std::vector<TExamComponent> GetSummaryComponents() const override;
    // Valid until the next call.
    std::vector<const IExamSummary*> GetSecondarySummaries() const override;

private:
    class TSummarySource;

    TCaProject& FProject;
    mutable std::vector<std::unique_ptr<TSummarySource>> FSummaries;
};

} // namespace kvld

// The exam-answer writer over the project.
int BuildGradeContent(TCaLoadOrSavePrjResultData* Data, bool WriteNDC, bool Template, TCaProject& Project,
                      const TCaLoadOrSavePrjResultData* Grading);
// The same over the project of the open document; 0 (nothing written) when no
// document is open.
int BuildGradeContent(TCaLoadOrSavePrjResultData* Data, bool WriteNDC, bool Template,
                      const TCaLoadOrSavePrjResultData* Grading);
