#pragma once
// The three deduction rule tables of the program: whether one component digs a
// hole into another, breaks it, or fills it up. Loaded from the project's rule
// folder whenever a project is opened or created.
#include "BusiModel/Rules/unCaBreakRuleList.h"
#include "BusiModel/Rules/unCaDigHoleRuleList.h"
#include "BusiModel/Rules/unCaFillUpRuleList.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <memory>

class TCaDeductionRule : public TObject {
    KVLD_CLASS(TCaDeductionRule, TObject)

public:
    TCaDeductionRule();
    ~TCaDeductionRule() override;
    TCaDeductionRule(const TCaDeductionRule&) = delete;
    TCaDeductionRule& operator=(const TCaDeductionRule&) = delete;

    TCaDigHoleRuleList& GetDigHoleRuleList() const { return *FDigHoleRuleList; }
    TCaBreakRuleList& GetBreakRuleList() const { return *FBreakRuleList; }
    TCaFillUpRuleList& GetFillUpRuleList() const { return *FFillUpRuleList; }

    // Without the folder "计算规则" below ProjectFolder each table loads its
    // system default file. Otherwise a project of a file version below
    // "1.00.0012" first gets the system break rules copied over its own (a
    // failing copy goes untold), and each table loads its file from the folder.
    // A file there that does not read is named (UnreadableRuleFileText) and left
    // as it is; its table loads the system default file. A malformed system
    // file is named with the reader's reason and leaves its table empty.
    void Load(const std::filesystem::path& ProjectFolder);

private:
    std::unique_ptr<TCaDigHoleRuleList> FDigHoleRuleList;
    std::unique_ptr<TCaBreakRuleList> FBreakRuleList;
    std::unique_ptr<TCaFillUpRuleList> FFillUpRuleList;
};

// The one holder of the application context.
TCaDeductionRule& GetDeductionRule();

// The file version from which a project's own break rules are kept as they are.
inline constexpr const char* kOwnBreakRulesVersion = "1.00.0012";
