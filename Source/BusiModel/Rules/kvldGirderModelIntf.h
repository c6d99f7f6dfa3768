#pragma once
// What the girder break asks of a placed beam beyond the break: the beam's
// supports. The plan shapes answer it, as their class lies above the rules.
namespace kvld {

class IGirderShape {
public:
    // For beam components placed on a sheet, every floor item's support list
    // frees the supports its own rule finds redundant.
    virtual void PurgeSupports() = 0;

protected:
    ~IGirderShape() = default;
};

} // namespace kvld
