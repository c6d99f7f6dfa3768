/*
 * Creates one instance of each system section shape known to the shape factory and writes the
 * collection to a folder. FreshSystemShape makes and initialises a candidate, MakeSystemShapeList
 * settles which class keeps a shared file name, and WriteSystemShapeFolder saves the resulting
 * list.
 */
#include "BusiModel/SectionShapes/kvldSystemShapes.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <map>
#include <stdexcept>
#include <vector>
#include <string>

namespace kvld {

namespace {

// A fresh system shape of the class, declared; nullptr for a class whose shape
// is not a system section shape.
std::unique_ptr<TCaListParameterizeShape> FreshSystemShape(const TClassInfo& Class)
{
    std::unique_ptr<TCaBaseParameterizeShape> made = GetParameterizeShapeFactory().CreateShape(Class.FName);
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(made.get());
    // The type is tested before InitNewShape, so rejected shapes are never initialised; made still
    // owns them and frees them on return.
    if (!shape || shape->GetShapeType() != pstSystem)
        return nullptr;
    made.release();
    std::unique_ptr<TCaListParameterizeShape> fresh(shape);
    fresh->InitNewShape();
    // Must follow InitNewShape, since the marks can only be cleared on parameters that already
    // exist.
    ClearBendMarks(*fresh);
    return fresh;
}

} // namespace

void ClearBendMarks(TCaListParameterizeShape& Shape)
{
    // A shape without a steel list, or with only one of the two bends, is accepted; what is absent
    // is skipped.
    if (TCaCompSteelParamList* params = Shape.GetSteelParamList())
        for (const char* code : {"左弯折", "右弯折"})
            if (TCaCompSteelParam* bend = params->FindParamByCode(code))
                bend->SetIsCompParamChanged(false);
}

std::unique_ptr<TCaSystemParameterizeShapeList> MakeSystemShapeList()
{
    // Each file name once: a class that only serves stored files naming it,
    // with its parent's shape and file, leaves the file to the parent.
    std::map<std::string, std::unique_ptr<TCaListParameterizeShape>> byFile;
    // The map sorts by file name, so the factory's order is kept separately.
    std::vector<std::string> order;
    const TCaParameterizeShapeFactory& factory = GetParameterizeShapeFactory();
    for (int i = 0; i < factory.Count(); ++i) {
        std::unique_ptr<TCaListParameterizeShape> shape = FreshSystemShape(*factory.GetClass(i));
        if (!shape)
            continue;
        const std::string file = shape->GetStorageFileName();
        auto at = byFile.find(file);
        if (at == byFile.end()) {
            order.push_back(file);
            byFile.emplace(file, std::move(shape));
            continue;
        }
        const TClassInfo& held = at->second->ClassInfo();
        const TClassInfo& other = shape->ClassInfo();
        // When the parent turns up after its subclass, it replaces the held shape but keeps the
        // place in the order where the file name was first met. In the opposite case the newcomer
        // is dropped at the end of the loop pass.
        if (held.InheritsFrom(other))
            at->second = std::move(shape);
        else if (!other.InheritsFrom(held))
            throw std::runtime_error(std::string(held.FName) + " and " + other.FName + " share the file " + file);
    }
    auto list = MakeObject<TCaSystemParameterizeShapeList>();
    for (const std::string& file : order) {
        // Every name in order has exactly one entry in the map, so the lookup finds a shape and
        // each is released once.
        TCaListParameterizeShape* shape = byFile[file].release();
        shape->SetOwner(list.get());
        list->Add(shape);
    }
    return list;
}

int WriteSystemShapeFolder(const std::filesystem::path& Folder)
{
    return MakeSystemShapeList()->SaveToFolder(Folder);
}

} // namespace kvld
