/*
 * Writes a table layer into a definition's section in a fixed order: dimensions, bar expressions,
 * change notice, calculation. The notice and the calculation come last so that they work on the
 * finished values.
 */
#include "BusiModel/CadTables/unCaPillarTableMediator.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldNumText.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The change kind a section sends down when its dimensions changed.
constexpr int kSectionChanged = 3;

bool ReadNumber(const std::string& Text, double& Value) { return kvld::TryStrToFloat(Text, Value); }

void ApplySection(TCaComponentSet& Definition, TCaListParameterizeShape& Section, const std::string& Size)
{
    const std::vector<std::string> split = SplitText(Size, "*");
    double first = 0;
    double second = 0;
    // "400*600" sets A to 400 and B to 600 and passes the whole text to the templates; "500" sets
    // only D. Both parts are parsed before either is set, so "400*x" changes nothing rather than
    // half the section.
    if (split.size() == 2 && ReadNumber(split[0], first) && ReadNumber(split[1], second)) {
        Section.SetA(first);
        Section.SetB(second);
        Definition.SetTemplatesSectionSize(Size);
    } else if (split.size() == 1 && ReadNumber(split[0], first)) {
        Section.SetD(first);
    }
}

} // namespace

void TCaPillarTableMediator::ApplyPillarLayer(TCaComponentSet* Definition, const TCaPillarItem* Layer)
{
    if (!Definition || !Layer)
        return;
    // Both conditions are checked before the first write, so a refused call leaves the definition
    // untouched.
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Definition->GetParameterizeShape());
    if (!section || !Definition->GetCurrentTemplate())
        return;
    ApplySection(*Definition, *section, Layer->GetSize());
    // A section without a steel list skips only the bars; the notice and the calculation below
    // still run, as they do after a size that could not be read.
    if (TCaCompSteelParamList* steel = section->GetSteelParamList()) {
        const std::pair<const char*, std::string> bars[] = {
            {"全部纵筋", Layer->GetAllLongSteel()},
            {"角筋", Layer->GetCornerSteel()},
            {"B边一侧中部筋", Layer->GetBLongSteel()},
            {"H边一侧中部筋", Layer->GetHLongSteel()},
            {"肢数", Layer->GetHoopType()},
            {"B", std::to_string(Layer->GetBSide())},
            {"H", std::to_string(Layer->GetHSide())},
            {"箍筋", Layer->GetHoopSteel()},
        };
        for (const auto& [code, value] : bars)
            steel->SetParamExprByCode(code, value);
    }
    SendChangeNotify(section, cdDownward, kSectionChanged);
    section->Calculate();
}
