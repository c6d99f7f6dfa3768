#pragma once
// The stepped brick strip footings: a wall B thick whose foot widens in N steps
// of width B1, on both sides or on one, the steps all H1 high or H1, H2 and H3
// from the bottom up. What the four footing sections share is here; each class
// says which of the two choices it makes.
#include <string_view>

class TCaListParameterizeShape;
class TCaParameterizePointList;
class TCaParamDrawingList;
class TCaParameterizeCategoryList;

namespace kvld {

struct TBrickFootingKind {
    bool BothSides = true;
    bool Unequal = false; // the steps H1, H2, H3 instead of all H1
};

// B, B1, H, H1 (H2, H3), N; the cushion extension "垫层外扩值"; the results; the
// outline for four steps.
void DeclareBrickFooting(TCaListParameterizeShape& Shape, TBrickFootingKind Kind);
// The outline for Steps steps, as expressions over the base point (mid-height
// of the bottom step) and the parameters. From the third step upward every step
// is H3 high in the unequal kinds, as the area counts them. A count outside
// 1..kMaxStepCount raises EConvertError before the outline is touched.
void BuildBrickFootingOutline(TCaParameterizePointList& List, int Steps, TBrickFootingKind Kind);
// The sketch, the same for every size: a wall on four steps with its
// dimensions, the base point, the step-count label and the title Name.
void SketchBrickFooting(TCaParamDrawingList& List, std::string_view Name, TBrickFootingKind Kind);
// "基础工程" with the sub-class "砖石条基".
void AddBrickFootingCategories(TCaParameterizeCategoryList& List);

} // namespace kvld
