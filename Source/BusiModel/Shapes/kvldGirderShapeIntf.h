#pragma once
// What the girder break asks of a placed beam beyond the break: the beam's
// supports. Declared here, below the rules, so that the plan shape answers it
// itself.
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
