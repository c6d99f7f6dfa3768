#pragma once
// What an engine asks of the drawing view's mediator: the sheet it shows, its
// conversion of image points to model points, and the interaction mode of
// its picking. The mediator lives with the views,
// above the engines, so its command hands the engine a link to it.
#include <cstdint>

class TCaBluePrint;

namespace kvld {

class IRecognitionMediator {
public:
    virtual TCaBluePrint* GetCurrentSheet() const = 0;
    // Through the view's axis-net link; nothing is written without one.
    virtual void ImageToModel(double ImageX, double ImageY, double& ModelX, double& ModelY) const = 0;
    virtual void SetInteractionMode(std::uint8_t Mode) = 0;

protected:
    ~IRecognitionMediator() = default;
};

} // namespace kvld
