#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Engine::Detail {

class Body;
class Link;
struct Contact;

/// Moving bodies that touch or are tied to each other. They are solved together and fall asleep together.
struct Island {
    std::vector<Body*> Bodies;
    std::vector<Contact*> Contacts;
    std::vector<Link*> Links;
};

std::vector<Island> FormIslands(std::span<Body* const> bodies, std::span<Contact* const> contacts,
                                std::span<Link* const> links);

/// Moves an island on by one step, with Bullet's solver keeping its contacts apart and its joints together.
class Solver {
public:
    Solver();
    ~Solver();

    void Step(const Island& island);

private:
    class Workbench;
    std::unique_ptr<Workbench> workbench;
};

}  // namespace Engine::Detail
