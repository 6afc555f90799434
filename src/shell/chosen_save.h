#pragma once

#include "services/messenger.h"
#include "shell/logo_scene.h"

/// Has the owner of a record load it from the source that the player chose in the start scene.
void LoadChosenSave(auto& owner) {
    switch (LogoScene::DataLoadState) {
        case LogoScene::LOADSTATE_LOCAL: return owner.LoadDataFromLocal();
        case LogoScene::LOADSTATE_SERVER: return owner.LoadDataFromServer();
        case LogoScene::LOADSTATE_ForNUVRA: return owner.LoadDataFromNuvra(Messenger::user_info.privateData);
        default: return;
    }
}
