#pragma once
// The scene data of a drive game (content/minigames/car.json, moto.json): the vehicle's build
// and tuning, the terrain and the props. Every key is optional; a value that is not a number
// in its range is reported as "file: key: what" and the default kept.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

struct DriveContent {
    // Vehicle.
    float speed = 150.f;      // wheel torque
    float rotSpeed = 300.f;   // body torque (leaning)
    float maxSpeed = 13.f;    // wheel rim speed the motor stops adding to (x1.6 on nitro), units/s
    float bodyWidth = 4.f, bodyHeight = 0.9f, bodyMass = 3.f;
    float wheelRadius = 0.7f, wheelMass = 0.6f, wheelBase = 1.45f, wheelY = -0.7f;
    float suspensionHz = 4.f, suspensionDamping = 0.7f;
    float tireFriction = 1.2f;
    float pofoX = 0.1f, pofoY = 0.85f, pofoSize = 1.7f;
    float gravityScale = 1.8f;
    float bodyAngularDrag = 0.f;  // damps tumbling in the air
    // Terrain.
    float terrainLength = 60.f;
    float lenghtInterval = 50.f;
    float pointSpacing = 1.f;
    float hillAmplitude = 4.f;
    int numberOfItemsToSpawn = 10;
    // Props.
    float propInterval = 12.505f;

    static DriveContent Load(const std::filesystem::path& relative, std::vector<std::string>& errors);
    static DriveContent Load(const std::filesystem::path& relative);
};

}  // namespace pofo
