#include "kvldIfcExport.h"

#include "kvldIfcFaces.h"
#include "kvldIfcGrids.h"
#include "kvldIfcIndexedCurves.h"
#include "kvldIfcProperties.h"
#include "kvldIfcSections.h"
#include "kvldIfcShapeCheck.h"
#include "kvldIfcText.h"

#include "Platform/Core/kvldSafeFile.h"

#include <ifcpp/geometry/Carve/GeometryConverter.h>
#include <ifcpp/reader/ReaderSTEP.h>
#include <ifcpp/IFC4/include/IfcBeam.h>
#include <ifcpp/IFC4/include/IfcBeamTypeEnum.h>
#include <ifcpp/IFC4/include/IfcBuilding.h>
#include <ifcpp/IFC4/include/IfcBuildingStorey.h>
#include <ifcpp/IFC4/include/IfcCompositeCurveSegment.h>
#include <ifcpp/IFC4/include/IfcDoor.h>
#include <ifcpp/IFC4/include/IfcFeatureElementSubtraction.h>
#include <ifcpp/IFC4/include/IfcFooting.h>
#include <ifcpp/IFC4/include/IfcFootingTypeEnum.h>
#include <ifcpp/IFC4/include/IfcGloballyUniqueId.h>
#include <ifcpp/IFC4/include/IfcGrid.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcLocalPlacement.h>
#include <ifcpp/IFC4/include/IfcMappedItem.h>
#include <ifcpp/IFC4/include/IfcOpeningElement.h>
#include <ifcpp/IFC4/include/IfcPositiveLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcRelVoidsElement.h>
#include <ifcpp/IFC4/include/IfcSlab.h>
#include <ifcpp/IFC4/include/IfcSlabTypeEnum.h>
#include <ifcpp/IFC4/include/IfcTrimmedCurve.h>
#include <ifcpp/IFC4/include/IfcWall.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace kvld {
namespace {

// Round arcs get as many corners as the workbench needs to tell them from polygons.
constexpr int kVerticesPerCircle = 24;

std::string Trimmed(const std::string& Text)
{
    const auto begin = Text.find_first_not_of(" \t\r\n");
    return begin == std::string::npos ? std::string() : Text.substr(begin);
}

// A file cut short or of another format never reaches the reader, which would
// take whatever lines it finds.
void CheckEnvelope(const std::string& StepText)
{
    std::string text = StepText;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    if (Trimmed(text).rfind("ISO-10303-21;", 0) != 0)
        throw std::runtime_error("not a STEP file");
    const auto data = text.find("DATA;");
    const auto end = text.rfind("END-ISO-10303-21;");
    if (data == std::string::npos || end == std::string::npos || end < data)
        throw std::runtime_error("the STEP file is incomplete");
}

template <class T> std::vector<shared_ptr<T>> EntitiesOf(BuildingModel& Model)
{
    std::vector<shared_ptr<T>> found;
    for (const auto& [id, entity] : Model.getMapIfcEntities())
        if (auto typed = std::dynamic_pointer_cast<T>(entity))
            found.push_back(std::move(typed));
    return found;
}

// An enumeration as the exchange file names it: the STEP value without its
// dots, the two open values spelt as the workbench compares them.
std::string EnumText(const BuildingObject& Value)
{
    std::stringstream stream;
    Value.getStepParameter(stream, false);
    std::string text = stream.str();
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    if (text == "USERDEFINED")
        return "UserDefined";
    if (text == "NOTDEFINED")
        return "NotDefined";
    return text;
}

// Walls, beams and slabs whose exporter names no sizes take them from their
// body: the workbench reads a wall's height, a beam's depth and a slab's
// thickness from its height.
bool IsSizedByBody(const IfcProduct& Product)
{
    return dynamic_cast<const IfcWall*>(&Product) || dynamic_cast<const IfcBeam*>(&Product) ||
           dynamic_cast<const IfcSlab*>(&Product);
}

bool NeedsPropertySet(const std::string& ClassName)
{
    static const std::set<std::string> kKinds = {
        "IfcColumn", "IfcColumnStandardCase", "IfcBeam", "IfcBeamStandardCase", "IfcFooting",
        "IfcWall", "IfcWallStandardCase", "IfcWallElementCase", "IfcSlab", "IfcSlabStandardCase",
        "IfcSlabElementCase"};
    return kKinds.count(ClassName) > 0;
}

class TModelWriter {
public:
    explicit TModelWriter(shared_ptr<BuildingModel> Model) : FModel(std::move(Model)), FConverter(FModel)
    {
        if (FModel->getUnitConverter())
            FMetre = FModel->getUnitConverter()->getLengthInMeterFactor();
        FUnits = IfcUnitsOf(FModel->getIfcProject().get(), FMetre);
        FConverter.getGeomSettings()->setNumVerticesPerCircle(kVerticesPerCircle);
        // The converter's tolerance for the model's length unit, as its whole-model run sets it.
        carve::setEpsilon(1.5e-05 * FMetre);
    }

