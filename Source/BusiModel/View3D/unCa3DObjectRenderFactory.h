#pragma once
// The registry of render classes, kept sorted by class name (ordinal), and
// the render list: one instance of each class registered when the list was
// made, found by category, sub-class and shape key. Both live in the 3D view's
// part of the application context.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBase3DObjectRender;

// A render class reference: its name and its constructor.
struct TCa3DObjectRenderClass {
    std::string_view ClassName;
    std::unique_ptr<TCaBase3DObjectRender> (*Create)() = nullptr;
};

class TCa3DObjectRenderFactory {
public:
    // Its sorted index; -1 when a class of that name is already there.
    int Register(const TCa3DObjectRenderClass& RenderClass);
    void Unregister(const TCa3DObjectRenderClass& RenderClass);
    int IndexOf(std::string_view ClassName) const;
    int Count() const { return static_cast<int>(FClasses.size()); }
    const TCa3DObjectRenderClass& Items(int Index) const { return FClasses.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<TCa3DObjectRenderClass> FClasses;
};

class TCa3DObjectRenderList {
public:
    // One instance of each class of Factory, in its order.
    explicit TCa3DObjectRenderList(const TCa3DObjectRenderFactory& Factory);
    ~TCa3DObjectRenderList();
    TCa3DObjectRenderList(const TCa3DObjectRenderList&) = delete;
    TCa3DObjectRenderList& operator=(const TCa3DObjectRenderList&) = delete;

    // The render object for a component, its shape key mapped by MapShapeKey.
    TCaBase3DObjectRender* Find(std::string_view Category, std::string_view SubClass,
                                std::string_view ShapeKey) const;
    TCaBase3DObjectRender* FindExact(std::string_view Category, std::string_view SubClass,
                                     std::string_view ShapeKind) const;
    int Count() const { return static_cast<int>(FItems.size()); }

    // Rectangular section classes to "矩形", the round one to "圆形", "斜板"
    // kept, any other text to "异形", empty kept.
    static std::string MapShapeKey(std::string_view ShapeKey);

private:
    std::vector<std::unique_ptr<TCaBase3DObjectRender>> FItems;
};

namespace kvld {

// The 3D view's part of the application context: the registry, filled at
// start-up, and the render list, made on first use after registration.
struct TView3DState {
    TView3DState();
    ~TView3DState();
    TCa3DObjectRenderFactory Factory;
    TCa3DObjectRenderList& GetRenderList();

private:
    std::unique_ptr<TCa3DObjectRenderList> FRenderList;
};

// The registry and the render list of the current context.
TCa3DObjectRenderFactory& Get3DObjectRenderFactory();
TCa3DObjectRenderList& Get3DObjectRenderList();

} // namespace kvld
