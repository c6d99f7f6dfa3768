// The component a placed component sits on (a wall end pillar, a wall, a
// beam, a slab) and the ones it overlaps, on this sheet or on the sheets of
// a floor.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaShapeBluePrintComponent.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <vector>

namespace {

// A sub-class when it is given, else a category.
struct TKind {
    std::string_view Category;
    std::string_view SubClass;
};

// A sub-class decides alone: when one is given, the category beside it is not compared.
bool IsOfKind(ICaBluePrintComponent& Component, const TKind& Kind)
{
    return Kind.SubClass.empty() ? Component.GetCompCategory() == Kind.Category
                                 : Component.GetCompSubClass() == Kind.SubClass;
}

// The kinds a host is looked for, in order of preference.
std::vector<TKind> HostKinds(TCaDigitizerShape& Shape, std::string_view Category)
{
    // For a "砼柱" and the category "墙" the order is "墙", "端柱", "暗柱", "梁", "板", "砼墙". The caller's
    // category is always tried first.
    std::vector<TKind> kinds{{Category, {}}, {{}, "端柱"}, {{}, "暗柱"}, {"梁", {}}, {"板", {}}};
    if (Shape.GetCompSubClass() == "砼柱")
        kinds.push_back({{}, "砼墙"});
    return kinds;
}

// Calls Action with the component of every plan shape of the sheet, other
// than Shape, of a sheet component of the kind that passes Test, until Action
// answers false.
template <class TTest, class TAction>
void ForEachCandidate(TCaBluePrint& Sheet, TCaDigitizerShape& Shape, const TKind& Kind, TTest Test, TAction Action)
{
    std::vector<TCaDigitizerShape*> shapes;
    Sheet.CollectPlanShapes(shapes);
    for (TCaDigitizerShape* candidate : shapes) {
        // Shape itself gets no component here and is thereby skipped, since it would always
        // overlap itself.
        ICaBluePrintComponent* component = candidate == &Shape ? nullptr : GetBluePrintCompIntf(candidate);
        // The kind is compared before Test runs, so the geometry is worked out only for components
        // of the right kind.
        if (component && IsOfKind(*component, Kind) && Test(*candidate) &&
            !Action(dynamic_cast<TObject*>(component)))
            return;
    }
}

template <class TTest>
TObject* FirstHostOfKinds(TCaBluePrint& Sheet, TCaDigitizerShape* Shape, std::string_view Category, TTest Test)
{
    if (!Shape)
        return nullptr;
    // Each kind gets a walk of its own over the sheet, so preference outranks drawing order: a
    // beam is found before a slab even when the slab comes first on the sheet.
    for (const TKind& kind : HostKinds(*Shape, Category)) {
        TObject* found = nullptr;
        ForEachCandidate(Sheet, *Shape, kind, Test, [&](TObject* Component) {
            found = Component;
            // Answering false ends the walk at the first match.
            return false;
        });
        if (found)
            return found;
    }
    return nullptr;
}

// Answers nullptr for a null Component, for an object that is no sheet component and for one
// without an added shape; the callers pass that on as nothing found.
TCaDigitizerShape* FirstAddedShapeOf(TObject* Component)
{
    auto* component = dynamic_cast<ICaBluePrintComponent*>(Component);
    return component ? dynamic_cast<TCaDigitizerShape*>(component->GetAddedDigitizerShape()) : nullptr;
}

} // namespace

TObject* TCaBluePrint::FindHostComponent(TCaDigitizerShape* Shape, std::string_view Category)
{
    return FirstHostOfKinds(*this, Shape, Category, [&](TCaDigitizerShape& Candidate) {
        // Only the one point from GetBPX and GetBPY has to lie in the candidate, not the shape's
        // whole outline. Shape is not null here, as FirstHostOfKinds returns before any test when
        // it is.
        return Candidate.ContainsPoint(Shape->GetBPX(), Shape->GetBPY());
    });
}

TObject* TCaBluePrint::FindOverlappingComponent(TCaDigitizerShape* Shape, std::string_view Category)
{
    // Weaker than the point test above: it accepts a candidate that the shape merely overlaps,
    // even if the point lies outside it.
    return FirstHostOfKinds(*this, Shape, Category,
                            [&](TCaDigitizerShape& Candidate) { return Candidate.OverlapsShape(Shape); });
}

bool TCaBluePrint::CollectOverlappingComponents(TCaDigitizerShape* Shape, std::string_view Category,
                                                std::vector<TObject*>& List, std::string_view SubClass)
{
    // Unlike the host searches this looks for a single kind, without the list of preferences, and
    // takes every match.
    if (Shape)
        ForEachCandidate(
            *this, *Shape, TKind{Category, SubClass},
            [&](TCaDigitizerShape& Candidate) { return Candidate.OverlapsShape(Shape); },
            [&](TObject* Component) {
                List.push_back(Component);
                return true;
            });
    // List is added to, never emptied, so entries from before the call also make the answer true.
    // A caller asking about this call alone passes an empty list.
    return !List.empty();
}

TObject* TCaBluePrint::FindHostOfComponent(TObject* Component, std::string_view Category)
{
    TCaDigitizerShape* shape = FirstAddedShapeOf(Component);
    if (!shape)
        return nullptr;
    // All kinds are tried by point before any is tried by overlap. A slab containing the point is
    // therefore preferred to a wall that the shape only overlaps.
    TObject* host = FindHostComponent(shape, Category);
    return host ? host : FindOverlappingComponent(shape, Category);
}

bool TCaBluePrint::CollectOverlapsOfComponent(TObject* Component, std::string_view Category,
                                              std::vector<TObject*>& List, std::string_view SubClass)
{
    // A component without an added shape arrives as a null Shape and adds nothing to List.
    return CollectOverlappingComponents(FirstAddedShapeOf(Component), Category, List, SubClass);
}

TObject* TCaBluePrint::FindHostComponentOnFloor(TObject* Component, std::string_view Category,
                                                std::string_view FloorNo)
{
    std::vector<TCaBluePrint*> sheets;
    CollectSheetsOfFloor(FloorNo, sheets);
    // Each sheet is searched in full before the next, so the order of the sheets outranks the
    // order of kinds: an overlapped slab on the first sheet wins over a wall on the second. The
    // component's shape is tested against these sheets even when it lies on another one.
    for (TCaBluePrint* sheet : sheets)
        if (TObject* host = sheet->FindHostOfComponent(Component, Category))
            return host;
    return nullptr;
}

bool TCaBluePrint::CollectHostComponentsOnFloor(TObject* Component, std::string_view Category,
                                                std::vector<TObject*>& List, std::string_view FloorNo,
                                                std::string_view SubClass)
{
    std::vector<TCaBluePrint*> sheets;
    CollectSheetsOfFloor(FloorNo, sheets);
    // This sheet is searched too, after those of the floor, whatever floor it maps itself.
    sheets.push_back(this);
    // The single results are not needed: all sheets add to the same List, and whether it holds
    // anything is the answer for all of them.
    for (TCaBluePrint* sheet : sheets)
        sheet->CollectOverlapsOfComponent(Component, Category, List, SubClass);
    return !List.empty();
}
