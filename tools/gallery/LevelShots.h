#pragma once
#include <string>
#include <vector>

namespace gallery {

/// One picture of a level: its file in the gallery folder and what it shows.
struct Picture {
    std::string file;
    std::string caption;
};

/// What the gallery says of one level scene, read from the running level.
struct LevelShots {
    int scene = 0;
    int level = 0;  // the level number a player sees: scene 2, the tutorial, is level 1
    std::string sceneFile;
    std::string kind;
    int objects = 0;     // to find (hidden-object and bomb levels) or to drag (match and sort)
    float seconds = 0;   // the clock; 0 for a level without one
    std::vector<Picture> pictures;
    std::string problem;  // why a picture is missing; empty when the level was played to its end
};

/// Plays level scene `scene` from a fresh install in a world of its own, drawn offscreen, and
/// writes its pictures into `folder`: the objective, play at the opening camera pose, play at a
/// second pose (the camera turned and zoomed in; where the camera is fixed, later in play) and
/// the end of the level.
LevelShots ShootLevel(int scene, const std::string& folder);

}  // namespace gallery
