#pragma once
// The working lists the drawing board lends to the CAD editing commands: six
// lists of objects they pick, aim at and gather (never owned), the pick
// polygon clicked over a CAD backdrop (the board's own points, released
// between CAD edit steps) and one list of further pointers.
#include <array>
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

    // Empties a list of the board's own blocks (the pick polygon).
    template <class TBlock> static void ReleaseBlocks(std::vector<TBlock>& List)
    {
        List.clear();
        List.shrink_to_fit();
    }

    std::array<std::vector<TObject*>, 6> WorkLists;
    std::vector<kvld::TImagePoint> PickPolygon;
    std::vector<void*> Pointers;

private:
    TCaImageProxy& FProxy;
    TCaBaseImageMediator& FMediator;
};
