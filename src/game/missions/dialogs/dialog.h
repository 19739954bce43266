#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Game::DialogSystem {

/// One line of a dialog and who says it; "--" speaks for no one.
struct DialogReplica {
    std::string Actor;
    std::string Replica;
};
BOOST_DESCRIBE_STRUCT(DialogReplica, (), (Actor, Replica))

/// A short exchange that a quest plays, line by line.
struct Dialog {
    std::string DialogName;   ///< Also what the queue knows it by: a second one of that name is dropped while queued.
    bool SaveDialog = false;  ///< Marks it for export in the dialog tools; never set in game data.
    std::vector<DialogReplica> Replics;
};
BOOST_DESCRIBE_STRUCT(Dialog, (), (DialogName, SaveDialog, Replics))

}  // namespace Game::DialogSystem
