#include "BusiModel/SteelCalcKinds/kvldPillarNotationClasses.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompBLongSteel.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompCoreAreaHoopSteel.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaPillarHoopSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaPillarLongSteelAnalysis.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct TBarWord {
    const kvld::TClassInfo& Class;
    std::string_view Word;
};

// In registration order: of the two classes under "构造柱预留件插筋" the later
// one answers the word.
std::array<TBarWord, 9> BarWords()
{
    return {{
        {TCaPillarCompBLongSteel::StaticClassInfo(), "B边一侧中部筋"},
        {TCaPillarCompHLongSteel::StaticClassInfo(), "H边一侧中部筋"},
        {TCaPillarCompAllLongSteel::StaticClassInfo(), "全部纵筋"},
        {TCaPillarCompCoreAreaHoopSteel::StaticClassInfo(), "核芯区箍筋"},
        {TCaPillarCompHoopSteelInBase::StaticClassInfo(), "基础插筋锚固区箍筋"},
        {TCaPillarCompHoopSteelInGirder::StaticClassInfo(), "梁板插筋锚固区箍筋"},
        {TCaConstructPillarCompPlantSteel::StaticClassInfo(), "构造柱预留件插筋"},
        {TCaConstructPillarCompObligateCSteel::StaticClassInfo(), "构造柱预留件插筋"},
        {TCaConstructPillarCompObligateSteel::StaticClassInfo(), "预留筋"},
    }};
}

constexpr std::array<std::string_view, 3> kDataWords{"砼柱", "端柱", "暗柱"};

constexpr char kPillar[] = "柱";
constexpr char kConcrete[] = "砼柱";
constexpr char kWall[] = "墙";
constexpr char kEndPillar[] = "端柱";
constexpr char kHiddenPillar[] = "暗柱";
constexpr char kConstructPillar[] = "构造柱";

template <class TAnalysis, const char* Category, const char* SubClass>
std::unique_ptr<TCaBaseSteelAnalysis> Make()
{
    return std::make_unique<TAnalysis>(Category, SubClass);
}

struct TAnalysisName {
    std::string FName;
    TCaSteelAnalysisFactory::TMaker FMaker;
};

// The class under its name, and its variants for end and hidden pillars (and
// for construct pillars when asked).
template <class TAnalysis>
void AddVariants(std::vector<TAnalysisName>& Names, std::string_view Name, bool Construct = false)
{
    const std::string name(Name);
    Names.push_back({name, Make<TAnalysis, kPillar, kConcrete>});
    Names.push_back({name + "_WallPillar", Make<TAnalysis, kWall, kEndPillar>});
    Names.push_back({name + "_CovertPillar", Make<TAnalysis, kWall, kHiddenPillar>});
    if (Construct)
        Names.push_back({name + "_ConstructPillar", Make<TAnalysis, kPillar, kConstructPillar>});
}

const std::vector<TAnalysisName>& AnalysisNames()
{
    static const std::vector<TAnalysisName> names = [] {
        std::vector<TAnalysisName> list;
        AddVariants<TCaPillarCornerSteelAnalysis>(list, "TCaPillarCornerSteelAnalysis");
        AddVariants<TCaPillarBLongSteelAnalysis>(list, "TCaPillarBLongSteelAnalysis");
        AddVariants<TCaPillarHLongSteelAnalysis>(list, "TCaPillarHLongSteelAnalysis");
        AddVariants<TCaPillarAllLongSteelAnalysis>(list, "TCaPillarAllLongSteelAnalysis");
        AddVariants<TCaPillarHoopSteelAnalysis>(list, "TCaPillarHoopSteelAnalysis", true);
        AddVariants<TCaPillarCoreAreaHoopSteelAnalysis>(list, "TCaPillarCoreAreaHoopSteelAnalysis");
        AddVariants<TCaPillarHoopSteelInBaseAnalysis>(list, "TCaPillarHoopSteelInBaseAnalysis");
        AddVariants<TCaPillarHoopSteelInGirderAnalysis>(list, "TCaPillarHoopSteelInGirderAnalysis");
        return list;
    }();
    return names;
}

} // namespace

void RegisterPillarNotationClasses()
{
    TCaPillarCompSteelFactory& bars = TCaPillarCompSteelFactory::GetInstance();
    for (const TBarWord& entry : BarWords()) {
        bars.RegisterClass(entry.Class, entry.Word);
        TCaBaseItemFactory::GetInstance().RegisterClass(entry.Class);
    }
    TCaCompSteelDataFactory& data = GetCompSteelDataFactory();
    for (std::string_view word : kDataWords)
        if (data.FindClass(word) != &TCaPillarCompSteelData::StaticClassInfo())
            data.RegisterClass(TCaPillarCompSteelData::StaticClassInfo(), word);
    for (const TAnalysisName& analysis : AnalysisNames())
        GetSteelAnalysisFactory().RegisterClass(analysis.FName, analysis.FMaker);
    kvld::RefillSteelAnalysisList();
}

void UnregisterPillarNotationClasses()
{
    for (const TAnalysisName& analysis : AnalysisNames())
        GetSteelAnalysisFactory().UnregisterClass(analysis.FName);
    kvld::RefillSteelAnalysisList();
    TCaCompSteelDataFactory& data = GetCompSteelDataFactory();
    for (std::string_view word : kDataWords)
        if (data.FindClass(word) == &TCaPillarCompSteelData::StaticClassInfo())
            data.UnregisterClass(word);
    TCaPillarCompSteelFactory& bars = TCaPillarCompSteelFactory::GetInstance();
    const auto words = BarWords();
    for (auto entry = words.rbegin(); entry != words.rend(); ++entry)
        bars.UnregisterClass(entry->Word);
}