    nlohmann::json Root()
    {
        nlohmann::json root = nlohmann::json::object();
        root["FloorList"] = Storeys();
        auto grids = nlohmann::json::array();
        for (const auto& grid : EntitiesOf<IfcGrid>(*FModel)) {
            const carve::math::Matrix toWorld = PlacementOf(*grid);
            const double metre = FMetre;
            const auto world = [&toWorld, metre](const TIfcPoint& Local) {
                const auto p = toWorld * carve::geom::VECTOR(Local[0] * metre, Local[1] * metre, Local[2] * metre);
                return TIfcPoint{p.x * 1000, p.y * 1000, p.z * 1000};
            };
            if (nlohmann::json json = IfcGridJson(*grid, world, FMetre * 1000); !json.is_null())
                grids.push_back(std::move(json));
        }
        if (!grids.empty())
            root["GridList"] = std::move(grids);
        auto others = Others();
        if (!others.empty())
            root["Others"] = std::move(others);
        return root;
    }

private:
    carve::math::Matrix PlacementOf(const IfcProduct& Product)
    {
        auto shape = std::make_shared<ProductShapeData>(Product.m_entity_id);
        if (Product.m_ObjectPlacement) {
            std::unordered_set<IfcObjectPlacement*> applied;
            FConverter.getRepresentationConverter()->getPlacementConverter()->convertIfcObjectPlacement(
                Product.m_ObjectPlacement, shape, applied, false);
        }
        return shape->getTransform();
    }

    double ElevationOf(const IfcBuildingStorey& Storey)
    {
        if (Storey.m_Elevation)
            return Storey.m_Elevation->m_value * FMetre * 1000;
        return (PlacementOf(Storey) * carve::geom::VECTOR(0.0, 0.0, 0.0)).z * 1000;
    }

    // A model whose elements stand in the building itself, with no storey,
    // imports as one storey: the building at its own level.
    nlohmann::json BuildingAsStorey()
    {
        auto list = nlohmann::json::array();
        const auto buildings = EntitiesOf<IfcBuilding>(*FModel);
        if (buildings.empty())
            return list;
        const IfcBuilding& building = *buildings.front();
        const double elevation = (PlacementOf(building) * carve::geom::VECTOR(0.0, 0.0, 0.0)).z * 1000;
        FStoreyElevation = elevation;
        list.push_back({{"Elevation", std::round(elevation * 1000) / 1000},
                        {"Name", building.m_Name ? IfcUtf8(building.m_Name->m_value) : std::string()},
                        {"GlobalID", building.m_GlobalId ? IfcUtf8(building.m_GlobalId->m_value) : std::string()},
                        {"ProductList", Contents(building)}});
        FStoreyElevation.reset();
        return list;
    }

    nlohmann::json Storeys()
    {
        auto storeys = EntitiesOf<IfcBuildingStorey>(*FModel);
        if (storeys.empty())
            return BuildingAsStorey();
        std::vector<std::pair<double, shared_ptr<IfcBuildingStorey>>> sorted;
        for (auto& storey : storeys)
            sorted.emplace_back(ElevationOf(*storey), storey);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        auto list = nlohmann::json::array();
        for (const auto& [elevation, storey] : sorted) {
            FStoreyElevation = elevation;
            nlohmann::json json = {{"Elevation", std::round(elevation * 1000) / 1000},
                                   {"Name", storey->m_Name ? IfcUtf8(storey->m_Name->m_value) : std::string()},
                                   {"GlobalID", storey->m_GlobalId ? IfcUtf8(storey->m_GlobalId->m_value) : std::string()},
                                   {"ProductList", Contents(*storey)}};
            list.push_back(std::move(json));
        }
        FStoreyElevation.reset();
        return list;
    }

    static bool IsListed(const IfcProduct& Product)
    {
        return dynamic_cast<const IfcElement*>(&Product) && !dynamic_cast<const IfcFeatureElementSubtraction*>(&Product);
    }

    // An element, then the elements it is made of (a stair's flights and
    // landings), each once: a file can make its parts contain their whole.
    void List(const IfcProduct& Product, nlohmann::json& Products, std::vector<shared_ptr<IfcOpeningElement>>& Openings)
    {
        if (!FPlaced.insert(Product.m_entity_id).second)
            return;
        Products.push_back(ProductJson(Product));
        for (const auto& voids : static_cast<const IfcElement&>(Product).m_HasOpenings_inverse) {
            const auto relation = voids.lock();
            auto opening = relation ? std::dynamic_pointer_cast<IfcOpeningElement>(relation->m_RelatedOpeningElement)
                                    : nullptr;
            if (opening && opening->m_HasFillings_inverse.empty())
                Openings.push_back(std::move(opening));
        }
        for (const auto& weak : Product.m_IsDecomposedBy_inverse)
            if (const auto relation = weak.lock())
                for (const auto& object : relation->m_RelatedObjects)
                    if (const auto* part = dynamic_cast<const IfcProduct*>(object.get()); part && IsListed(*part))
                        List(*part, Products, Openings);
    }

