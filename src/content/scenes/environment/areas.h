#pragma once

#include "content/content.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

// The parts of the city scene, each built in the file of its name. A part finds the earlier ones by `Scene::Get`.

namespace Content::Environment {

void AddManagers(Scene& scene);
/// Muzzle flashes, traces, hits and explosions.
void AddCombatEffects(Scene& scene);
void AddHero(Scene& scene);
void AddCamera(Scene& scene);
void AddDayAndNight(Scene& scene);
/// After `AddDayAndNight`: the material shines by that map while it is night.
void GlowAtNight(Scene& scene, MaterialPtr material, TexturePtr emissionMap);
void AddClouds(Scene& scene);
void AddWater(Scene& scene);
/// The scrapyard's crane and the hero's own gate.
void AddMechanisms(Scene& scene);
void AddInterface(Scene& scene);
/// After the camera and the interface.
void AddControls(Scene& scene);
/// Loads the chosen game mode and applies the quality settings. It needs the sky and the interface.
void AddGameStart(Scene& scene);
/// Factions, levels, powers and death, with their displays. It needs the hero and the interface.
void AddProgress(Scene& scene);
/// The kill combos, their meter and the hero's buffs. It needs the hero and the interface.
void AddCombos(Scene& scene);
/// The panel that picks a weapon slot, and the slots still to be bought. It needs the economy and the interface.
void AddWeaponChoice(Scene& scene);
/// The boards and the bicycle that lie about, and their buttons. It needs the hero and the controls.
void AddRides(Scene& scene);
/// The buttons for getting into vehicles and out. It needs the controls.
void AddBoarding(Scene& scene);
/// The stations, their cut-scenes and their map. It needs the interface, the controls and the boarding.
void AddMetro(Scene& scene);
void AddSpawnPoints(Scene& scene);
/// The traffic and the people on the sidewalks. It needs the factions.
void AddTraffic(Scene& scene);
/// The garage that keeps the player's own vehicle, and the vehicles' items. It needs the spawn points and the items.
void AddGarage(Scene& scene);
/// The shop's screen and its button. It needs the whole catalogue, the interface and the hero's weapons.
void AddShop(Scene& scene);
/// The event hub, its quests and their start points, with the quest's line and countdown on the screen. It needs
/// the interface.
void AddQuests(Scene& scene);
/// The one-time hints on the controls, and their switch in the settings. It needs the controls and the quests.
void AddTrainings(Scene& scene);
/// The offers of help, pickups and trial rides for adverts, and the moments that bring adverts. It needs the shop,
/// the quests and the controls.
void AddAdverts(Scene& scene);
/// The cash machine that the hero drills open, with its buttons. It needs the interface.
void AddCashMachines(Scene& scene);
/// Collects the props and spawn points of all parts before it.
void AddStash(Scene& scene);

}  // namespace Content::Environment
