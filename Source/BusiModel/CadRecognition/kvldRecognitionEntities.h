#pragma once
// What the recognition engines ask of a drawing's entities: their class
// (with its descendants), their points as plan points, the entities an
// insert's block holds and whether a text is among them.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string_view>
#include <vector>

namespace kvld {

inline GPointF PlanPoint(const cad::TCadPoint& P) { return {P.X, P.Y}; }

// The entity's class is Name or descends from it.
inline bool IsCadEntityOf(const cad::TCadEntity& Entity, std::string_view Name)
{
    return cad::InheritsFrom(cad::CadClassOf(Entity), Name);
}

// The name of the entity's layer; empty for a layer the drawing does not hold.
inline std::string_view LayerNameOf(const cad::TCadDocument& Document, const cad::TCadEntity& Entity)
{
    return Entity.Layer >= 0 && Entity.Layer < static_cast<int>(Document.Layers.size())
               ? std::string_view(Document.Layers[static_cast<std::size_t>(Entity.Layer)].Name)
               : std::string_view();
}

// The entities of an insert's block; nullptr for other entities and inserts of no block.
inline const std::vector<cad::TCadEntity>* InsertedEntities(const cad::TCadDocument& Document, const cad::TCadEntity& Insert)
{
    if (Insert.Kind != cad::TCadEntityKind::Insert || Insert.Block < 0 ||
        Insert.Block >= static_cast<int>(Document.Blocks.size()))
        return nullptr;
    return &Document.Blocks[static_cast<std::size_t>(Insert.Block)].Entities;
}

// The first text (of the text class or a descendant) an insert's block holds.
inline const cad::TCadEntity* InsertedText(const cad::TCadDocument& Document, const cad::TCadEntity& Insert)
{
    const std::vector<cad::TCadEntity>* entities = InsertedEntities(Document, Insert);
    if (entities)
        for (const cad::TCadEntity& e : *entities)
            if (IsCadEntityOf(e, "TsgDXFText"))
                return &e;
    return nullptr;
}

} // namespace kvld
