#pragma once
// The finishing road of the IFC import wizard, without its widgets: the IFC
// file converted, the new project prepared with its own copies of the
// program's rule and setting files, then built from the exchange file. The
// conversion comes first, so a file that cannot be read leaves neither a
// project folder nor a half-prepared project behind.
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaDocument;
class TCaProject;

namespace kvld {

class TIfcConverter;

// Builds the project's storeys, sheets, axis nets and components from the
// exchange file; answers whether it succeeded.
using TIfcProjectBuilder = std::function<bool(const std::filesystem::path& Json, TCaProject& Project)>;

// The project maker over the exchange file. A file it cannot take is told
// with its message and answers false: the half-built project is neither
// opened nor saved. ShowSheet, when given, shows the first sheet in the
// drawing board while the project is made.
bool MakeProjectFromIfcJson(const std::filesystem::path& Json, TCaProject& Project,
                            const TCaIFCProjectMaker::TShowSheet& ShowSheet = {});

struct TIfcImportChoice {
    std::filesystem::path FIfcFile;
    // The chosen ".rul" files; empty when the wizard's box had none.
    std::filesystem::path FBillRuleFile;
    std::filesystem::path FQuotaRuleFile;
    // The folder whose "系统数据" holds the shipped settings.
    std::filesystem::path FProgramDataFolder;
    // The exchange file stays beside the IFC file (under its next free name)
    // instead of going once read.
    bool FKeepExchangeFile = false;
};

// The codes of the system component store's specialities, "其它" last
// (added when absent).
std::vector<std::string> SpecialityCodes();

// The file box's text with every '"' removed: a path pasted between quotes.
std::string UnquotedIfcPath(std::string_view Text);

enum class TIfcImportResult {
    // The project is prepared and built: the wizard closes with OK.
    Done,
    // Nothing was made (no project, the conversion failed): the wizard stays.
    Stay,
    // The builder failed: its project folder is given up, the wizard cancels.
    Failed,
};

// The document's project prepared (default storeys, precision rules, grouping
// levels, the rule and setting copies; failed copies are reported) and built
// from the converted file, the vertical deduction of the changed components
// (RunChangedHeightDeduction) installed as its after-calculation handler.
// The undo store records nothing meanwhile.
TIfcImportResult RunIfcImport(TCaDocument& Document, const TIfcImportChoice& Choice, const TIfcConverter& Converter,
                              const TIfcProjectBuilder& Builder);

} // namespace kvld
