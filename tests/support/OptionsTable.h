#pragma once
// The program options table ("RUMBOX2009.stb") as tests build it: a "SYSDEF"
// of key and value records, installed where the program keeps the table.
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

// An empty, inverted "SYSDEF" (fields "PropName" and "Value") added to File.
inline TCaStbRecordSet* AddSysDef(TCaStbFile& File)
{
    auto set = std::make_unique<TCaStbRecordSet>();
    set->SetOwner(&File);
    set->SetName("SYSDEF");
    set->SetInverted(true);
    for (const char* name : {"PropName", "Value"}) {
        auto field = std::make_unique<TCaStbField>();
        field->SetName(name);
        set->AddField(std::move(field));
    }
    File.Add(set.get());
    return set.release();
}

// An options table whose "SYSDEF" holds these keys and values, in order.
inline std::unique_ptr<TCaStbFile> MakeSysDefOptions(const std::vector<std::pair<std::string, std::string>>& Values)
{
    auto options = std::make_unique<TCaStbFile>();
    TCaStbRecordSet* set = AddSysDef(*options);
    for (const auto& [key, value] : Values) {
        auto record = std::make_unique<TCaStbRecord>();
        record->SetOwner(set);
        record->AddValue(key);
        record->AddValue(value);
        set->Add(record.release());
    }
    return options;
}

// Installs that table where the program keeps it.
inline void InstallOptions(const std::vector<std::pair<std::string, std::string>>& Values)
{
    StatisticsState().FOptionsFile = MakeSysDefOptions(Values);
}

// The options table the program reads and its automatic calculation switch,
// given back as they were when the holder goes. "设置" writes the user's copy
// of the table and reads it back: without this the next window of the same
// context would apply that copy's options ("实时计算" among them) to its
// projects, though the copy went with the test's own folder.
class TProgramOptionsKept {
public:
    TProgramOptionsKept()
    {
        if (TCaStbFile* options = StatisticsState().FOptionsFile.get()) {
            FOptions = std::make_unique<TCaStbFile>();
            FOptions->Assign(options);
        }
    }
    ~TProgramOptionsKept()
    {
        StatisticsState().FOptionsFile = std::move(FOptions);
        SetAutoCalcEnabled(FAutoCalc);
    }
    TProgramOptionsKept(const TProgramOptionsKept&) = delete;
    TProgramOptionsKept& operator=(const TProgramOptionsKept&) = delete;

private:
    std::unique_ptr<TCaStbFile> FOptions;
    bool FAutoCalc = AutoCalcEnabled();
};

} // namespace kvld::test
