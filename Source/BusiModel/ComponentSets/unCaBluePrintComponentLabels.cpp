// The labels drawn beside a sheet component on the plan: on a floor those of
// the floor instance standing for the drawn polygon, on the sheet its own.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaBluePrintCompExtended.h"
#include "BusiModel/ComponentSets/unCaCompExtended.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <utility>

namespace {

// The instance of the floor name standing for the polygon of Key (the ID
// text of a sub-component): a master's sub-component for the key ends the
// search, else the last candidate wins.
TCaComponent* FindForPolygon(const std::vector<TCaComponent*>& Instances, std::string_view FloorName,
                             std::string_view Key, bool OnlyWithSubs)
{
    TCaComponent* found = nullptr;
    for (TCaComponent* instance : Instances) {
        if (!kvld::SameText(instance->GetFloorName(), FloorName))
            continue;
        // Candidates without children are dropped for the polygon lookup alone; the plain
        // floor-name lookup accepts them too.
        const bool hasSubs = instance->GetChildCount() > 0;
        if (OnlyWithSubs && !hasSubs)
            continue;
        // A master whose children lack the key is not rejected: it falls through and becomes a
        // candidate itself, so a caller asking for one polygon can receive the whole floor
        // instance.
        if (hasSubs && instance->GetIsMultiPolygonMaster())
            if (TCaComponent* sub = instance->FindChildComponentByID(Key))
                return sub;
        // Later matches overwrite earlier ones: with two matching instances A and B, neither a
        // master, A is stored first and B is returned.
        found = instance;
    }
    return found;
}

kvld::TTextFont TextFontOf(const kvld::TLabelFont& Font)
{
    return {Font.FName, Font.FSize, kvld::WinColor(Font.FColor)};
}

std::string FloorNameOf(TObject* Floor)
{
    // The type test comes before the static_cast, so a null object or one of another class gives
    // an empty name instead of a bad cast.
    auto* floor = Floor && Floor->Is<TCaBaseFloor>() ? static_cast<TCaBaseFloor*>(Floor) : nullptr;
    return floor ? floor->GetName() : std::string();
}

} // namespace

TCaComponent* TCaBluePrintComponent::FindFloorComponentForFloorName(std::string_view FloorName)
{
    return FindForPolygon(GetFloorComponents(), FloorName, {}, false);
}

// Instances without children do not count here, so a floor whose instances have none gives null,
// which the polygon label methods below treat as having no label.
TCaComponent* TCaBluePrintComponent::FindFloorComponentForPolygon(std::string_view FloorName,
                                                                  std::string_view PolygonKey)
{
    return FindForPolygon(GetFloorComponents(), FloorName, PolygonKey, true);
}

int TCaBluePrintComponent::GetPrimaryLabel(TObject* Floor, std::string& Text, kvld::TLabelFont* Font, int& Flag)
{
    // Without a floor the label is built from the sheet component itself; with one it comes from
    // the floor instance. A result of 0 means no label, and when no instance is found Text, Font
    // and Flag are left as the caller set them.
    if (!Floor)
        return TCaBluePrintCompExtended::BuildPrimaryLabel(this, Text, Font, Flag);
    TCaComponent* instance = FindFloorComponentForFloorName(FloorNameOf(Floor));
    return instance ? TCaCompExtended::GetCompLabel(instance, Text, Font, Flag) : 0;
}

int TCaBluePrintComponent::GetSecondaryLabel(TObject* Floor, std::string& Text, int Index, kvld::TLabelFont* Font,
                                             int& Flag)
{
    if (!Floor)
        return TCaBluePrintCompExtended::BuildSecondaryLabel(this, Text, Font, Flag);
    // The instance is looked up by the floor object here, not by its name as for the primary
    // label. Index matters on a floor alone; the sheet's own label ignores it.
    TCaComponent* instance = FindFloorComponent(Floor);
    return instance ? TCaCompExtended::GetSegmentLengthText(instance, Text, Index, Font, Flag) : 0;
}

