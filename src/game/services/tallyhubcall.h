#pragma once

#include "game/core/singleton.h"

namespace Game {

/// The analytics link and its remote switches. Lives for the whole run.
class tallyhubcall : public Component, public Singleton<tallyhubcall> {
public:
    /// The remote advert switch: while false no advert of any kind shows. False until the remote values arrive.
    static inline PerRun<bool> adShow;

    // TODO(services): the analytics link, its events and the fetch of the remote values that set adShow.

private:
    void OnCreate() override {
        Host().MakePersistent();
        RegisterInstance();
    }
};

}  // namespace Game
