/*
 * Copies a parameterized section in one of two ways, chosen by the name of its class. A class in
 * the table is made bare and filled by Assign, and every other class goes through
 * CopyParameterizeShape. CopiesWithoutOwnSteelRows asks the same lookup as the copying does, so
 * its answer always matches the way taken, and a change to the table affects both.
 */
#include "BusiModel/ComponentSets/kvldInstanceSectionCopy.h"

#include "BusiModel/FoundationShapes/unCaRectangleGirderParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyHexagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyPentagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyzjHexagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaHexagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaOctagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaPentagonPillarParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaCrissCrossPillarParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaLFormParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaLcFormParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaLeShapedParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaOneFormParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleBaseParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaWallCompParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaZShapedPillarParameterizeShape.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kvld {
namespace {

using TBareMaker = std::unique_ptr<TCaListParameterizeShape> (*)();

// Each instantiation has the same signature, so the table can hold plain function pointers.
// MakeObject alone leaves out the later step that lays the steel rows.
template <class T> std::unique_ptr<TCaListParameterizeShape> MakeBare() { return MakeObject<T>(); }

// The name and the maker in a row must belong to the same class, or a section would be copied into
// an object of another class. The compiler does not check this.
struct TBareClass {
    std::string_view FName;
    TBareMaker FMake;
};

// The classes whose construction after the object adds steel rows and nothing
// else (their InitSteelParams only calls AddSteelParam and marks a row), and
// which keep the list section's Assign: it replaces the steel rows whole. The
// rectangle, wall and rectangular beam are placed most; the other pillar
// outlines and the rectangular footing lay one or two rows.
constexpr std::array kBareClasses{
    TBareClass{"TCaRectangleParameterizeShape", &MakeBare<TCaRectangleParameterizeShape>},
    TBareClass{"TCaWallCompParameterizeShape", &MakeBare<TCaWallCompParameterizeShape>},
    TBareClass{"TCaRectangleGirderParameterizeShape", &MakeBare<TCaRectangleGirderParameterizeShape>},
    TBareClass{"TCaCrissCrossPillarParameterizeShape", &MakeBare<TCaCrissCrossPillarParameterizeShape>},
    TBareClass{"TCaDyHexagonPillarParameterizeShape", &MakeBare<TCaDyHexagonPillarParameterizeShape>},
    TBareClass{"TCaDyPentagonPillarParameterizeShape", &MakeBare<TCaDyPentagonPillarParameterizeShape>},
    TBareClass{"TCaDyzjHexagonPillarParameterizeShape", &MakeBare<TCaDyzjHexagonPillarParameterizeShape>},
    TBareClass{"TCaHexagonPillarParameterizeShape", &MakeBare<TCaHexagonPillarParameterizeShape>},
    TBareClass{"TCaLFormParameterizeShape", &MakeBare<TCaLFormParameterizeShape>},
    TBareClass{"TCaLcFormParameterizeShape", &MakeBare<TCaLcFormParameterizeShape>},
    TBareClass{"TCaLeShapedParameterizeShape", &MakeBare<TCaLeShapedParameterizeShape>},
    TBareClass{"TCaOctagonPillarParameterizeShape", &MakeBare<TCaOctagonPillarParameterizeShape>},
    TBareClass{"TCaOneFormParameterizeShape", &MakeBare<TCaOneFormParameterizeShape>},
    TBareClass{"TCaPentagonPillarParameterizeShape", &MakeBare<TCaPentagonPillarParameterizeShape>},
    TBareClass{"TCaRectangleBaseParameterizeShape", &MakeBare<TCaRectangleBaseParameterizeShape>},
    TBareClass{"TCaZShapedPillarParameterizeShape", &MakeBare<TCaZShapedPillarParameterizeShape>},
};

// The whole name has to match, including case. A class derived from a listed one but reporting its
// own name is not found and takes the general way, which suits it, as it may construct more or
// assign differently. The pointer refers to the constant table and stays valid for the whole run.
const TBareClass* BareClassOf(std::string_view ClassName)
{
    const auto found = std::find_if(kBareClasses.begin(), kBareClasses.end(),
                                    [&](const TBareClass& Row) { return Row.FName == ClassName; });
    return found == kBareClasses.end() ? nullptr : &*found;
}

} // namespace

bool CopiesWithoutOwnSteelRows(std::string_view ClassName) { return BareClassOf(ClassName) != nullptr; }

std::unique_ptr<TCaBaseParameterizeShape> CopyInstanceSection(TCaBaseParameterizeShape* Shape)
{
    // A null Shape finds no row and is handed on to CopyParameterizeShape, as is a class that is
    // not listed.
    const TBareClass* bare = Shape ? BareClassOf(Shape->ClassInfo().FName) : nullptr;
    if (!bare)
        return CopyParameterizeShape(Shape);
    std::unique_ptr<TCaListParameterizeShape> copy = bare->FMake();
    // The copy has no default rows until this call fills it. That does not show in the result only
    // because Assign replaces the rows whole; a class whose Assign kept or merged existing rows
    // would come out different and must stay out of the table.
    copy->Assign(Shape);
    return copy;
}

} // namespace kvld
