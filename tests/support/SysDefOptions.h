#pragma once
// The program's options table as the options file holds it: an inverted record
// set "SYSDEF" of name and value rows.
#include "BusiModel/Foundation/unCaStbRecord.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

// An empty "SYSDEF" added to File.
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

// An options table with the rows, in order.
inline std::unique_ptr<TCaStbFile> MakeSysDefOptions(const std::vector<std::pair<std::string, std::string>>& Rows)
{
    auto options = std::make_unique<TCaStbFile>();
    TCaStbRecordSet* set = AddSysDef(*options);
    for (const auto& [name, value] : Rows) {
        auto record = std::make_unique<TCaStbRecord>();
        record->SetOwner(set);
        record->AddValue(name);
        record->AddValue(value);
        set->Add(record.release());
    }
    return options;
}

} // namespace kvld::test
