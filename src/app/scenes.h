#pragma once

class Scene;
class Stage;

/// Adds the components of the game scene. The ranking war, which no scene of the game holds now, would play in a
/// scene of the same components under its own name.
void ComposeGameScene(Scene& scene);

/// Tells the stage which components each scene holds.
void DefineScenes(Stage& stage);
