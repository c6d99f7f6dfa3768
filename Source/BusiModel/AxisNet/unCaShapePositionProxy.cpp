/*
 * Connects plan shapes with the position classes: a digitizer type selects a class name, the
 * factory creates the object, and its text is handed back. RegisterPositionClasses has to run
 * first, since an unregistered name yields no object and BuildPositionText then returns false. The
 * shapes reach all this through one shared service.
 */
#include "BusiModel/AxisNet/unCaShapePositionProxy.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaShapePosition.h"

#include <exception>

namespace {

// The position class of a TDigitizerType code; nullptr for none.
const char* PositionClassFor(int DigitizerType)
{
    switch (DigitizerType) {
    case 1:
        return TCaPointPosition::kClassName;
    case 2:
    case 6:
    case 7:
        return TCaLinePosition::kClassName;
    case 4:
    case 5:
    case 8:
        return TCaAreaPosition::kClassName;
    default:
        return nullptr;
    }
}

template <class T> std::unique_ptr<TCaBasePosition> MakePosition() { return std::make_unique<T>(); }

// The factory is given the addresses of these records, so they live at namespace scope and outlast
// the registering call.
const TPositionClass kPointPosition{TCaPointPosition::kClassName, &MakePosition<TCaPointPosition>};
const TPositionClass kLinePosition{TCaLinePosition::kClassName, &MakePosition<TCaLinePosition>};
const TPositionClass kAreaPosition{TCaAreaPosition::kClassName, &MakePosition<TCaAreaPosition>};

// The service the plan shapes ask: a proxy made for each call. It has no state.
class TPositionTextService final : public ICaShapePositionTexts {
public:
    bool BuildPositionText(TCaShapeGraphic* Graphic, TObject* AxisNetListLink, std::string_view SubClass,
                           std::string_view Category, int DigitizerType, std::string& Text) override
    {
        // The proxy stores the digitizer type of its call, so a fresh one each time keeps the
        // shared service stateless.
        TCaShapePositionProxy proxy;
        return proxy.BuildPositionText(Graphic, AxisNetListLink, SubClass, Category, DigitizerType, Text);
    }
};

} // namespace

bool TCaShapePositionProxy::BuildPositionText(TCaShapeGraphic* Graphic, TObject* AxisNetListLink,
                                              std::string_view SubClass, std::string_view Category,
                                              int DigitizerType, std::string& Text)
{
    FDigitizerType = static_cast<std::uint8_t>(DigitizerType);
    try {
        const char* className = PositionClassFor(DigitizerType);
        std::unique_ptr<TCaBasePosition> position = className ? GetPositionFactory().CreateByName(className) : nullptr;
        if (!position)
            return false;
        // A link of another type becomes nullptr here and is passed on as such.
        position->SetAxisNetListLink(dynamic_cast<TCaAxisNetListLink*>(AxisNetListLink));
        position->SetGraphic(Graphic);
        position->SetCategory(Category);
        position->SetSubClass(SubClass);
        // Assigned only once GetAxisText has returned, so an exception leaves Text alone. True can
        // still come with an empty text, when no axes were found.
        Text = position->GetAxisText();
        return true;
    } catch (const std::exception&) {
        // A failure is no position: the text stays as it was.
        return false;
    }
}

void kvld::RegisterPositionClasses()
{
    TCaPositionFactory& factory = GetPositionFactory();
    factory.RegisterClass(&kPointPosition);
    factory.RegisterClass(&kLinePosition);
    factory.RegisterClass(&kAreaPosition);
    // Static because the pointer stored below is used long after this function returns. Repeated
    // calls store the same address, and the factory turns down names it already has.
    static TPositionTextService service;
    ShapePositionService().Texts = &service;
}