bool TCaBluePrintComponent::GetPointLabel(TCaBaseFloor* Floor, std::string& Text, bool& Listed)
{
    int flag = 0;
    std::string text;
    // The null test keeps GetPrimaryLabel from falling back to the sheet's own label. A label that
    // comes with a nonzero flag is refused as well, and Text and Listed then keep the caller's
    // values because the text is built in a local.
    if (!Floor || GetPrimaryLabel(Floor, text, nullptr, flag) == 0 || flag != 0)
        return false;
    Text = std::move(text);
    auto* project = dynamic_cast<ICaProject*>(GetRoot());
    // Listed reports whether the project shows labels of this kind and does not affect the result:
    // without a project it is false, yet the label is still delivered.
    Listed = project && project->IsLabelShown(GetCompCategory(), GetCompSubClass());
    return true;
}

TCaComponent* TCaBluePrintComponent::GetPrimaryLabelForPolygon(TObject* Floor, std::string_view PolygonKey,
                                                               kvld::TLabelFont* Font, double& LineWidth, int& Flag,
                                                               std::string& Text)
{
    // The returned instance is the sign of success. With null, the output arguments are untouched;
    // with an instance, the text may still be empty, because the result of GetCompLabel is not
    // passed on. GetSpanLabel therefore tests both.
    TCaComponent* instance = Floor ? FindFloorComponentForPolygon(FloorNameOf(Floor), PolygonKey) : nullptr;
    if (!instance)
        return nullptr;
    TCaCompExtended::GetCompLabel(instance, Text, Font, Flag);
    LineWidth = instance->GetLineWidth();
    return instance;
}

bool TCaBluePrintComponent::IsOfCurrentComponentSet()
{
    auto* project = dynamic_cast<ICaProject*>(GetRoot());
    auto* current = dynamic_cast<TCaBasePrjComp*>(project ? project->GetCurrentComponentItem() : nullptr);
    TObject* definition = GetComponentSetObj();
    // Definitions are compared by object identity, and a missing one gives false, so two
    // components without a definition do not count as belonging together.
    return current && definition && current->GetComponentSetObj() == definition;
}

bool TCaBluePrintComponent::GetShapeLabel(TObject* Floor, std::string& Text, kvld::TTextFont& Font, int& Mode)
{
    kvld::TLabelFont font;
    int flag = 0;
    std::string text;
    // Floor may be null here, which yields the sheet's own label. The outputs are written after
    // this test, so a false result leaves them unchanged.
    if (GetPrimaryLabel(Floor, text, &font, flag) == 0 || text.empty())
        return false;
    Text = std::move(text);
    Font = TextFontOf(font);
    Mode = flag;
    return true;
}

std::string TCaBluePrintComponent::GetPieceLabel(TObject* Floor, std::string_view PolygonKey)
{
    kvld::TLabelFont font;
    double width = 0;
    int flag = 0;
    std::string text;
    // The font, width and flag are thrown away and the result is not checked: text stays empty
    // when no instance stands for the polygon.
    GetPrimaryLabelForPolygon(Floor, PolygonKey, &font, width, flag, text);
    return text;
}

bool TCaBluePrintComponent::GetSpanLabel(TObject* Floor, std::string_view SpanKey, std::string& Text,
                                         kvld::TTextFont& Font)
{
    kvld::TLabelFont font;
    double width = 0;
    int flag = 0;
    std::string text;
    if (!GetPrimaryLabelForPolygon(Floor, SpanKey, &font, width, flag, text) || text.empty())
        return false;
    Text = std::move(text);
    Font = TextFontOf(font);
    return true;
}

bool TCaBluePrintComponent::SpanCountMatches(TObject* Floor)
{
    // True also covers the cases with nothing to compare: no floor, no instance, or no span text
    // given by the parameter.
    TCaComponent* instance = Floor ? FindFloorComponent(Floor) : nullptr;
    if (!instance)
        return true;
    std::string given;
    instance->GetCompSpanInfoByParam({}, given);
    if (given.empty())
        return true;
    std::string computed;
    TCaCompExtended::GetSpanCountText(instance, computed);
    // The two are compared as exact text, not as numbers: "3" matches "3", but "3" and "03" would
    // differ.
    return given == computed;
}
