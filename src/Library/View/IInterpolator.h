#pragma once

namespace Quorvane::Kestravon::Library::View {

// Shapes an animation's progress: takes the linear progress from 0 to 1, gives the eased one.
class IInterpolator {
public:
    virtual ~IInterpolator() = default;
    virtual float Apply(float a) const = 0;

protected:
    IInterpolator() = default;
    IInterpolator(const IInterpolator&) = default;
    IInterpolator& operator=(const IInterpolator&) = default;
};

} // namespace Quorvane::Kestravon::Library::View
