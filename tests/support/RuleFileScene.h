#pragma once
// A project folder and a program data folder of the test's own, an open
// document whose project lives in that folder, and small rule files written in
// code: what the rule-file lists read.
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/ProgramDataScope.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kvld::test {

class TRuleFileScene {
public:
    TRuleFileScene() : FProgramData(FProgramDataPath) {}

    const std::filesystem::path& ProgramFolder() const { return FProgramDataPath; }
    std::filesystem::path ProjectFolder() const { return FTemp.Path() / "project"; }
    std::filesystem::path SystemFile(const std::filesystem::path& Relative) const
    {
        return FProgramDataPath / "系统数据" / Relative;
    }

    // Opens a document whose project lies in ProjectFolder.
    TCaProject& OpenProject(std::string_view FileVersion = kProjectFileVersion, std::string_view QDYear = {})
    {
        TCaProject& project = *FContext.NewDocument().GetProject();
        std::filesystem::create_directories(ProjectFolder());
        project.SetProjectFolder(ProjectFolder());
        project.SetFileVersion(std::string(FileVersion));
        if (project.GetPrjSurvey())
            project.GetPrjSurvey()->SetQDYear(QDYear);
        return project;
    }

private:
    TTempFolder FTemp;
    TFreshAppContext FContext;
    std::filesystem::path FProgramDataPath = FTemp.Path() / "program";
    TProgramDataScope FProgramData;
};

// A one-level rule of List: Answer when CondName has the value Value.
template <class TList>
void AddAnswer(TList& List, std::string_view Code, std::string_view CondName, std::string_view Value,
               std::string_view Answer)
{
    List.AddRule(Code, Code)->AddBranch(CondName, Value)->SetValue(Answer);
}

} // namespace kvld::test
