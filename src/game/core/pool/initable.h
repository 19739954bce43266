#pragma once

namespace Game {

/// For components on the root of a pooled object that need a reset between uses.
class IInitable {
public:
    virtual ~IInitable() = default;

    /// After the object was taken from its pool and activated.
    virtual void Init() = 0;
    /// After it was deactivated on its way back.
    virtual void DeInit() = 0;
};

}  // namespace Game
