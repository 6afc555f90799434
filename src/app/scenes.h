#pragma once

class Stage;

/// Tells the stage which components each scene holds.
void DefineScenes(Stage& stage);
