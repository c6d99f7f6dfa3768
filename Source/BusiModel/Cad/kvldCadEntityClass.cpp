/*
 * Links each kind of drawing entity to a static class descriptor, and a class name back to a blank
 * entity. The descriptors are constants chained by parent pointers up to kEntity, so references to
 * them stay valid for the whole run and a question about descent is a short climb. The switch in
 * CadClassOf and the table in NewEntityOfClass are inverses and must be changed together.
 */
#include "BusiModel/Cad/kvldCadEntityClass.h"

#include "Platform/Core/kvldAsciiCase.h"

namespace kvld::cad {
namespace {

constexpr TCadClass kEntity{"TsgDXFEntity"};
constexpr TCadClass kPenLine{"TsgDXFPenLine", &kEntity};
constexpr TCadClass kLine{"TsgDXFLine", &kPenLine};
constexpr TCadClass kBasePolyline{"TsgCADBasePolyline", &kPenLine};
constexpr TCadClass kPolyline{"TsgDXFPolyline", &kBasePolyline};
constexpr TCadClass kLwPolyline{"TsgDXFLWPolyline", &kPolyline};
constexpr TCadClass kPoint{"TsgDXFPoint", &kEntity};
constexpr TCadClass kCircle{"TsgDXFCircle", &kEntity};
// Arcs descend from circles, so a question for TsgDXFCircle takes arcs as well.
constexpr TCadClass kArc{"TsgDXFArc", &kCircle};
constexpr TCadClass kText{"TsgDXFText", &kEntity};
constexpr TCadClass kMText{"TsgDXFMText", &kText};
constexpr TCadClass kAttdef{"TsgDXFAttdef", &kText};
constexpr TCadClass kInsert{"TsgDXFInsert", &kEntity};
constexpr TCadClass kBlock{"TsgDXFBlock", &kEntity};
// No kind of line: the recognitions that take pen lines or polylines pass it by.
constexpr TCadClass kHatch{"TsgCADHatch", &kEntity};

} // namespace

const TCadClass& CadClassOf(const TCadEntity& Entity)
{
    switch (Entity.Kind) {
    case TCadEntityKind::Point: return kPoint;
    case TCadEntityKind::Line: return kLine;
    // Any record but LwPolyline counts as the full polyline.
    case TCadEntityKind::Polyline: return Entity.Record == TCadRecord::LwPolyline ? kLwPolyline : kPolyline;
    case TCadEntityKind::Circle: return kCircle;
    case TCadEntityKind::Arc: return kArc;
    case TCadEntityKind::Text:
        if (Entity.Record == TCadRecord::MText)
            return kMText;
        return Entity.Record == TCadRecord::Attdef ? kAttdef : kText;
    case TCadEntityKind::Insert: return kInsert;
    case TCadEntityKind::Hatch: return kHatch;
    }
    // Reached only by a Kind value outside the enumerators; such an entity answers the root class.
    return kEntity;
}

const TCadClass& CadBlockClass() { return kBlock; }

std::optional<TCadEntity> NewEntityOfClass(std::string_view Name)
{
    struct TMade {
        const TCadClass* Class;
        TCadEntityKind Kind;
        TCadRecord Record;
    };
    // Each row must lead back to its own class through CadClassOf: Text with MText gives kMText
    // again. A class without a row cannot be made by name.
    static constexpr TMade kMade[] = {
        {&kPoint, TCadEntityKind::Point, TCadRecord::Plain},
        {&kLine, TCadEntityKind::Line, TCadRecord::Plain},
        {&kPolyline, TCadEntityKind::Polyline, TCadRecord::Plain},
        {&kLwPolyline, TCadEntityKind::Polyline, TCadRecord::LwPolyline},
        {&kCircle, TCadEntityKind::Circle, TCadRecord::Plain},
        {&kArc, TCadEntityKind::Arc, TCadRecord::Plain},
        {&kText, TCadEntityKind::Text, TCadRecord::Plain},
        {&kMText, TCadEntityKind::Text, TCadRecord::MText},
        {&kAttdef, TCadEntityKind::Text, TCadRecord::Attdef},
        {&kInsert, TCadEntityKind::Insert, TCadRecord::Plain},
        {&kHatch, TCadEntityKind::Hatch, TCadRecord::Plain},
    };
    for (const TMade& made : kMade)
        if (SameText(made.Class->Name, Name)) {
            TCadEntity entity;
            entity.Kind = made.Kind;
            entity.Record = made.Record;
            return entity;
        }
    return std::nullopt;
}

bool InheritsFrom(const TCadClass& Class, std::string_view Name)
{
    // Asked whether TsgDXFLWPolyline descends from TsgDXFPenLine, the climb passes kPolyline and
    // kBasePolyline and matches at kPenLine. The root has a null parent, which ends the loop.
    for (const TCadClass* c = &Class; c; c = c->Parent)
        if (SameText(c->Name, Name))
            return true;
    return false;
}

} // namespace kvld::cad
