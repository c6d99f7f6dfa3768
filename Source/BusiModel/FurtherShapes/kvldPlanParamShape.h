#pragma once
// What the shapes of components drawn on the plan (partitions, balustrades,
// strips, earthwork, rafts, walls, aprons, slabs) share: no outline, results,
// picture or steel rows, only a name, one category with its sub-classes and the
// widths or thicknesses the placed plan shape carries. Each shape names these
// in a table; this class is not registered itself.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld {

struct TPlanParamKind {
    std::string_view Name;
    std::string_view Category;
    std::vector<std::string_view> SubClasses;
    // Code and default millimetres of each dig-shape parameter, in order.
    std::vector<std::pair<std::string_view, std::string_view>> Params;
    std::string_view FileStem;
};

class TPlanParamShape : public TCaListParameterizeShape {
    KVLD_CLASS(TPlanParamShape, TCaListParameterizeShape)

public:
    // The dig-shape parameters of the table; nothing else.
    bool InitParams() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;

protected:
    explicit TPlanParamShape(const TPlanParamKind& Kind);

private:
    const TPlanParamKind& FKind;
};

} // namespace kvld