    // The spatial structure whose elements the storey lists: itself and the
    // spaces it is made of.
    static std::vector<const IfcSpatialStructureElement*> PartsOf(const IfcSpatialStructureElement& Storey)
    {
        std::vector<const IfcSpatialStructureElement*> parts{&Storey};
        for (const auto& weak : Storey.m_IsDecomposedBy_inverse)
            if (const auto relation = weak.lock())
                for (const auto& object : relation->m_RelatedObjects)
                    if (const auto* space = dynamic_cast<const IfcSpace*>(object.get()))
                        parts.push_back(space);
        return parts;
    }

    // The storey's elements, then the openings among them that nothing fills
    // (a filled one is its window or door), after the elements they cut.
    nlohmann::json Contents(const IfcSpatialStructureElement& Storey)
    {
        auto products = nlohmann::json::array();
        std::vector<shared_ptr<IfcOpeningElement>> openings;
        for (const auto* part : PartsOf(Storey))
            for (const auto& weak : part->m_ContainsElements_inverse)
                if (const auto relation = weak.lock())
                    for (const auto& product : relation->m_RelatedElements)
                        if (product && IsListed(*product))
                            List(*product, products, openings);
        for (const auto& opening : openings)
            products.push_back(ProductJson(*opening));
        return products;
    }

    // Elements under no storey that are no part of another, each followed by its parts.
    nlohmann::json Others()
    {
        auto others = nlohmann::json::array();
        std::vector<shared_ptr<IfcOpeningElement>> openings;
        for (const auto& element : EntitiesOf<IfcElement>(*FModel))
            if (IsListed(*element) && !FPlaced.count(element->m_entity_id) && element->m_Decomposes_inverse.empty())
                List(*element, others, openings);
        return others;
    }

    // Each listed element is shaped alone: the converter's walk of the whole
    // spatial structure would follow a cyclic decomposition without end.
    // None, with the reason in Note, when the shape's data are incomplete or
    // the converter refuses the element's shape.
    shared_ptr<ProductShapeData> ShapeOf(const IfcProduct& Product, std::string& Note)
    {
        if (const std::optional<std::string> fault = IfcShapeFault(Product)) {
            Note = *fault;
            return nullptr;
        }
        Note = "形状无法转换";
        auto shape = std::make_shared<ProductShapeData>(Product.m_entity_id);
        shape->m_ifc_object_definition = std::dynamic_pointer_cast<IfcObjectDefinition>(
            FModel->getMapIfcEntities().at(Product.m_entity_id));
        try {
            FConverter.convertIfcProductShape(shape);
        } catch (const std::exception&) {
            return nullptr;
        } catch (const carve::exception&) {
            return nullptr;
        }
        Note.clear();
        return shape;
    }

    // An opening's, door's or window's bottom above its storey (mm), from its
    // placement, and an opening's, wall's, beam's or slab's height from its
    // body: the workbench sets a hole's height and the sill of all three from
    // them, and the sizes of the others that the exporter does not name.
    void AddOpeningLevels(const IfcProduct& Product, ProductShapeData* Shape, nlohmann::json& Json)
    {
        const bool opening = dynamic_cast<const IfcOpeningElement*>(&Product) != nullptr;
        if (IsSizedByBody(Product) && Shape)
            if (const std::optional<double> height = IfcBodyHeight(*Shape))
                Json["OverallHeight"] = std::round(*height * 1e6) / 1000;
        if (!opening && !dynamic_cast<const IfcWindow*>(&Product) && !dynamic_cast<const IfcDoor*>(&Product))
            return;
        if (FStoreyElevation) {
            const double z = (PlacementOf(Product) * carve::geom::VECTOR(0.0, 0.0, 0.0)).z * 1000;
            Json["SillHeight"] = std::round((z - *FStoreyElevation) * 1000) / 1000;
        }
        if (const std::optional<double> height = opening && Shape ? IfcBodyHeight(*Shape) : std::nullopt)
            Json["OverallHeight"] = std::round(*height * 1e6) / 1000;
    }

