#pragma once
// The working lists the drawing board lends to the CAD editing commands: six
// lists of objects they pick, aim at and gather (never owned), the CAD texts
// picked on the backdrop and the pick polygon clicked over it (the board's
// own records, released between CAD edit steps) and one list of further
// pointers.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

class TCaBaseImageMediator;
class TCaImageProxy;
class TObject;

namespace kvld {

// A point of image coordinates.
struct TImagePoint {
    double X = 0;
    double Y = 0;
};

// A text picked on a CAD backdrop: its entity in the drawing and its text.
struct TPickedCadText {
    std::size_t Entity = 0;
    std::string Text;
};

} // namespace kvld

class TCaImageCADOper {
public:
    TCaImageCADOper(TCaImageProxy& Proxy, TCaBaseImageMediator& Mediator) : FProxy(Proxy), FMediator(Mediator) {}
    TCaImageCADOper(const TCaImageCADOper&) = delete;
    TCaImageCADOper& operator=(const TCaImageCADOper&) = delete;
    // No CAD edit outlives its buffers: the mediator leaves its interaction
    // mode.
    ~TCaImageCADOper();

    TCaImageProxy& GetImageProxy() const { return FProxy; }
    TCaBaseImageMediator& GetMediator() const { return FMediator; }

    // Empties a list of the board's own blocks (the picked texts, the pick
    // polygon).
    template <class TBlock> static void ReleaseBlocks(std::vector<TBlock>& List)
    {
        List.clear();
        List.shrink_to_fit();
    }

    std::array<std::vector<TObject*>, 6> WorkLists;
    // Nothing the board runs fills it yet; every sheet shown starts it empty.
    std::vector<kvld::TPickedCadText> PickedTexts;
    std::vector<kvld::TImagePoint> PickPolygon;
    std::vector<void*> Pointers;

private:
    TCaImageProxy& FProxy;
    TCaBaseImageMediator& FMediator;
};
