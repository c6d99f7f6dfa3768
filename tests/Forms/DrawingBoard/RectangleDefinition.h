#pragma once
// A component definition named "KZ1" of Category/SubClass, with the library's
// 400 x 400 rectangle section placed at its centre unless WithSection is false.
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvld::test {

inline std::unique_ptr<TCaComponentSet> NewRectangleDefinition(const char* Category, const char* SubClass,
                                                               bool WithSection = true)
{
    auto set = kvld::MakeObject<TCaComponentSet>();
    set->SetCompCategory(Category);
    set->SetCompSubClass(SubClass);
    set->SetName("KZ1");
    if (WithSection) {
        auto made = GetParameterizeShapeFactory().CreateShape("TCaRectangleParameterizeShape");
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(made.get());
        EXPECT_NE(shape, nullptr);
        if (shape)
            shape->InitNewShape();
        set->SetParameterizeShape(std::move(made));
    }
    return set;
}

} // namespace kvld::test