    nlohmann::json ProductJson(const IfcProduct& Product)
    {
        const std::string className = Product.className();
        std::string note;
        const shared_ptr<ProductShapeData> shape = ShapeOf(Product, note);
        nlohmann::json json = {{"ClassName", className},
                               {"Name", Product.m_Name ? IfcUtf8(Product.m_Name->m_value) : std::string()},
                               {"FaceList", shape ? IfcUpwardFaces(*shape) : nlohmann::json::array()}};
        // The workbench names the elements whose shape was left out.
        if (!note.empty())
            json["ShapeNote"] = note;
        nlohmann::json properties = IfcPropertySetOf(Product, FUnits);
        if (!properties.empty() || NeedsPropertySet(className))
            json["PropertySet"] = std::move(properties);
        if (const auto* beam = dynamic_cast<const IfcBeam*>(&Product)) {
            if (beam->m_PredefinedType)
                json["BeamType"] = EnumText(*beam->m_PredefinedType);
            if (nlohmann::json section = IfcISectionOf(Product, FUnits); !section.is_null())
                json["ISection"] = std::move(section);
        }
        if (const auto* slab = dynamic_cast<const IfcSlab*>(&Product); slab && slab->m_PredefinedType)
            json["SlabType"] = EnumText(*slab->m_PredefinedType);
        if (const auto* footing = dynamic_cast<const IfcFooting*>(&Product); footing && footing->m_PredefinedType)
            json["FootingType"] = EnumText(*footing->m_PredefinedType);
        const auto sizes = [&](const shared_ptr<IfcPositiveLengthMeasure>& Height,
                               const shared_ptr<IfcPositiveLengthMeasure>& Width) {
            if (Height)
                json["OverallHeight"] = IfcValueOf(Height, FUnits);
            if (Width)
                json["OverallWidth"] = IfcValueOf(Width, FUnits);
        };
        if (const auto* window = dynamic_cast<const IfcWindow*>(&Product))
            sizes(window->m_OverallHeight, window->m_OverallWidth);
        if (const auto* door = dynamic_cast<const IfcDoor*>(&Product))
            sizes(door->m_OverallHeight, door->m_OverallWidth);
        AddOpeningLevels(Product, shape.get(), json);
        return json;
    }

    shared_ptr<BuildingModel> FModel;
    GeometryConverter FConverter;
    double FMetre = 1.0;
    TIfcUnits FUnits;
    std::set<int> FPlaced; // elements listed so far
    std::optional<double> FStoreyElevation; // of the storey being listed (mm); none among the others
};

// A file can make its references circular (a placement relative to one
// relative to it, a mapped item whose map holds it, a curve trimmed from or
// made of itself); the model's entities, which hold one another, would then
// never be freed. Their references that can close a circle go with the model.
struct TCyclesReleased {
    BuildingModel& Model;
    ~TCyclesReleased()
    {
        for (const auto& [id, entity] : Model.getMapIfcEntities()) {
            if (auto* placement = dynamic_cast<IfcLocalPlacement*>(entity.get()))
                placement->m_PlacementRelTo.reset();
            else if (auto* mapped = dynamic_cast<IfcMappedItem*>(entity.get()))
                mapped->m_MappingSource.reset();
            else if (auto* segment = dynamic_cast<IfcCompositeCurveSegment*>(entity.get()))
                segment->m_ParentCurve.reset();
            else if (auto* trimmed = dynamic_cast<IfcTrimmedCurve*>(entity.get()))
                trimmed->m_BasisCurve.reset();
        }
    }
};

// The reader's and the converter's own messages are not the tool's output.
void IgnoreMessage(void*, shared_ptr<StatusCallback::Message>) {}

} // namespace

nlohmann::json IfcModelJson(std::string StepText)
{
    CheckEnvelope(StepText);
    // The reader takes the text; the indexed curves need it after reading.
    const std::string curveText = StepText.find("IFCINDEXEDPOLYCURVE(") == std::string::npos ? std::string() : StepText;
    auto model = std::make_shared<BuildingModel>();
    const TCyclesReleased released{*model};
    ReaderSTEP reader;
    reader.setMessageCallBack(nullptr, &IgnoreMessage);
    model->setMessageCallBack(nullptr, &IgnoreMessage);
    reader.loadModelFromString(StepText, model);
    if (!model->getIfcProject())
        throw std::runtime_error("the file holds no IFC project");
    // A model without storeys or a building would import as an empty project.
    if (EntitiesOf<IfcBuildingStorey>(*model).empty() && EntitiesOf<IfcBuilding>(*model).empty())
        throw std::runtime_error("the file holds no building storey");
    if (!curveText.empty())
        ReplaceIndexedProfileCurves(*model, curveText, kVerticesPerCircle);
    TModelWriter writer(model);
    return writer.Root();
}

void ConvertIfcFile(const std::filesystem::path& Ifc, const std::filesystem::path& Json)
{
    std::ifstream in(Ifc, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + Ifc.string());
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw std::runtime_error("cannot read " + Ifc.string());
    const nlohmann::json root = IfcModelJson(text.str());
    ReplaceFileContent(Json, root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), TFileJoin::Alone);
}

} // namespace kvld
