#pragma once

#include <string>

// How this game's cameras differ from the sets that are built in code, in the form of an override file.
namespace Content::CameraSets {

std::string ThirdPerson();
std::string Car();
std::string Fly();
std::string Dead();
std::string Collision();

}  // namespace Content::CameraSets
