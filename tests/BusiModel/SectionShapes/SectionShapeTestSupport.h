#pragma once
// Shapes made the way the store makes them: by class name through the factory,
// then declared as a fresh shape.
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace kvld::test {

template <class T = TCaListParameterizeShape> std::unique_ptr<T> NewShape(std::string_view ClassName, bool Init = true)
{
    auto made = GetParameterizeShapeFactory().CreateShape(ClassName);
    auto* shape = dynamic_cast<T*>(made.get());
    EXPECT_NE(shape, nullptr) << ClassName;
    if (!shape)
        return nullptr;
    made.release();
    if (Init)
        shape->InitNewShape();
    return std::unique_ptr<T>(shape);
}

} // namespace kvld::test
