#pragma once

#include <string>

#include "engine/component.h"
#include "engine/date_time.h"
#include "services/messenger.h"

/// The game's layer over the messenger platform: the login chain that ends in the start scene's hand-over, leaving
/// again, and what is uploaded. The start scene makes it, and it survives scene changes.
class NuvraManager : public Component {
public:
    static inline NuvraManager* Instance = nullptr;

    void Start() override;

    // Coming.
    void Login();
    void LoadFriends();
    void LoadGameMessages();

    // Leaving. Each ends in the start scene, with every manager reset.
    void LogOut();
    void Unregister();
    /// Deletes the account and, once the platform has done so, the player's local saves.
    void DeleteUser();

    /// The combined save string of the present state.
    static std::string GetNuvraSaveData();
    /// The best potion row and the best wand, as friends see them.
    static std::string GetPublicData();
    /// Both, for an upload.
    static Messenger::UserData GetUserData() { return {GetPublicData(), GetNuvraSaveData()}; }
    /// A section of GameManager::ServerSaveData. Throws RecordError when its separators are missing or out of order.
    static std::string SplitNuvraSaveData(int _index);

    /// Writes a picture of the screen for a story post, and returns its path.
    static std::string captureScreenToImage();

    static inline DateTime LastLoadTime;
    std::string DeletedUserID;

private:
    void onInitComplete();
    void onAuthorized(bool authorized);
    void onTokens();
    void ReturnToStart();
    static void onLoginError(const std::string& status, const std::string& message);
    void onFriendsComplete();
    void onFriendsError(const std::string& status, const std::string& message);
    static void LoadGameInfo();
    void LoadGameUserInfo();
    static void LoadLeaderBoard();
    static void onLoadLeaderboardComplete();
    static void LoadGameFriends();
    static void onGameUserInfoComplete();
    void onGameUserInfoError(const std::string& status, const std::string& message);
    static void onLoadGameFriendsComplete();
    static void onLoadGameFriendsError(const std::string& status, const std::string& message);
    void onUnregisterError(const std::string& status, const std::string& message);
    void onDeleteUserInfoComplete();
    static void onDeleteUserInfoError(const std::string& status, const std::string& message);

    /// The login and the token callback both start the chain, but only one friends load is under way at a time.
    bool loading_friends_ = false;
    /// From the deletion of the saves until the start scene, the game that runs can't be saved.
    bool saves_deleted_ = false;
    InstanceSlot<NuvraManager> slot_{Instance, this};
};
