#pragma once
// The least of a section shape defined by named parameters that the component
// definitions rely on: its name ("矩形", "圆形" ...), its shape type, the number
// of its parameterized outline points, its size text and the category hook.
// Shapes are made by their class names through the base-item factory; the
// section-shape classes derive from this one and register themselves there.
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Shape types.
enum : std::int32_t {
    pstSystem = 0, // "系统"
    pstCustom = 1, // "自定义"
    pstNone = 2,   // "无"
};

class TCaBaseParameterizeShape : public TCaBaseItemNotify {
    KVLD_CLASS(TCaBaseParameterizeShape, TCaBaseItemNotify)
    // Lives where its owner (a definition or an instance) lives.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBaseParameterizeShape() = default;

    std::string GetName() const override { return FName.str(); }
    std::int32_t GetShapeType() const { return FShapeType; }
    void SetShapeType(std::int32_t Value) { FShapeType = Value; }
    int GetOutlinePointCount() const { return FOutlinePointCount; }
    void SetOutlinePointCount(int Value) { FOutlinePointCount = Value; }

    // The size text ("500*600"); empty in the base.
    virtual std::string GetSizeText() const { return {}; }
    // Hands the kind of the owner to the shape; nothing in the base.
    virtual void SetCategory(std::string_view /*Category*/, std::string_view /*SubClass*/,
                             std::string_view /*SpecialCode*/)
    {
    }
    // The shape's own objection to a text typed for its parameter Code: a
    // message refuses the text, an empty one takes it. Every editor of the
    // shape's values asks it; the base takes any text.
    virtual void ValidateParamValue(std::string_view /*Code*/, std::string_view /*Text*/, std::string& Message)
    {
        Message.clear();
    }
    // Sets the changed flag of every parameter of the shape; nothing in the base.
    virtual void MarkAllParamsChanged(bool /*Flag*/) {}
    // Evaluates the shape once until it changes: 0.
    virtual int Calculate();
    bool GetCalculated() const { return FCalculated; }

    // From a shape of the same class only: name, type and outline.
    void Assign(TObject* Source) override;
    // Same class, name, type and outline.
    bool Equals(TObject* Other) override;

    // <PS PSTP="class" NM=".." ST=".." PC=".."></PS>
    std::string GetElementName() override { return "PS"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    // The attributes after PSTP and the children, for the derived shapes.
    virtual void AppendAttributes(std::string& Text);
    virtual void WriteChildren(kvld::TStream* /*Stream*/) {}

    kvld::PageString FName;
    std::int32_t FShapeType = pstSystem;
    int FOutlinePointCount = 0;
    bool FCalculated = false;
};

namespace kvld {

// A new shape of the class registered under ClassName (exact case), nullptr for
// a name the factory does not know or a class that is no section shape.
std::unique_ptr<TCaBaseParameterizeShape> CreateParameterizeShape(std::string_view ClassName);
// A new shape of Shape's class holding Shape's values; nullptr for nil or when
// the class is not registered.
std::unique_ptr<TCaBaseParameterizeShape> CopyParameterizeShape(TCaBaseParameterizeShape* Shape);

} // namespace kvld
